#include "battle/carts/SkinSet.h"

#include <algorithm>

namespace battle::carts {

void SkinSet::SetSkin(int index) {
  currIndex = std::clamp(index, 0, std::max(count, 1) - 1);
  for (size_t i = 0; i < skins.size(); ++i)
    if (auto* skin = skins[i].Get()) skin->SetActive(static_cast<int>(i) == currIndex);
}

}  // namespace battle::carts

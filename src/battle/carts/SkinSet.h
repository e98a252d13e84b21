#pragma once
#include <vector>

#include "battle/carts/CartTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::carts {

// Alternative looks of one part: child objects of which only the current one is shown.
class SkinSet : public engine::scene::Comp<SkinSet> {
 public:
  SkinType type = SkinType::none;
  std::vector<engine::scene::Ref<engine::scene::Object>> skins;
  int currIndex = 0;

  // An index outside the set is clamped into it; an empty set ignores the call.
  void SetSkin(int index);
};

}  // namespace battle::carts

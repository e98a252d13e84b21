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
  std::vector<engine::scene::Ref<engine::scene::Object>> skins;  // may be fewer than count: a look
  int count = 1;                                                 // without a visible variant
  int currIndex = 0;

  // An index outside 0 … count − 1 is clamped into it.
  void SetSkin(int index);
};

}  // namespace battle::carts

#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

namespace core::ui::helpers {

// Plays one randomly chosen trigger on every character of the upgrade screen at once.
class UpgradeScreenAnimation : public engine::scene::Comp<UpgradeScreenAnimation> {
 public:
  std::vector<engine::scene::Ref<engine::anim::Animator>> characterAnimator;
  std::vector<std::string> Animations;  // trigger names

  void AnimateCharacter();
};

}  // namespace core::ui::helpers

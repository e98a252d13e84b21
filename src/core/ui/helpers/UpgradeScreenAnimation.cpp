/*
 * Draws one trigger name and sets it on the assigned animators; an empty list only logs a warning.
 */
#include "core/ui/helpers/UpgradeScreenAnimation.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace core::ui::helpers {

void UpgradeScreenAnimation::AnimateCharacter() {
  engine::base::Log::Info("AnimateCharacter");
  if (Animations.empty()) {
    engine::base::Log::Warning("No animations available in the Animations list!");
    return;
  }
  // Drawn once, outside the loop, so the characters share it.
  const auto& trigger =
      Animations[engine::base::Random::Cosmetic().Range(0, static_cast<int>(Animations.size()))];
  for (auto& animator : characterAnimator)
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace core::ui::helpers

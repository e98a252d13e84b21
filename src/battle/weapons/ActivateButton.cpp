/*
 * Turns the presses of an interface button into typed events and ties them to the cannon lesson,
 * which Start shows and a press completes while the feature is on. Subscribers to OnDown also keep
 * the object visible, since Update hides it when their count is zero.
 */
#include "battle/weapons/ActivateButton.h"

#include "battle/carts/Flags.h"
#include "core/ui/Tutorial.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace battle::weapons {

namespace {

using core::config::FeatureConfiguration;

core::ui::Tutorial* TutorialOf(engine::scene::Scene& scene) {
  return scene.FindComponent<core::ui::Tutorial>(true);
}

}  // namespace

void ActivateButton::Awake() {
  // A second call must not subscribe again, or one press would raise OnDown twice. Without a
  // button bound_ stays false, so a later call can still bind.
  if (bound_) return;
  auto* button = object().Get<engine::ui::Button>();
  if (!button) return;
  bound_ = true;
  Listen(button->onDown, [this] { Press(); });
  Listen(button->onUp, [this] { Release(); });
}

void ActivateButton::Start() {
  if (!carts::Flag(&FeatureConfiguration::triggerCannons)) return;
  if (auto* tutorial = TutorialOf(scene())) tutorial->Show(kLesson);
}

void ActivateButton::Update(float /*dt*/) {
  if (OnDown.Count() == 0) object().SetActive(false);
}

void ActivateButton::Press() {
  OnDown.Raise(type);
  if (!carts::Flag(&FeatureConfiguration::triggerCannons)) return;
  if (auto* tutorial = TutorialOf(scene())) tutorial->CompleteLesson(kLesson);
}

void ActivateButton::Release() { OnUp.Raise(type); }

void ActivateButton::SetInteractable(bool interactable) {
  if (auto* button = object().Get<engine::ui::Button>()) button->interactable = interactable;
}

bool ActivateButton::Interactable() const {
  auto* button = object().Get<engine::ui::Button>();
  // With no button beside it, nothing can grey it out, so it counts as interactable.
  return !button || button->interactable;
}

}  // namespace battle::weapons

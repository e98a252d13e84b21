/*
 * Finds or creates the scene's holder of the fight interface and punches its coin caption from a
 * short delayed routine.
 */
#include "battle/match/Sprint1Container.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Transforms.h"

namespace battle::match {

Sprint1Container& Sprint1Container::Of(engine::scene::Scene& scene) {
  if (auto* found = scene.FindComponent<Sprint1Container>(true)) return *found;
  return scene.Create("Sprint_1_Container").Add<Sprint1Container>();
}

void Sprint1Container::PopupCoinVisuals() {
  // A routine still waiting is replaced, so pick-ups less than 0.01 s apart give one punch instead
  // of overlapping ones.
  if (popupCoinVisuals_) StopRoutine(popupCoinVisuals_);
  popupCoinVisuals_ = StartRoutine(Pop());
}

engine::scene::Routine Sprint1Container::Pop() {
  co_await engine::scene::Seconds{0.01f};
  if (auto* caption = coinCaption.Get())
    engine::tween::PunchScale(caption->transform, glm::vec3(0.2f), 0.5f, {.vibrato = 5, .elasticity = 1});
}

}  // namespace battle::match

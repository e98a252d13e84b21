#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "core/save/SingletonMB.h"

namespace battle::weapons {

// The weapon boost of the drawing screen: starts the fight in boost mode once the boost is paid for,
// reports it, and makes the effects that the cart's boost animation plays. The control that calls
// StartFightWithRV takes the skip-it or shows the video; this never does.
class Sprint2Controller : public core::save::SingletonMB<Sprint2Controller> {
 public:
  float boostFxDelay = 0.25f;  // seconds the cart's boost animation waits before its effects
  int started = 0;             // boosted fights started in this scene

  // Bound by the game scene.
  std::function<void()> startWeaponBoost;  // the controller's boosted fight start

  void Awake() override;
  // Once the boost is paid; the report names the payment: a skip-it, else a watched video.
  void StartFightWithRV(bool paidWithSkipit);
  void BoostEffect(glm::vec3 at);
  void BgEffect(glm::vec3 at);
  void FloorEffect(glm::vec3 at);
};

}  // namespace battle::weapons

#pragma once
#include "battle/weapons/ActivateButton.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::weapons {

// A propeller part: while the player holds the Propeller button it lifts its body, less near its
// ceiling, and its fan spins up; released, the fan spins down. Forces are added once per frame.
class Propeller : public engine::scene::Comp<Propeller> {
 public:
  engine::scene::Ref<engine::physics::Body2D> rb;
  engine::scene::Ref<engine::scene::Object> fanObject;
  float power = 200;
  float maxHeight = 18;          // world y: no lift at or above it
  float maxRotationSpeed = 500;  // degrees per second
  float accelerationRate = 200;
  float decelerationRate = 100;
  float currentRotationSpeed = 0;
  bool isActive = false;

  void Start() override;
  void Update(float dt) override;
  void OnButtonDown(CartPartType type);
  void OnButtonUp(CartPartType type);
  // The share of the full lift at height y, rising at vy units per second.
  float LiftFactor(float y, float vy) const;

  template <class V>
  void Describe(V& v) {
    v("rb", rb);
    v("fanObject", fanObject);
  }
};

}  // namespace battle::weapons

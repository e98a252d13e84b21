#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::arena {

// A deck that bobs and tilts like a ship while the fight runs, and rests level otherwise. With a killing
// floor it floats verticalOffset above it.
class ShipRock : public engine::scene::Comp<ShipRock> {
 public:
  float bobAmplitude = 0.5f;
  float bobFrequency = 1;   // rad/s
  float tiltAmplitude = 5;  // degrees
  float tiltFrequency = 1;  // rad/s
  float verticalOffset = 2;
  float rotationOffset = 0;  // degrees
  engine::scene::Ref<engine::scene::Object> killingFloor;
  float startX = 0, startY = 0;
  float timeElapsed = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate(float dt) override;
};

}  // namespace battle::arena

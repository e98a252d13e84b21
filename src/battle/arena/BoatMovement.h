#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace battle::arena {

// A boat in the scenery that bobs and rocks, its pace and reach drifting slowly so no two swells match.
class BoatMovement : public engine::scene::Comp<BoatMovement> {
 public:
  float bobSpeed = 1;
  float bobHeight = 0.5f;
  float rockSpeed = 1;
  float maxRockAngle = 15;  // degrees
  glm::vec3 rockAxis{1, 0, 0};
  float speedVariation = 0.3f;
  float heightVariation = 0.2f;
  float angleVariation = 5;  // degrees
  float variationSpeed = 0.5f;
  glm::vec3 startPosition{0};
  glm::quat startRotation{1, 0, 0, 0};
  float bobTime = 0, rockTime = 0, variationTime = 0;
  float currentBobSpeedMod = 0, currentBobHeightMod = 0, currentRockSpeedMod = 0, currentRockAngleMod = 0;

  void Start() override;
  void Update(float dt) override;

 private:
  void UpdateVariation();
};

}  // namespace battle::arena

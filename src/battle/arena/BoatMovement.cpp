/*
 * Moves an object up and down and tilts it on two independent sine waves around the pose it had at
 * Start. Update advances the phases and rebuilds the pose from that start, so errors do not build
 * up.
 */
#include "battle/arena/BoatMovement.h"

#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace battle::arena {

namespace {
// Goes a tenth of the way to a random target, so a modifier that starts at 0 stays within its
// spread.
float Toward(float from, float spread) {
  const float to = engine::base::Random::Cosmetic().Range(-spread, spread);
  return from + (to - from) * 0.1f;
}
}  // namespace

void BoatMovement::Start() {
  startPosition = transform().localPosition;
  startRotation = transform().localRotation;
  auto& random = engine::base::Random::Cosmetic();
  const float tau = 2 * std::numbers::pi_v<float>;
  bobTime = random.Range(0.0f, tau);
  rockTime = random.Range(0.0f, tau);
  variationTime = random.Range(0.0f, tau);
  UpdateVariation();
}

void BoatMovement::UpdateVariation() {
  currentBobSpeedMod = Toward(currentBobSpeedMod, speedVariation);
  currentBobHeightMod = Toward(currentBobHeightMod, heightVariation);
  currentRockSpeedMod = Toward(currentRockSpeedMod, speedVariation);
  currentRockAngleMod = Toward(currentRockAngleMod, angleVariation);
}

void BoatMovement::Update(float dt) {
  // Speed is added into the phase step by step, so a changed speed bends the wave without making
  // the boat jump.
  bobTime += dt * (bobSpeed + currentBobSpeedMod);
  rockTime += dt * (rockSpeed + currentRockSpeedMod);
  variationTime += dt * variationSpeed;
  // The sine exceeds 0.95 for about a tenth of its cycle, and the modifiers shift on each frame of
  // that stretch.
  if (std::sin(variationTime) > 0.95f) UpdateVariation();
  transform().localPosition =
      startPosition + glm::vec3(0, std::sin(bobTime) * (bobHeight + currentBobHeightMod), 0);
  const float l = glm::length(rockAxis);
  const glm::vec3 axis = l > 1e-5f ? rockAxis / l : glm::vec3(1, 0, 0);
  const float angle = std::sin(rockTime) * (maxRockAngle + currentRockAngleMod);
  transform().localRotation = startRotation * glm::angleAxis(glm::radians(angle), axis);
}

}  // namespace battle::arena

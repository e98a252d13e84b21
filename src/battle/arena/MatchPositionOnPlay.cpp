/*
 * Holds two small per-frame movers: one waits for the fight to run and then places a named object
 * once, the other keeps turning its object.
 */
#include "battle/arena/MatchPositionOnPlay.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/carts/FightContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::arena {

void MatchPositionOnPlay::Update(float /*dt*/) {
  if (done || carts::FightContext::Of(scene()).State() != carts::GameState::play) return;
  // Set before the search, so a missing or inactive target is warned about once and not looked for
  // again.
  done = true;
  engine::scene::Object* target = scene().Find(targetObjectName);
  if (!target || !target->ActiveInHierarchy()) {
    engine::base::Log::Warning("MatchPositionOnPlay: no active object named {}", targetObjectName);
    return;
  }
  target->transform.SetPosition(transform().Position());
  engine::base::Log::Info("wall pos set");
}

void CylinderRotater::Update(float dt) {
  // Multiplying on the right turns about the object's own x axis; on the left it would be the
  // parent's. At 90 degrees per second a dt of 0.02 adds 1.8 degrees.
  transform().localRotation =
      transform().localRotation * glm::angleAxis(glm::radians(rotationSpeed * dt), glm::vec3(1, 0, 0));
}

}  // namespace battle::arena

#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

// Tweens of an object's transform on its scene's Tweens, with the object as their target: they end
// with it and are killed or completed by Tweens::Kill(object).
namespace engine::tween {

Tween Move(scene::Transform& transform, glm::vec3 to, float seconds);
Tween MoveLocal(scene::Transform& transform, glm::vec3 to, float seconds);
// One local axis (0 x, 1 y, 2 z), leaving the others free for other tweens.
Tween MoveLocalAxis(scene::Transform& transform, int axis, float to, float seconds);
Tween Scale(scene::Transform& transform, glm::vec3 to, float seconds);
Tween Scale(scene::Transform& transform, float to, float seconds);
Tween Rotate(scene::Transform& transform, glm::quat to, float seconds);
Tween RotateLocal(scene::Transform& transform, glm::quat to, float seconds);
// Local Euler angles in degrees, along the shortest turn.
Tween RotateLocal(scene::Transform& transform, glm::vec3 eulerDegrees, float seconds);

struct PunchDef {
  int vibrato = 10;         // swings over the whole punch
  float elasticity = 1.0f;  // 0: no swing back past the start; 1: swings back as far as forward
};
// Kicks the value toward start + punch and springs back to exactly the start.
Tween PunchScale(scene::Transform& transform, glm::vec3 punch, float seconds, PunchDef def = {});
Tween PunchPosition(scene::Transform& transform, glm::vec3 punch, float seconds, PunchDef def = {});

struct ShakeDef {
  int vibrato = 10;          // shakes per second
  float randomness = 90.0f;  // degrees by which each shake's direction may turn from the last
  bool fadeOut = true;       // the strength falls to nothing over the shake
};
// Shakes the local position (or the local rotation, in degrees per axis) around its start and ends on it.
// Directions come from the cosmetic generator.
Tween ShakePosition(scene::Transform& transform, float seconds, glm::vec3 strength, ShakeDef def = {});
Tween ShakeRotation(scene::Transform& transform, float seconds, glm::vec3 strengthDegrees, ShakeDef def = {});

// A value of any kind with the object as target.
template <class T>
Tween To(scene::Object& target, std::function<T()> getter, std::function<void(T)> setter, T to,
         float seconds) {
  return Tweens::Of(target.scene())
      .To<T>(std::move(getter), std::move(setter), to, seconds)
      .SetTarget(target);
}

// The offset of a punch at progress t in [0, 1], as a fraction of the punch.
float PunchWave(float t, int vibrato, float elasticity);

}  // namespace engine::tween

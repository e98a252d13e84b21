/*
 * Builds tweens that read and write an object's transform through getter and setter lambdas. On
 * makes plain tweens toward an end value, while Around makes punches and shakes that add an offset
 * to the start and come back to it. The lambdas hold the transform by reference, so the target set
 * on each tween is what ends it with the object.
 */
#include "engine/tween/Transforms.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {
using scene::Transform;

Tweens& Of(Transform& t) { return Tweens::Of(t.object().scene()); }

template <class T>
Tween On(Transform& t, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
  return Of(t).To<T>(std::move(get), std::move(set), to, seconds).SetTarget(t.object());
}

// A tween of a value around its start, by a shape of progress; ends on the start.
template <class T>
Tween Around(Transform& t, std::function<T()> get, std::function<void(T)> set, float seconds,
             std::function<T(float)> offset, std::function<T(const T&, const T&)> combine) {
  // T{} only fills the end value's place, since the shape below ignores it and uses the start and
  // the progress.
  auto tweener = std::make_unique<ValueTweener<T>>(std::move(get), std::move(set), T{}, seconds);
  // Linear progress reaches the offset function unbent; the default outQuad would crowd the swings
  // toward the beginning.
  tweener->ease = Ease::linear;
  tweener->shape = [offset = std::move(offset), combine = std::move(combine)](
                       const T& start, const T&, float e) { return combine(start, offset(e)); };
  return Of(t).Add(std::move(tweener)).SetTarget(t.object());
}

// Waypoints of a shake: along the strength, alternating sides, each turned by up to `randomness` degrees
// about a random axis, ending on zero. Drawn once when the tween is made.
std::vector<glm::vec3> ShakePoints(float seconds, glm::vec3 strength, const ShakeDef& def) {
  // At least one swing, even for a very short shake: 0.5 s at 10 per second gives 5 swings, and 7
  // points with the zeros at both ends.
  const int count = std::max(1, static_cast<int>(std::round(seconds * static_cast<float>(def.vibrato))));
  const float magnitude = glm::length(strength);
  std::vector<glm::vec3> points{glm::vec3(0)};
  // Zero strength has no direction to normalize; two points are returned because Path needs a pair
  // to mix.
  if (magnitude == 0) return {glm::vec3(0), glm::vec3(0)};
  auto& random = base::Random::Cosmetic();
  const glm::vec3 along = strength / magnitude;
  for (int i = 0; i < count; ++i) {
    // The small z keeps the random vector from having zero length, and the cross product makes the
    // axis perpendicular to the strength, so the turn tilts the swing by its full angle.
    const glm::vec3 axis = glm::cross(
        along, glm::normalize(glm::vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0.01f)));
    const float turn = glm::radians(random.Range(-def.randomness, def.randomness));
    const glm::vec3 side = (i % 2 == 0 ? 1.0f : -1.0f) * along;
    // A random vector nearly parallel to the strength leaves no usable axis, so the swing stays
    // unturned.
    const glm::vec3 direction =
        glm::length(axis) > 1e-4f ? glm::angleAxis(turn, glm::normalize(axis)) * side : side;
    const float fade = def.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
    points.push_back(direction * magnitude * fade);
  }
  points.push_back(glm::vec3(0));
  return points;
}

std::function<glm::vec3(float)> Path(std::vector<glm::vec3> points) {
  return [points = std::move(points)](float t) {
    const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // Capped at the last segment so that t = 1 mixes fully to the last point instead of reading
    // past it. With 7 points, t = 0.25 gives x = 1.5, halfway between points 1 and 2, counting
    // from 0.
    const size_t i = std::min(static_cast<size_t>(x), points.size() - 2);
    return glm::mix(points[i], points[i + 1], x - static_cast<float>(i));
  };
}
}  // namespace

// A sine of vibrato + 1 half-waves under a falling line. With vibrato 1 and elasticity 0.5, t =
// 0.25 gives 0.75 and t = 0.75 gives 0.25 * -1 * 0.5 = -0.125.
float PunchWave(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  const float wave = std::sin(t * static_cast<float>(std::max(vibrato, 1) + 1) * std::numbers::pi_v<float>);
  return (1 - t) * (wave < 0 ? wave * elasticity : wave);
}

Tween Move(Transform& t, glm::vec3 to, float seconds) {
  return On<glm::vec3>(
      t, [&t] { return t.Position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, to, seconds);
}

Tween MoveLocal(Transform& t, glm::vec3 to, float seconds) {
  return On<glm::vec3>(
      t, [&t] { return t.localPosition; }, [&t](glm::vec3 v) { t.localPosition = v; }, to, seconds);
}

Tween MoveLocalAxis(Transform& t, int axis, float to, float seconds) {
  axis = std::clamp(axis, 0, 2);
  return On<float>(
      t, [&t, axis] { return t.localPosition[axis]; }, [&t, axis](float v) { t.localPosition[axis] = v; }, to,
      seconds);
}

Tween Scale(Transform& t, glm::vec3 to, float seconds) {
  return On<glm::vec3>(
      t, [&t] { return t.localScale; }, [&t](glm::vec3 v) { t.localScale = v; }, to, seconds);
}

Tween Scale(Transform& t, float to, float seconds) { return Scale(t, glm::vec3(to), seconds); }

Tween Rotate(Transform& t, glm::quat to, float seconds) {
  return On<glm::quat>(
      t, [&t] { return t.Rotation(); }, [&t](glm::quat q) { t.SetRotation(q); }, to, seconds);
}

Tween RotateLocal(Transform& t, glm::quat to, float seconds) {
  return On<glm::quat>(
      t, [&t] { return t.localRotation; }, [&t](glm::quat q) { t.localRotation = q; }, to, seconds);
}

Tween RotateLocal(Transform& t, glm::vec3 eulerDegrees, float seconds) {
  // Only the final orientation survives the conversion, so 360 degrees does not give a full spin.
  return RotateLocal(t, glm::quat(glm::radians(eulerDegrees)), seconds);
}

Tween PunchScale(Transform& t, glm::vec3 punch, float seconds, PunchDef def) {
  return Around<glm::vec3>(
      t, [&t] { return t.localScale; }, [&t](glm::vec3 v) { t.localScale = v; }, seconds,
      [punch, def](float e) { return punch * PunchWave(e, def.vibrato, def.elasticity); },
      [](const glm::vec3& a, const glm::vec3& b) { return a + b; });
}

Tween PunchPosition(Transform& t, glm::vec3 punch, float seconds, PunchDef def) {
  return Around<glm::vec3>(
      t, [&t] { return t.localPosition; }, [&t](glm::vec3 v) { t.localPosition = v; }, seconds,
      [punch, def](float e) { return punch * PunchWave(e, def.vibrato, def.elasticity); },
      [](const glm::vec3& a, const glm::vec3& b) { return a + b; });
}

// The points are drawn during this call, so a looped shake repeats the same path.
Tween ShakePosition(Transform& t, float seconds, glm::vec3 strength, ShakeDef def) {
  return Around<glm::vec3>(
      t, [&t] { return t.localPosition; }, [&t](glm::vec3 v) { t.localPosition = v; }, seconds,
      Path(ShakePoints(seconds, strength, def)),
      [](const glm::vec3& a, const glm::vec3& b) { return a + b; });
}

// The offset multiplies on the right, so it turns about the already rotated object's own axes, and
// normalizing keeps rounding from stretching the quaternion.
Tween ShakeRotation(Transform& t, float seconds, glm::vec3 strengthDegrees, ShakeDef def) {
  return Around<glm::quat>(
      t, [&t] { return t.localRotation; }, [&t](glm::quat q) { t.localRotation = q; }, seconds,
      [path = Path(ShakePoints(seconds, strengthDegrees, def))](float e) {
        return glm::quat(glm::radians(path(e)));
      },
      [](const glm::quat& a, const glm::quat& b) { return glm::normalize(a * b); });
}

}  // namespace engine::tween

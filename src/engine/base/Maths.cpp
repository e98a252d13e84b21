/*
 * Moves numbers, vectors and rotations towards targets, mostly as pure functions; SmoothDamp alone
 * carries state, in the caller's velocity. The rotation helpers build on each other: RotateTowards
 * measures the gap with Angle and covers a share of it with Slerp. Empty ranges and zero lengths
 * are caught before they would be divided by.
 */
#include "engine/base/Maths.h"

#include <algorithm>
#include <cmath>

namespace engine::base {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0;
  return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
  if (fromMin == fromMax) return toMin;
  // 15 mapped from 0..10 onto 100..200 gives 250.
  return toMin + (value - fromMin) / (fromMax - fromMin) * (toMax - toMin);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
  const glm::vec3 d = target - current;
  const float distance = glm::length(d);
  // The zero test matters when maxDelta is negative, where the first test would let a zero
  // distance through to the division.
  if (distance <= maxDelta || distance == 0) return target;
  return current + d / distance * maxDelta;
}

float DeltaAngle(float current, float target) {
  // fmod keeps the sign of the difference, so d lies within 360 either way and one correction is
  // enough: 350 to 10 gives -340, then 20.
  float d = std::fmod(target - current, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * std::clamp(t, 0.0f, 1.0f); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  // The spring's exact decay e^(-omega dt) by its Taylor polynomial: stable at any step.
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // With smoothTime 0.2 and dt 0.1, x is 1 and decay 1 / 2.715 = 0.368, close to e^-1.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // Limits speed by shortening the distance the spring sees. goal is then a point nearer than
  // target; without clamping it is the target.
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = goal + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // passed the target: stop on it
    out = target;
    // Leftover velocity would carry the next call past the target.
    velocity = 0;
  }
  return out;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt,
                     float maxSpeed) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  glm::vec3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float length = glm::length(change);
  // Scales the whole vector rather than each axis, which keeps the direction.
  if (length > maxChange) change *= maxChange / length;
  const glm::vec3 goal = current - change;
  const glm::vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 out = goal + (change + temp) * decay;
  // A positive dot product means out lies beyond the target, seen from current.
  if (glm::dot(target - current, out - target) > 0) {  // passed the target: stop on it
    out = target;
    velocity = glm::vec3(0);
  }
  return out;
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  const float length = glm::length(forward);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = forward / length;
  glm::vec3 right = glm::cross(up, f);
  if (glm::length(right) < 1e-6f)
    right = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
  right = glm::normalize(right);
  const glm::vec3 u = glm::cross(f, right);
  // The columns are the images of x, y and z, so this order sends +z to f.
  return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) {
  return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

float Angle(glm::quat a, glm::quat b) {
  // q and -q are the same rotation, hence abs; the cap at 1 keeps rounding from making acos return
  // NaN. The dot product is the cosine of half the angle, hence the doubling below.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle <= maxDegrees || angle == 0) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3.
  return Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine::base

#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Scalar and rotation helpers for motion. Angles are in degrees unless a name says otherwise.
namespace engine::base {

// t is clamped to [0, 1].
float Lerp(float a, float b, float t);
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Maps value from [fromMin, fromMax] onto [toMin, toMax], unclamped; toMin when the source range is empty.
float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);

// Moves by at most maxDelta toward target, never past it.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

// The shortest signed turn from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// Interpolates along the shortest turn; t is clamped to [0, 1].
float LerpAngle(float a, float b, float t);

// A critically damped spring step toward target. velocity is the caller's state between calls (units per
// second); smoothTime is roughly the seconds to reach the target. Never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt,
                     float maxSpeed = std::numeric_limits<float>::infinity());

// The rotation that turns +z to forward with +y as close to up as it can. Identity for a zero forward;
// a forward parallel to up keeps a stable roll.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));
// Spherical interpolation along the shortest arc; t is clamped to [0, 1].
glm::quat Slerp(glm::quat a, glm::quat b, float t);
// Turns from toward to by at most maxDegrees.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
// The angle in degrees between two rotations.
float Angle(glm::quat a, glm::quat b);

}  // namespace engine::base

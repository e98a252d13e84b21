#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::scene {

class Object;

// Position, rotation and scale of an object relative to its parent. A negative x scale mirrors the object
// and everything below it (the enemy cart is a mirrored player cart).
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  glm::vec3 localPosition{0};
  glm::quat localRotation{1, 0, 0, 0};
  glm::vec3 localScale{1};

  Object& object() const { return owner_; }
  Transform* parent() const;

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 world);
  glm::quat Rotation() const;
  void SetRotation(glm::quat world);
  // The world scale along each axis, signed (mirroring kept).
  glm::vec3 LossyScale() const;

  // 2D helpers: the rotation about z in degrees, as the 2D physics and the battle use it.
  float AngleZ() const;
  void SetAngleZ(float degrees);
  void SetLocalAngleZ(float degrees);

  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

 private:
  Object& owner_;
};

}  // namespace engine::scene

/*
 * Combines each object's local placement with its ancestors' to give world values, and solves for
 * the local value when a world one is set. Nothing is cached, so a world query walks up to the
 * root every time.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

namespace engine::scene {

Transform* Transform::parent() const { return owner_.parent() ? &owner_.parent()->transform : nullptr; }

// Translation, rotation and scale written straight into the columns: the same values as multiplying the
// three matrices, without the two full products.
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::mat4_cast(localRotation);
  m[0] *= localScale.x;
  m[1] *= localScale.y;
  m[2] *= localScale.z;
  m[3] = glm::vec4(localPosition, 1);
  return m;
}

glm::mat4 Transform::WorldMatrix() const {
  const Transform* p = parent();
  return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
  const Transform* p = parent();
  return p ? glm::vec3(p->WorldMatrix() * glm::vec4(localPosition, 1)) : localPosition;
}

void Transform::SetPosition(glm::vec3 world) {
  const Transform* p = parent();
  // The inverse exists only if no ancestor has a zero scale on some axis.
  localPosition = p ? glm::vec3(glm::inverse(p->WorldMatrix()) * glm::vec4(world, 1)) : world;
}

glm::quat Transform::Rotation() const {
  const Transform* p = parent();
  return p ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(glm::quat world) {
  const Transform* p = parent();
  localRotation = p ? glm::inverse(p->Rotation()) * world : world;
}

glm::vec3 Transform::LossyScale() const {
  const Transform* p = parent();
  // Multiplied axis by axis, ignoring rotation: under a parent scaled (2, 1, 1), an unscaled child
  // turned 90 degrees about z still reports (2, 1, 1).
  return p ? p->LossyScale() * localScale : localScale;
}

float Transform::AngleZ() const {
  // atan2 gives -180 to 180, so an angle set as 270 reads back as -90.
  const glm::vec3 r = Right();
  return glm::degrees(std::atan2(r.y, r.x));
}

void Transform::SetAngleZ(float degrees) {
  // Replaces the whole rotation, so any tilt about x or y is lost.
  SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void Transform::SetLocalAngleZ(float degrees) {
  localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(WorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1));
}

}  // namespace engine::scene

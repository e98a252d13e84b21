#pragma once
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BodyType.h"
#include "engine/scene/Component.h"

class btRigidBody;
class btCollisionShape;
class btMotionState;

namespace engine::physics {

class World3D;

enum class Shape3D { box, sphere, capsule };
enum class ForceMode3D { force, impulse };  // force: over the next whole Step; impulse: at once

// Sizes are in the object's own units and follow the absolute world scale (no mirroring in 3D).
struct BodyDef3D {
  BodyType type = BodyType::dynamic;
  Shape3D shape = Shape3D::box;
  glm::vec3 size{1};    // box, full extents
  float radius = 0.5f;  // sphere, capsule
  float height = 2;     // capsule, end to end along y
  glm::vec3 offset{0};  // the shape's centre from the object's origin, which stays the centre of mass
  float mass = 1;       // kg, for dynamic bodies
  float friction = 0.5f;
  float bounciness = 0;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool useGravity = true;
};

// A 3D rigid body with its collision shape, created at Awake from the object's world pose. Dynamic bodies
// write position and rotation back after each step; moving the object's transform teleports the body, and
// kinematic bodies follow their object.
class Body3D : public scene::Comp<Body3D> {
 public:
  // Out of line: the Bullet members are incomplete here.
  explicit Body3D(BodyDef3D def = {});
  Body3D(const Body3D& other);
  ~Body3D() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const BodyDef3D& def() const { return def_; }
  BodyType Type() const { return def_.type; }
  void SetType(BodyType type);
  float Mass() const { return def_.mass; }

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 unitsPerSecond);
  glm::vec3 AngularVelocity() const;  // radians per second about each axis
  void SetAngularVelocity(glm::vec3 radiansPerSecond);
  void AddForce(glm::vec3 force, ForceMode3D mode = ForceMode3D::force);
  void AddTorque(glm::vec3 torque, ForceMode3D mode = ForceMode3D::force);
  // Pushes away from centre with a strength that falls linearly from `force` at the centre to 0 at
  // `radius` (measured to the body's centre); nothing beyond it. `upward` lowers the apparent centre by
  // that much, so bodies are lifted as well as pushed.
  void AddExplosionForce(float force, glm::vec3 centre, float radius, float upward = 0,
                         ForceMode3D mode = ForceMode3D::force);
  void WakeUp();

  // For the physics layer.
  btRigidBody* Native() const { return body_.get(); }
  void SyncFromTransform();
  void ApplyForces();
  void WriteToTransform();
  void ClearForces();
  void Release();

 private:
  void Insert();
  void Remove();
  void Refresh();

  BodyDef3D def_;
  World3D* world_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btMotionState> motion_;
  std::unique_ptr<btRigidBody> body_;
  bool inWorld_ = false;
  glm::vec3 force_{0}, torque_{0};
  glm::vec3 writtenPosition_{0};
  glm::quat writtenRotation_{1, 0, 0, 0};
};

}  // namespace engine::physics

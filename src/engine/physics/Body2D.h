#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/BodyType.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine::physics {

class World2D;

// The world matrix of the bodies' parent over one pass of the world's bodies (the sync before a step, the
// write-back after it), so the pieces of one cart walk the cart's hierarchy once between them. Written
// bodies report each move, which drops the matrix when the body is the parent or above it.
class ParentPoses {
 public:
  const glm::mat4& World(const scene::Transform& parent);
  const glm::mat4& Inverse(const scene::Transform& parent);
  void Moved(const scene::Transform& t);

 private:
  const scene::Transform* parent_ = nullptr;
  bool inverted_ = false;
  glm::mat4 world_{1}, inverse_{1};
};

// Welded cart pieces use this rotational inertia multiplier (with the world's default substeps): a
// 60-piece beam then droops by under 3 % of its length.
inline constexpr float kWeldedInertiaMultiplier = 100;

struct BodyDef2D {
  BodyType type = BodyType::dynamic;
  float mass = 0;  // kg; 0 keeps the mass that the colliders' densities give
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0;
  float inertiaMultiplier = 1;  // scales the rotational inertia; survives SetType and SetMass
  bool fixedRotation = false;
  bool continuous = false;  // swept collision against dynamic bodies too (fast projectiles)
  bool simulated = true;    // off: no contacts, no motion, not found by queries
};

// A 2D rigid body for its object. Created at Awake from the object's world position and rotation about z;
// after each step the position (z kept) and rotation are written back. Moving the object's transform
// between steps teleports the body. Colliders on the same object or below attach to it.
class Body2D : public scene::Comp<Body2D> {
 public:
  explicit Body2D(BodyDef2D def = {}) : def_(def) {}
  Body2D(const Body2D& other) : Comp(other), def_(other.def_) {}
  ~Body2D() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const BodyDef2D& def() const { return def_; }
  BodyType Type() const { return def_.type; }
  void SetType(BodyType type);
  float Mass() const;
  void SetMass(float kg);
  float Inertia() const;  // about the centre of mass, kg·m²
  void SetInertiaMultiplier(float multiplier);
  void SetGravityScale(float scale);
  void SetDamping(float linear, float angular);
  void SetFixedRotation(bool fixed);
  void SetContinuous(bool continuous);
  bool Simulated() const { return def_.simulated; }
  void SetSimulated(bool simulated);

  glm::vec2 Position() const;
  float Angle() const;  // degrees
  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 unitsPerSecond);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  // Forces and torques act over the next whole Step; impulses change the velocity at once.
  void AddForce(glm::vec2 force);
  void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint);
  void AddImpulse(glm::vec2 impulse);
  void AddImpulseAtPosition(glm::vec2 impulse, glm::vec2 worldPoint);
  void AddTorque(float torque);
  // Reaches the pose over the next Step by velocity, pushing what is in the way (kinematic moves).
  void MovePosition(glm::vec2 position);
  void MoveRotation(float degrees);
  void WakeUp();

  // For the physics layer.
  b2Body* Native() const { return body_; }
  void ApplyMass();  // after any change to fixtures, type, mass or fixed rotation
  void SyncFromTransform(float dt, ParentPoses* poses = nullptr);
  void WriteToTransform(ParentPoses* poses = nullptr);
  void EndStep();
  void Release();

 private:
  void Refresh();  // enabled state from simulated and activity
  float ReadAngle() const;

  BodyDef2D def_;
  b2Body* body_ = nullptr;
  World2D* world_ = nullptr;
  glm::vec2 writtenPosition_{0};
  float writtenAngle_ = 0;
  std::optional<glm::vec2> movePosition_;
  std::optional<float> moveRotation_;
};

}  // namespace engine::physics

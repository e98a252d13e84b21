/*
 * Runs a Bullet rigid body for a scene object. Awake builds shape, motion state and body; Insert
 * and Remove then put the body into the dynamics world or take it out as the object's activity or
 * the body type changes. SyncFromTransform passes on a moved object, ApplyForces hands over the
 * gathered forces, and WriteToTransform copies a dynamic body's pose back. Impulses reach the body
 * at once, while plain forces add up in force_ and torque_ until ClearForces.
 */
#include "engine/physics/Body3D.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Joint3D.h"
#include "engine/physics/World3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine::physics {

namespace {

btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
// The component order differs: glm's constructor takes w first, Bullet's takes it last.
glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

std::unique_ptr<btCollisionShape> MakeBaseShape(const BodyDef3D& def, glm::vec3 scale) {
  // Mirroring is dropped from the sizes, and the floor keeps a scale of zero from giving a shape
  // without extent.
  const glm::vec3 s = glm::max(glm::abs(scale), glm::vec3(1e-3f));
  switch (def.shape) {
    case Shape3D::sphere: return std::make_unique<btSphereShape>(def.radius * std::max({s.x, s.y, s.z}));
    case Shape3D::capsule: {
      const float r = def.radius * std::max(s.x, s.z);
      // Bullet measures a capsule between its cap centres, so both radii come off: height 2 and
      // radius 0.5 leave 1. A capsule shorter than its caps becomes a sphere.
      return std::make_unique<btCapsuleShape>(r, std::max(0.0f, def.height * s.y - 2 * r));
    }
    // Bullet boxes take half extents.
    default: return std::make_unique<btBoxShape>(ToBt(0.5f * def.size * s));
  }
}

// An offset shape is the one child of a compound, which keeps its child while it lives.
class OffsetShape : public btCompoundShape {
 public:
  OffsetShape(std::unique_ptr<btCollisionShape> child, const btVector3& at)
      : btCompoundShape(false, 1), child_(std::move(child)) {
    addChildShape(btTransform(btQuaternion::getIdentity(), at), child_.get());
  }

 private:
  std::unique_ptr<btCollisionShape> child_;
};

std::unique_ptr<btCollisionShape> MakeShape(const BodyDef3D& def, glm::vec3 scale) {
  auto shape = MakeBaseShape(def, scale);
  if (def.offset == glm::vec3(0)) return shape;
  // The offset keeps the sign of the scale, unlike the sizes: 1 along x at scale -2 lands at -2.
  return std::make_unique<OffsetShape>(std::move(shape), ToBt(def.offset * scale));
}

}  // namespace

Body3D::Body3D(BodyDef3D def) : def_(def) {}
Body3D::Body3D(const Body3D& other) : Comp(other), def_(other.def_) {}
Body3D::~Body3D() { Release(); }

void Body3D::Awake() {
  world_ = &scene().Service<World3D>();
  shape_ = MakeShape(def_, transform().LossyScale());
  writtenPosition_ = transform().Position();
  writtenRotation_ = transform().Rotation();
  motion_ =
      std::make_unique<btDefaultMotionState>(btTransform(ToBt(writtenRotation_), ToBt(writtenPosition_)));
  // Mass 0 is only a placeholder; the SetType call at the end of Awake sets mass, inertia and
  // flags, and inserts the body if the object is active.
  btRigidBody::btRigidBodyConstructionInfo info(0, motion_.get(), shape_.get());
  info.m_friction = def_.friction;
  info.m_restitution = def_.bounciness;
  info.m_linearDamping = def_.linearDamping;
  info.m_angularDamping = def_.angularDamping;
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  world_->Register(*this);
  SetType(def_.type);
}

void Body3D::OnEnable() { Refresh(); }
void Body3D::OnDisable() { Refresh(); }
void Body3D::OnDestroy() { Release(); }

void Body3D::Refresh() {
  if (IsActiveAndEnabled() && !IsDestroyed())
    Insert();
  else
    Remove();
}

void Body3D::Insert() {
  if (!body_ || inWorld_) return;
  world_->Native().addRigidBody(body_.get());
  // Has to follow addRigidBody, which gives the body the world's gravity.
  if (!def_.useGravity) body_->setGravity({0, 0, 0});
  inWorld_ = true;
}

void Body3D::Remove() {
  if (!body_ || !inWorld_) return;
  // Joints go first: Bullet must not solve a constraint whose body has left.
  while (body_->getNumConstraintRefs() > 0) {
    // Taken from the end because each release shortens the list. The loop relies on
    // Joint3D::Release removing the constraint, and on each constraint's user pointer being its
    // Joint3D.
    auto* joint = static_cast<Joint3D*>(
        body_->getConstraintRef(body_->getNumConstraintRefs() - 1)->getUserConstraintPtr());
    joint->Release();
  }
  world_->Native().removeRigidBody(body_.get());
  inWorld_ = false;
}

void Body3D::Release() {
  if (!world_) return;
  Remove();
  // The body goes before the motion state and the shape, as it holds plain pointers to both.
  body_.reset();
  motion_.reset();
  shape_.reset();
  world_->Unregister(*this);
  world_ = nullptr;
}

void Body3D::SetType(BodyType type) {
  def_.type = type;
  if (!body_) return;
  const bool was = inWorld_;
  // Bullet chooses the collision filter from the static and kinematic flags when a body is added,
  // so a change of type needs it out of the world and in again.
  Remove();
  int flags = body_->getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  btVector3 inertia(0, 0, 0);
  float mass = 0;
  if (type == BodyType::dynamic) {
    // Bullet treats mass 0 as immovable, so a dynamic body gets at least a tiny mass.
    mass = std::max(def_.mass, 1e-4f);
    shape_->calculateLocalInertia(mass, inertia);
    // Forced, because the plain setActivationState does not leave DISABLE_DEACTIVATION, which a
    // formerly kinematic body carries.
    body_->forceActivationState(ACTIVE_TAG);
  } else {
    flags |= type == BodyType::kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                         : btCollisionObject::CF_STATIC_OBJECT;
    // A kinematic body is moved from outside and must not fall asleep, or Bullet would stop
    // following it.
    body_->forceActivationState(type == BodyType::kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    body_->setLinearVelocity({0, 0, 0});
    body_->setAngularVelocity({0, 0, 0});
  }
  body_->setCollisionFlags(flags);
  body_->setMassProps(mass, inertia);
  body_->updateInertiaTensor();
  // During Awake the body was not in the world before, so activity decides. A later Insert from
  // OnEnable then finds inWorld_ set and does nothing.
  if (was || (world_ && IsActiveAndEnabled())) Insert();
}

glm::vec3 Body3D::Position() const {
  return body_ ? ToGlm(body_->getWorldTransform().getOrigin()) : writtenPosition_;
}
glm::quat Body3D::Rotation() const {
  return body_ ? ToGlm(body_->getWorldTransform().getRotation()) : writtenRotation_;
}
glm::vec3 Body3D::Velocity() const { return body_ ? ToGlm(body_->getLinearVelocity()) : glm::vec3(0); }
void Body3D::SetVelocity(glm::vec3 v) {
  if (!body_ || def_.type != BodyType::dynamic) return;
  body_->setLinearVelocity(ToBt(v));
  // Setting a velocity does not wake a sleeping Bullet body, which would stay where it is.
  body_->activate(true);
}
glm::vec3 Body3D::AngularVelocity() const {
  return body_ ? ToGlm(body_->getAngularVelocity()) : glm::vec3(0);
}
void Body3D::SetAngularVelocity(glm::vec3 w) {
  if (!body_ || def_.type != BodyType::dynamic) return;
  body_->setAngularVelocity(ToBt(w));
  body_->activate(true);
}

void Body3D::AddForce(glm::vec3 f, ForceMode3D mode) {
  if (!body_ || def_.type != BodyType::dynamic) return;
  if (mode == ForceMode3D::force) {
    // Nothing is woken here; ApplyForces does that when it hands the sum over.
    force_ += f;
  } else {
    body_->applyCentralImpulse(ToBt(f));
    body_->activate(true);
  }
}

void Body3D::AddTorque(glm::vec3 t, ForceMode3D mode) {
  if (!body_ || def_.type != BodyType::dynamic) return;
  if (mode == ForceMode3D::force) {
    torque_ += t;
  } else {
    body_->applyTorqueImpulse(ToBt(t));
    body_->activate(true);
  }
}

// Distance 4 with radius 10 leaves a falloff of 0.6, so force 100 pushes with 60. A radius of 0 or
// less means no limit and full strength everywhere.
void Body3D::AddExplosionForce(float force, glm::vec3 centre, float radius, float upward, ForceMode3D mode) {
  const glm::vec3 p = Position();
  const float distance = glm::length(p - centre);
  if (radius > 0 && distance > radius) return;
  const float falloff = radius > 0 ? 1 - distance / radius : 1;
  // Only the direction uses the lowered centre; the falloff above is measured from the real one.
  glm::vec3 dir = p - (centre - glm::vec3(0, upward, 0));
  const float len = glm::length(dir);
  // A body right at the centre has no direction to normalise and is pushed straight up.
  dir = len > 1e-5f ? dir / len : glm::vec3(0, 1, 0);
  AddForce(dir * force * falloff, mode);
}

void Body3D::WakeUp() {
  if (body_) body_->activate(true);
}

void Body3D::SyncFromTransform() {
  if (!body_ || !inWorld_) return;
  const glm::vec3 p = transform().Position();
  const glm::quat r = transform().Rotation();
  // Kinematic bodies pass even when unmoved, so their motion state is refreshed on each call;
  // others go on only after a move from outside.
  if (def_.type != BodyType::kinematic && p == writtenPosition_ && r == writtenRotation_) return;
  const btTransform pose(ToBt(r), ToBt(p));
  motion_->setWorldTransform(pose);
  if (def_.type != BodyType::kinematic) {
    // Bullet polls the motion state for kinematic bodies only, so others need the pose set
    // directly. Their velocity is kept.
    body_->setWorldTransform(pose);
    body_->activate(true);
  }
  writtenPosition_ = p;
  writtenRotation_ = r;
}

// Leaves the sums in place, so the same force can be applied again until ClearForces.
void Body3D::ApplyForces() {
  if (!body_ || !inWorld_ || (force_ == glm::vec3(0) && torque_ == glm::vec3(0))) return;
  body_->applyCentralForce(ToBt(force_));
  body_->applyTorque(ToBt(torque_));
  body_->activate(true);
}

void Body3D::ClearForces() {
  force_ = glm::vec3(0);
  torque_ = glm::vec3(0);
}

void Body3D::WriteToTransform() {
  if (!body_ || !inWorld_ || def_.type != BodyType::dynamic) return;
  const btTransform& pose = body_->getWorldTransform();
  scene::Transform& t = transform();
  t.SetPosition(ToGlm(pose.getOrigin()));
  t.SetRotation(ToGlm(pose.getRotation()));
  // Read back through the transform, so rounding in the parent's space does not count as a move in
  // SyncFromTransform.
  writtenPosition_ = t.Position();
  writtenRotation_ = t.Rotation();
}

}  // namespace engine::physics

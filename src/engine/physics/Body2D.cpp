/*
 * Couples a scene object to a Box2D body in both directions. Awake creates the body disabled at
 * the object's world pose, OnEnable switches it on, and Release takes the colliders off before
 * destroying it. SyncFromTransform carries a moved transform into the body and turns requested
 * moves into velocities, WriteToTransform copies the simulated pose back, and EndStep ends the
 * moves. The written pose records what both sides last agreed on, so a write-back is not mistaken
 * for a move. Setters store into def_ first, so a value given before the body exists is used when
 * Awake creates it.
 */
#include "engine/physics/Body2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine::physics {

namespace {

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::kinematic: return b2_kinematicBody;
    case BodyType::static_: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Rounds to the nearest full turn, so the result lies within -180..180 and a turn goes the short
// way: 350 becomes -10.
float WrapDegrees(float d) { return std::remainder(d, 360.0f); }

// A mirrored parent turns its children the other way.
bool ParentMirrored(const scene::Transform& t) {
  const scene::Transform* p = t.parent();
  if (!p) return false;
  const glm::vec3 s = p->LossyScale();
  // Only an odd number of flips reverses the turning sense: scale (-1, 1) does, (-1, -1) is just a
  // half turn.
  return s.x * s.y < 0;
}

float AngleOf(glm::vec4 xAxis) { return glm::degrees(std::atan2(xAxis.y, xAxis.x)); }

// An object's pose read from its parent's world matrix, which is found once (or taken from the pass's
// poses) however often the pose is read. At the root the local values are the world's.
struct Pose {
  const scene::Transform& t;
  ParentPoses& poses;
  const scene::Transform* parent = t.parent();
  // Refers into the ParentPoses cache, so that cache must outlive the Pose, and asking it for
  // another parent changes the matrix seen here. Members initialise in declaration order, so
  // `parent` has to stay above this one.
  const glm::mat4& up = parent ? poses.World(*parent) : kIdentity;

  static inline const glm::mat4 kIdentity{1};

  glm::vec3 Position() const {
    return parent ? glm::vec3(up * glm::vec4(t.localPosition, 1)) : t.localPosition;
  }
  // The world x axis is the parent's matrix times the local one's first column.
  float Angle() const {
    // A negative x scale reverses this axis, so a mirrored object reads half a turn away from its
    // plain rotation, just as ReadAngle does.
    const glm::vec4 x = glm::mat4_cast(t.localRotation)[0] * t.localScale.x;
    return AngleOf(parent ? up * x : x);
  }
  glm::vec3 ToLocal(glm::vec3 world) const {
    return parent ? glm::vec3(poses.Inverse(*parent) * glm::vec4(world, 1)) : world;
  }
};

}  // namespace

Body2D::~Body2D() { Release(); }

// The angle of the object's x axis in the world, scale and mirroring included: turning the body by some
// angle turns this by the same angle.
float Body2D::ReadAngle() const { return AngleOf(transform().WorldMatrix()[0]); }

// Remembers one parent at a time, keyed by address: siblings handled in a row share the matrix,
// and another parent replaces it.
const glm::mat4& ParentPoses::World(const scene::Transform& parent) {
  if (parent_ != &parent) {
    parent_ = &parent;
    world_ = parent.WorldMatrix();
    inverted_ = false;
  }
  return world_;
}

const glm::mat4& ParentPoses::Inverse(const scene::Transform& parent) {
  // Comes first because switching parents clears inverted_; without it the inverse of the previous
  // parent could be returned.
  World(parent);
  if (!inverted_) inverse_ = glm::inverse(world_);
  inverted_ = true;
  return inverse_;
}

void ParentPoses::Moved(const scene::Transform& t) {
  // Walks up from the cached parent, since only that transform or one above it can change the
  // matrix. A moved child or sibling leaves the cache valid.
  for (const scene::Transform* p = parent_; p; p = p->parent())
    if (p == &t) {
      parent_ = nullptr;
      return;
    }
}

void Body2D::Awake() {
  world_ = &scene().Service<World2D>();
  b2BodyDef bd;
  bd.type = ToB2(def_.type);
  const glm::vec3 p = transform().Position();
  // Recording the starting pose keeps the first sync from treating it as a move.
  writtenPosition_ = {p.x, p.y};
  writtenAngle_ = ReadAngle();
  bd.position.Set(p.x, p.y);
  bd.angle = glm::radians(writtenAngle_);
  bd.gravityScale = def_.gravityScale;
  bd.linearDamping = def_.linearDamping;
  bd.angularDamping = def_.angularDamping;
  bd.fixedRotation = def_.fixedRotation;
  bd.bullet = def_.continuous;
  bd.enabled = false;  // OnEnable switches it on
  bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->Native().CreateBody(&bd);
  world_->Register(*this);
  // Colliders that came before this body were static on their own; move them here.
  for (auto* c : object().GetAll<Collider2D>())
    if (c->AttachedBody() != this) c->Rebuild();
  // Rebuilt colliders apply the mass themselves; this call covers a body that has no fixtures yet
  // but a mass set in def_.
  ApplyMass();
}

// An object moved while inactive takes its body along before its colliders are built on it again.
void Body2D::OnEnable() {
  if (body_) {
    const glm::vec3 p = transform().Position();
    writtenPosition_ = {p.x, p.y};
    writtenAngle_ = ReadAngle();
    body_->SetTransform({p.x, p.y}, glm::radians(writtenAngle_));
  }
  Refresh();
}
void Body2D::OnDisable() { Refresh(); }
void Body2D::OnDestroy() { Release(); }

void Body2D::Release() {
  // world_ doubles as the "not yet released" mark, so OnDestroy followed by the destructor
  // releases once.
  if (!world_) return;
  if (body_) {
    // Colliders on this body lose their fixtures with it.
    std::vector<Collider2D*> attached;
    // Gathered before any release, because destroying a fixture unlinks it from the list being
    // walked.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
      attached.push_back(reinterpret_cast<Collider2D*>(f->GetUserData().pointer));
    // Must run while the body exists: Collider2D::Release destroys its fixture through the body
    // and then calls ApplyMass on it.
    for (auto* c : attached) c->Release();
    world_->Native().DestroyBody(body_);
    body_ = nullptr;
  }
  world_->Unregister(*this);
  world_ = nullptr;
}

void Body2D::Refresh() {
  if (!body_) return;
  const bool on = def_.simulated && IsActiveAndEnabled() && !IsDestroyed();
  if (body_->IsEnabled() != on) body_->SetEnabled(on);
}

// Replaces the mass the densities give by def_.mass, scaling the inertia about the centre of mass
// alike. Example: computed mass 2, inertia 3 about the origin and a centre 1 away leave 3 - 2 * 1
// = 1 about the centre; mass 6 with multiplier 1 then gives 1 * 3 + 6 * 1 = 9 about the origin.
void Body2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Starts again from the fixtures' densities, so repeated calls do not multiply the scale or the
  // inertia multiplier up.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  const float computed = md.mass;
  const float mass = def_.mass > 0 ? def_.mass : computed;
  if (mass <= 0) return;
  const float c2 = b2Dot(md.center, md.center);
  const float centreInertia = md.I - computed * c2;  // Box2D keeps I about the body origin
  const float scale = computed > 0 ? mass / computed : 1;
  md.mass = mass;
  md.I = centreInertia * scale * def_.inertiaMultiplier + mass * c2;
  body_->SetMassData(&md);
}

void Body2D::SetType(BodyType type) {
  def_.type = type;
  if (!body_) return;
  body_->SetType(ToB2(type));  // resets the mass data, custom inertia included
  ApplyMass();
}

float Body2D::Mass() const { return body_ ? body_->GetMass() : def_.mass; }
void Body2D::SetMass(float kg) {
  def_.mass = kg;
  ApplyMass();
}
float Body2D::Inertia() const {
  if (!body_) return 0;
  const b2Vec2 c = body_->GetLocalCenter();
  // Box2D reports inertia about the body origin; taking off mass times squared centre distance
  // moves it to the centre of mass, as 9 - 6 * 1 = 3 for the body in ApplyMass's example.
  return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}
void Body2D::SetInertiaMultiplier(float multiplier) {
  def_.inertiaMultiplier = multiplier;
  ApplyMass();
}
void Body2D::SetGravityScale(float scale) {
  def_.gravityScale = scale;
  if (body_) body_->SetGravityScale(scale);
}
void Body2D::SetDamping(float linear, float angular) {
  def_.linearDamping = linear;
  def_.angularDamping = angular;
  if (!body_) return;
  body_->SetLinearDamping(linear);
  body_->SetAngularDamping(angular);
}
void Body2D::SetFixedRotation(bool fixed) {
  def_.fixedRotation = fixed;
  if (!body_) return;
  body_->SetFixedRotation(fixed);
  // Box2D's SetFixedRotation recomputes the mass data from the densities, which would lose the
  // mass and multiplier in def_.
  ApplyMass();
}
void Body2D::SetContinuous(bool continuous) {
  def_.continuous = continuous;
  if (body_) body_->SetBullet(continuous);
}
void Body2D::SetSimulated(bool simulated) {
  def_.simulated = simulated;
  Refresh();
}

glm::vec2 Body2D::Position() const {
  if (!body_) return writtenPosition_;
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}
float Body2D::Angle() const { return body_ ? glm::degrees(body_->GetAngle()) : writtenAngle_; }
glm::vec2 Body2D::Velocity() const {
  if (!body_) return {0, 0};
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}
void Body2D::SetVelocity(glm::vec2 v) {
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}
float Body2D::AngularVelocity() const { return body_ ? glm::degrees(body_->GetAngularVelocity()) : 0; }
void Body2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}
void Body2D::AddForce(glm::vec2 f) {
  if (body_) body_->ApplyForceToCenter({f.x, f.y}, true);
}
void Body2D::AddForceAtPosition(glm::vec2 f, glm::vec2 p) {
  if (body_) body_->ApplyForce({f.x, f.y}, {p.x, p.y}, true);
}
void Body2D::AddImpulse(glm::vec2 i) {
  if (body_) body_->ApplyLinearImpulseToCenter({i.x, i.y}, true);
}
void Body2D::AddImpulseAtPosition(glm::vec2 i, glm::vec2 p) {
  if (body_) body_->ApplyLinearImpulse({i.x, i.y}, {p.x, p.y}, true);
}
void Body2D::AddTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}
// Only stored here. SyncFromTransform turns it into a velocity and EndStep drops it, so a second
// call before the sync replaces the first.
void Body2D::MovePosition(glm::vec2 position) { movePosition_ = position; }
void Body2D::MoveRotation(float degrees) { moveRotation_ = degrees; }
void Body2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Body2D::SyncFromTransform(float dt, ParentPoses* poses) {
  if (!body_ || !body_->IsEnabled()) return;
  ParentPoses own;
  const Pose pose{transform(), poses ? *poses : own};
  const glm::vec3 p = pose.Position();
  const float angle = pose.Angle();
  // An exact comparison is enough because WriteToTransform records the pose as read back from the
  // transform, not the body's own numbers.
  if (glm::vec2(p.x, p.y) != writtenPosition_ || angle != writtenAngle_) {
    body_->SetTransform({p.x, p.y}, glm::radians(angle));
    writtenPosition_ = {p.x, p.y};
    writtenAngle_ = angle;
  }
  // Covers the gap in exactly one step: 1 unit at dt 0.02 needs 50 units per second. dt must not
  // be zero.
  if (movePosition_)
    body_->SetLinearVelocity((1 / dt) * b2Vec2(movePosition_->x - p.x, movePosition_->y - p.y));
  // Angle() is the body's own, already updated by the teleport above. From 10 to 350 degrees the
  // wrapped turn is -20, not 340.
  if (moveRotation_) body_->SetAngularVelocity(glm::radians(WrapDegrees(*moveRotation_ - Angle())) / dt);
}

// Velocities are zeroed only where a move was requested; a body without one keeps its motion.
void Body2D::EndStep() {
  if (!body_) return;
  // A move reaches its pose and stops there.
  if (movePosition_) body_->SetLinearVelocity(b2Vec2_zero);
  if (moveRotation_) body_->SetAngularVelocity(0);
  movePosition_.reset();
  moveRotation_.reset();
}

void Body2D::WriteToTransform(ParentPoses* poses) {
  if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody) return;
  const b2Vec2 p = body_->GetPosition();
  scene::Transform& t = transform();
  ParentPoses own;
  const Pose pose{t, poses ? *poses : own};  // the parent does not move here, only this object
  const float z = pose.Position().z;
  const float target = glm::degrees(body_->GetAngle());
  // Works with the difference, not the absolute angle, so a tilt or mirroring in the local
  // rotation survives. Body angle 190 against a read angle of -170 wraps to 0 and leaves the
  // rotation untouched.
  const float turn = WrapDegrees(target - pose.Angle());
  if (turn != 0) {
    const float sign = ParentMirrored(t) ? -1.0f : 1.0f;
    t.localRotation = glm::angleAxis(glm::radians(sign * turn), glm::vec3(0, 0, 1)) * t.localRotation;
  }
  // The depth was read before this assignment, since Pose sees the transform live and the world z
  // must stay as it was.
  t.localPosition = pose.ToLocal({p.x, p.y, z});
  // Read again from the new local values: the trip through the parent's inverse can round, and
  // storing the body's position instead would look like a move at the next sync.
  const glm::vec3 written = pose.Position();
  writtenPosition_ = {written.x, written.y};
  writtenAngle_ = pose.Angle();
  // Bodies below this object must not use a parent matrix taken before it moved.
  if (poses) poses->Moved(t);
}

}  // namespace engine::physics

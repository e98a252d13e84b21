/*
 * Runs the shared life of a Bullet joint: enabling registers it with World3D and tries Build,
 * which gets a constraint from the subclass's Make and adds it to the world. Release undoes that,
 * and does nothing when no constraint exists.
 */
#include "engine/physics/Joint3D.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/World3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine::physics {

Joint3D::Joint3D() = default;
Joint3D::Joint3D(scene::Ref<Body3D> connected) : connectedBody(connected) {}
Joint3D::Joint3D(const Joint3D& other) : Component(other), connectedBody(other.connectedBody) {}

Joint3D::~Joint3D() {
  Release();
  if (auto* world = scene().FindService<World3D>()) world->Unregister(*this);
}

void Joint3D::OnEnable() {
  scene().Service<World3D>().Register(*this);
  Build();
}

void Joint3D::OnDisable() { Release(); }

void Joint3D::OnDestroy() {
  Release();
  scene().Service<World3D>().Unregister(*this);
}

void Joint3D::Build() {
  if (constraint_ || IsDestroyed() || !IsActiveAndEnabled()) return;
  Body3D* self = object().Get<Body3D>();
  Body3D* other = connectedBody.Get();
  if (!self || !other || self == other || other->IsDestroyed() || !self->Native() || !other->Native()) return;
  // A body can exist natively yet be outside the dynamics world; the constraint waits until both
  // are in.
  if (!self->Native()->isInWorld() || !other->Native()->isInWorld()) return;
  constraint_ = Make(*self->Native(), *other->Native());
  constraint_->setUserConstraintPtr(this);
  world_ = &scene().Service<World3D>();
  // Jointed bodies pass through each other: a limb overlaps its socket.
  world_->Native().addConstraint(constraint_.get(), true);
}

btTransform Joint3D::FrameInA(glm::vec3 anchor, glm::vec3 axis, bool alongX) {
  btVector3 dir(axis.x, axis.y, axis.z);
  // A near-zero axis cannot be normalized, so x stands in.
  if (dir.length2() < 1e-8f) dir = btVector3(1, 0, 0);
  dir.normalize();
  btVector3 from = alongX ? btVector3(1, 0, 0) : btVector3(0, 0, 1);
  return btTransform(shortestArcQuatNormalize2(from, dir), btVector3(anchor.x, anchor.y, anchor.z));
}

btTransform Joint3D::FrameInB(const btRigidBody& a, const btRigidBody& b, const btTransform& inA) {
  // With no rotation, a at x = 1, b at x = 4 and inA at the origin, b's frame sits at x = -3.
  return b.getWorldTransform().inverse() * a.getWorldTransform() * inA;
}

void Joint3D::Release() {
  if (!constraint_) return;
  // The world keeps a raw pointer, so it must let go before the constraint is freed.
  world_->Native().removeConstraint(constraint_.get());
  constraint_.reset();
}

}  // namespace engine::physics

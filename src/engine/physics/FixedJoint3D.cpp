#include "engine/physics/FixedJoint3D.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/World3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine::physics {

FixedJoint3D::FixedJoint3D() = default;
FixedJoint3D::FixedJoint3D(scene::Ref<Body3D> connected) : connectedBody(connected) {}
FixedJoint3D::FixedJoint3D(const FixedJoint3D& other) : Comp(other), connectedBody(other.connectedBody) {}

FixedJoint3D::~FixedJoint3D() {
  Release();
  if (auto* world = scene().FindService<World3D>()) world->Unregister(*this);
}

void FixedJoint3D::OnEnable() {
  scene().Service<World3D>().Register(*this);
  Build();
}

void FixedJoint3D::OnDisable() { Release(); }

void FixedJoint3D::OnDestroy() {
  Release();
  scene().Service<World3D>().Unregister(*this);
}

void FixedJoint3D::Build() {
  if (constraint_ || IsDestroyed() || !IsActiveAndEnabled()) return;
  Body3D* self = object().Get<Body3D>();
  Body3D* other = connectedBody.Get();
  if (!self || !other || self == other || other->IsDestroyed() || !self->Native() || !other->Native()) return;
  if (!self->Native()->isInWorld() || !other->Native()->isInWorld()) return;
  btRigidBody& a = *self->Native();
  btRigidBody& b = *other->Native();
  // The joint frame sits at a's origin; b keeps the relative pose it has now.
  const btTransform inA = btTransform::getIdentity();
  const btTransform inB = b.getWorldTransform().inverse() * a.getWorldTransform();
  constraint_ = std::make_unique<btFixedConstraint>(a, b, inA, inB);
  constraint_->setUserConstraintPtr(this);
  world_ = &scene().Service<World3D>();
  world_->Native().addConstraint(constraint_.get(), true);
}

void FixedJoint3D::Release() {
  if (!constraint_) return;
  world_->Native().removeConstraint(constraint_.get());
  constraint_.reset();
}

}  // namespace engine::physics

/*
 * Keeps a Box2D weld alive while the component is enabled: registering lets World2D retry Build
 * before a step, and Release destroys the weld on disable or destroy.
 */
#include "engine/physics/FixedJoint2D.h"

#include <box2d/box2d.h>

#include "engine/physics/World2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine::physics {

FixedJoint2D::~FixedJoint2D() {
  Release();
  if (auto* world = scene().FindService<World2D>()) world->Unregister(*this);
}

void FixedJoint2D::OnEnable() {
  scene().Service<World2D>().Register(*this);
  Build();
}

void FixedJoint2D::OnDisable() { Release(); }

void FixedJoint2D::OnDestroy() {
  Release();
  scene().Service<World2D>().Unregister(*this);
}

void FixedJoint2D::Build() {
  if (joint_ || IsDestroyed() || !IsActiveAndEnabled()) return;
  Body2D* self = object().Get<Body2D>();
  Body2D* other = connectedBody.Get();
  if (!self || !other || other->IsDestroyed() || !self->Native() || !other->Native() || self == other) return;
  b2Body* a = self->Native();
  b2Body* b = other->Native();
  b2WeldJointDef jd;
  // Initialize records the bodies' current relative angle, so the weld holds the pose they have
  // now.
  jd.Initialize(a, b, 0.5f * (a->GetPosition() + b->GetPosition()));
  // World2D's destruction listener reads this pointer to call Forget when Box2D drops the joint
  // along with a body.
  jd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = a->GetWorld()->CreateJoint(&jd);
}

void FixedJoint2D::Release() {
  if (!joint_) return;
  joint_->GetBodyA()->GetWorld()->DestroyJoint(joint_);
  joint_ = nullptr;
}

}  // namespace engine::physics

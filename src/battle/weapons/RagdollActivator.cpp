/*
 * Replaces the physics bodies of the active character with loose dynamic ones, then optionally
 * pins its spine to a point. The work runs as a coroutine over two frames: the old bodies are
 * recorded and destroyed in the first, the new ones are added in the next. Objects are held by Ref
 * across the wait, because they may be gone when it ends.
 */
#include "battle/weapons/RagdollActivator.h"

#include <vector>

#include "battle/weapons/NewRagdollActivator.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/FixedJoint3D.h"

namespace battle::weapons {

using engine::base::Log;
using engine::physics::Body3D;
using engine::physics::BodyType;
using engine::scene::Object;
using engine::scene::Ref;

namespace {

// Depth first, the object itself included.
Object* FirstNamed(Object& root, std::string_view name) {
  if (root.name == name) return &root;
  return NewRagdollActivator::FindDeepChild(root, name);
}

}  // namespace

Object* RagdollActivator::ActiveCharacter() const {
  // The first active child counts as the character; later ones are ignored.
  for (auto& child : object().children())
    if (child->ActiveInHierarchy() && !child->IsDestroyed()) return child.get();
  return nullptr;
}

void RagdollActivator::ActivateRagdoll(Object* stickPoint) {
  StartRoutine(ActivateRagdollCoroutine(Ref<Object>(stickPoint)));
}

engine::scene::Routine RagdollActivator::ActivateRagdollCoroutine(Ref<Object> stickPoint) {
  Object* character = ActiveCharacter();
  if (!character) {
    Log::Warning("No active character found under RagdollActivator.");
    co_return;
  }
  // Each body's shape goes with it; the new ones are made to the same def, loose.
  std::vector<std::pair<Ref<Object>, engine::physics::BodyDef3D>> loose;
  for (auto* body : character->GetAllInChildren<Body3D>()) {
    // The def must be taken before the body is destroyed. It keeps the shape, while type, mass and
    // gravity are overridden so that each part falls freely.
    engine::physics::BodyDef3D def = body->def();
    def.type = BodyType::dynamic;
    def.mass = 1;
    def.useGravity = true;
    loose.emplace_back(Ref<Object>(&body->object()), def);
    body->Destroy();
  }
  const Ref<Object> held(character);
  // The wait keeps a holder from losing its old body and gaining the new one in the same frame.
  co_await engine::scene::NextFrame{};
  // The raw pointer can't be trusted after the wait, so it is fetched again; a character that has
  // vanished ends the routine.
  character = held.Get();
  if (!character) co_return;
  for (auto& [holder, def] : loose)
    if (Object* o = holder.Get()) {
      auto& body = o->Add<Body3D>(def);
      body.SetVelocity(glm::vec3(0));
      body.SetAngularVelocity(glm::vec3(0));
    }
  // A running animator would go on posing the bones against the physics.
  for (auto* animator : character->GetAllInChildren<engine::anim::Animator>(true))
    animator->SetEnabled(false);
  Object* point = stickPoint.Get();
  // Without a stick point the ragdoll is already complete and simply falls.
  if (!point) co_return;
  Object* spine = FirstNamed(*character, NewRagdollActivator::kSpine);
  // The joint needs a body on the spine, and there is one only if the spine had a body to begin
  // with.
  if (!spine || !spine->Get<Body3D>()) {
    Log::Warning("Spine 'basic_rig_Spine1' not found in active character.");
    co_return;
  }
  Body3D* anchor = point->Get<Body3D>();
  // A body already on the point is reused. A new one is kinematic, so neither gravity nor the
  // weight of the ragdoll moves it.
  if (!anchor)
    anchor = &point->Add<Body3D>(engine::physics::BodyDef3D{
        .type = BodyType::kinematic, .shape = engine::physics::Shape3D::sphere, .radius = 0.02f});
  spine->Add<engine::physics::FixedJoint3D>(Ref<Body3D>(anchor));
}

}  // namespace battle::weapons

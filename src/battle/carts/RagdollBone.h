#pragma once
#include "battle/carts/SkinLook.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::carts {

// A part of a rider's ragdoll, which wears that part of the rider's look.
class RagdollBone : public engine::scene::Comp<RagdollBone> {
 public:
  RiderBone bone = RiderBone::torso;

  // Gives every part under `ragdoll` the look that `character` wears (its character skin and side).
  static void DressLike(const engine::scene::Object& character, engine::scene::Object& ragdoll);
};

}  // namespace battle::carts

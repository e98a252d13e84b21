/*
 * Gives each ragdoll part that has a mesh renderer the bone mesh of the character's current skin
 * and side.
 */
#include "battle/carts/RagdollBone.h"

#include "battle/carts/SkinSet.h"
#include "engine/render/MeshRenderer.h"

namespace battle::carts {

void RagdollBone::DressLike(const engine::scene::Object& character, engine::scene::Object& ragdoll) {
  // Skin 0 on the player's side stands when no character skin set is found.
  int skin = 0;
  bool enemy = false;
  for (auto* set : character.GetAll<SkinSet>())
    if (set->type == SkinType::character) skin = set->currIndex, enemy = set->enemy;
  for (auto* part : ragdoll.GetAllInChildren<RagdollBone>(true))
    if (auto* r = part->object().Get<engine::render::MeshRenderer>())
      r->mesh = SkinLook::CharacterBone(skin, enemy, part->bone);
}

}  // namespace battle::carts

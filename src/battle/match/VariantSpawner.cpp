/*
 * Replaces a placeholder by a copy of a template when it awakes. Awake calls the subclass's Spawn,
 * which builds with Copy and ends with Finish; Copy reads the placeholder's parent and placement,
 * so it has to run before Finish destroys it.
 */
#include "battle/match/VariantSpawner.h"

#include "battle/carts/Piece.h"
#include "battle/weapons/Weapon.h"
#include "engine/render/ParticleSystem.h"

namespace battle::match {

using engine::scene::Object;

void VariantSpawner::Awake() {
  if (!done) Spawn();
}

Object& VariantSpawner::Copy(const Object& from, float dz) const {
  Object* parent = object().parent();
  Object& copy = from.Clone(parent);
  const engine::scene::Transform& here = object().transform;
  copy.transform.localPosition = here.localPosition + glm::vec3(0, 0, dz);
  copy.transform.localRotation = here.localRotation;
  copy.transform.localScale = here.localScale;
  // Switched on last, so an inactive template's copy becomes active already in its place.
  copy.SetActive(true);
  return copy;
}

void VariantSpawner::Finish(Object& first) {
  done = true;
  Object* parent = object().parent();
  if (parent && parent->Get<weapons::Weapon>())
    if (auto* piece = parent->Get<carts::Piece>()) {
      auto* ps = first.Get<engine::render::ParticleSystem>();
      // The copy's name picks the slot; a copy so named but without a particle system sets that
      // slot to null.
      if (first.name == "CollidePS") piece->collidePS = ps;
      if (first.name == "CollideStrongPS") piece->collideStrongPS = ps;
    }
  object().Destroy();
}

}  // namespace battle::match

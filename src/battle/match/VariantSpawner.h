#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::match {

// The base of the placeholders in cart and piece templates: when the placeholder is created it replaces
// itself by a copy of a template (inactive, kept by the scene), placed where it stood under its parent.
class VariantSpawner : public engine::scene::Component {
 public:
  engine::scene::Ref<engine::scene::Object> obj;  // the template
  bool done = false;                              // spawned already (a copy of a spawned object)

  void Awake() override;

 protected:
  virtual void Spawn() = 0;  // chooses and copies; only Awake calls it

  // A copy of the template under the placeholder's parent with its local placement, z moved by dz.
  engine::scene::Object& Copy(const engine::scene::Object& from, float dz = 0) const;
  // Marks the placeholder spent, hands collision particles to a weapon's piece and removes the placeholder.
  void Finish(engine::scene::Object& first);
};

}  // namespace battle::match

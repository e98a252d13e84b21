#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {

// Draws the particles of the ParticleSystem on its object as round interface dots over the menus, where
// world particles would be hidden. The system's units are read as design units with y up, measured from
// the object's pivot, so its speeds and gravity are design units a second. The dots are pooled children,
// made as the count grows and kept for the object's life.
class ParticleImages : public scene::Comp<ParticleImages> {
 public:
  void LateUpdate(float dt) override;

 private:
  std::vector<scene::Ref<scene::Object>> dots_;
};

}  // namespace engine::ui

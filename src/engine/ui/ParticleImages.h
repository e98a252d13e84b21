#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {

// Draws the particles of the ParticleSystem on its object as round interface dots, so menus can use the
// engine's particles. The system's units are read as design units, its up as the screen's up, and its
// particles start at the centre of the object's Rect. One child per live particle, reused. The system is
// kept disabled, so the world's cameras never draw it, and is stepped from here on game time.
class ParticleImages : public scene::Comp<ParticleImages> {
 public:
  void Awake() override;
  void Update(float dt) override;

 private:
  std::vector<scene::Ref<scene::Object>> dots_;
};

}  // namespace engine::ui

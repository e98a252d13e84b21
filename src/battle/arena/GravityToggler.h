#pragma once
#include <glm/glm.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace battle::arena {

// Gravity that alternates between low and high every switchInterval seconds of game time, easing to each
// over transitionTime. Low gravity also switches the 3D debris' gravity off.
class GravityToggler : public engine::scene::Comp<GravityToggler> {
 public:
  glm::vec2 lowGravity{0, -2};
  glm::vec2 highGravity{0, -15};
  float transitionTime = 2;  // seconds
  float switchInterval = 5;  // seconds
  float timer = 0;
  engine::scene::Ref<engine::render::ParticleSystem> lowGravityParticles, highGravityParticles;
  bool isLowGravity = true;

  void Start() override;
  void Update(float dt) override;
  void SetLow(bool low);
};

// Switches both physics worlds' gravity off at its start.
class Disable2Dgravity : public engine::scene::Comp<Disable2Dgravity> {
 public:
  void Start() override;
};

}  // namespace battle::arena

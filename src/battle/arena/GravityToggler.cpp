/*
 * Switches gravity between two settings on a timer, starting low. SetLow does the whole change,
 * and Update calls it with the opposite of isLowGravity when the interval has passed.
 */
#include "battle/arena/GravityToggler.h"

#include "engine/physics/World2D.h"
#include "engine/physics/World3D.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace battle::arena {

void GravityToggler::Start() {
  SetLow(true);
  timer = 0;
}

void GravityToggler::Update(float dt) {
  timer += dt;
  if (timer < switchInterval) return;
  SetLow(!isLowGravity);
  timer = 0;
}

void GravityToggler::SetLow(bool low) {
  auto& world = scene().Service<engine::physics::World2D>();
  auto& tweens = engine::tween::Tweens::Of(scene());
  // Ends a running ease first, so that two tweens do not write the same gravity.
  tweens.Kill(*this);
  tweens
      .To<glm::vec2>([&world] { return world.settings.gravity; },
                     [&world](glm::vec2 g) { world.settings.gravity = g; }, low ? lowGravity : highGravity,
                     transitionTime)
      .SetTarget(*this);
  // The 3D gravity changes at once, while the 2D value eases over transitionTime.
  scene().Service<engine::physics::World3D>().settings.gravity = low ? glm::vec3(0) : glm::vec3(0, -9.81f, 0);
  if (auto* off = (low ? highGravityParticles : lowGravityParticles).Get()) off->Stop();
  if (auto* on = (low ? lowGravityParticles : highGravityParticles).Get()) on->Play();
  isLowGravity = low;
}

void Disable2Dgravity::Start() {
  scene().Service<engine::physics::World2D>().settings.gravity = glm::vec2(0);
  scene().Service<engine::physics::World3D>().settings.gravity = glm::vec3(0);
}

}  // namespace battle::arena

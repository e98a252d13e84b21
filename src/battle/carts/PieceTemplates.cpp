#include "battle/carts/PieceTemplates.h"

#include "battle/carts/CartLook.h"
#include "battle/effects/Props.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace battle::carts {

using engine::render::ParticleSettings;
using engine::render::ParticleSystem;
using engine::scene::Object;
using engine::scene::Ref;

Object& PieceTemplates::Holder() {
  if (!holder_) {
    Object& o = scene_.Create("PieceTemplates");
    o.SetActive(false);
    holder_ = Ref<Object>(&o);
  }
  return *holder_;
}

Object& PieceTemplates::Smoke(bool bright) {
  if (smoke_[bright]) return *smoke_[bright];
  Object& o = Holder().CreateChild(bright ? "BrightSmokeTrailSoft" : "SmokeWheels");
  o.SetActive(false);
  ParticleSettings& s = o.Add<ParticleSystem>().settings;
  s.rate = 22;
  s.maxParticles = 40;
  s.lifetime = {0.35f, 0.7f};
  s.speed = {0.8f, 2.2f};
  s.size = {0.3f, 0.55f};
  s.endSize = 1.8f;  // puffs swell as they fade
  s.startColor = bright ? glm::vec4(1, 0.98f, 0.94f, 0.8f) : glm::vec4(0.86f, 0.84f, 0.8f, 0.7f);
  s.endColor = glm::vec4(glm::vec3(s.startColor), 0);
  s.gravity = {0, 1.5f, 0};
  s.drag = 1.5f;
  s.spread = 55;
  smoke_[bright] = Ref<Object>(&o);
  return o;
}

// A burst per impact, at the weapon's tip; a strong hit throws more, bigger and hotter sparks.
Object& PieceTemplates::Collide(bool strong) {
  if (collide_[strong]) return *collide_[strong];
  Object& o = Holder().CreateChild(strong ? "CollideStrongPS" : "CollidePS");
  o.SetActive(false);
  ParticleSettings& s = o.Add<ParticleSystem>().settings;
  s.loop = false;
  s.burst = strong ? 18 : 8;
  s.maxParticles = 40;
  s.lifetime = {0.15f, strong ? 0.45f : 0.3f};
  s.speed = strong ? glm::vec2(4, 9) : glm::vec2(2.5f, 5);
  s.size = strong ? glm::vec2(0.1f, 0.2f) : glm::vec2(0.07f, 0.13f);
  s.startColor = strong ? glm::vec4(1, 0.85f, 0.35f, 1) : glm::vec4(1, 0.95f, 0.7f, 1);
  s.endColor = {1, 0.4f, 0.1f, 0};
  s.gravity = {0, -12, 0};
  s.additive = true;
  collide_[strong] = Ref<Object>(&o);
  return o;
}

Object& PieceTemplates::Wheel(bool enemy) {
  if (wheel_[enemy]) return *wheel_[enemy];
  Object& o = Holder().CreateChild("Body");
  o.SetActive(false);
  o.Add<engine::render::MeshRenderer>(CartLook::Wheel(enemy), engine::render::Material{});
  o.Add<effects::WheelVisual>();
  wheel_[enemy] = Ref<Object>(&o);
  return o;
}

// The animated bead plays its clip from the moment its piece is first shown: the drawing's pop-in.
Object& PieceTemplates::Bead(bool enemy, bool animated) {
  Ref<Object>& slot = bead_[enemy][animated];
  if (slot) return *slot;
  Object& o = Holder().CreateChild("Body");
  o.SetActive(false);
  o.Add<engine::render::MeshRenderer>(CartLook::Bead(enemy), engine::render::Material{});
  // A bead lies along its stroke, turned about the view axis.
  auto& along = o.Add<effects::PieceVisual>();
  along.rotationAxis = effects::PieceVisual::RotationAxis::forward;
  along.followLine = true;
  if (animated) o.Add<engine::anim::Animator>(engine::anim::Controller::Load("anims/bead.json"));
  slot = Ref<Object>(&o);
  return o;
}

}  // namespace battle::carts

#include "battle/carts/PieceTemplates.h"

#include "battle/carts/CartLook.h"
#include "battle/effects/FightEffects.h"
#include "battle/effects/Props.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace battle::carts {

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
  // Puffs that rise and swell as they fade.
  o.Add<ParticleSystem>().settings = effects::FightEffectLooks::Preset(bright ? "brightSmoke" : "wheelSmoke");
  smoke_[bright] = Ref<Object>(&o);
  return o;
}

// A burst per impact, at the weapon's tip; a strong hit throws more, bigger and hotter sparks.
Object& PieceTemplates::Collide(bool strong) {
  if (collide_[strong]) return *collide_[strong];
  Object& o = Holder().CreateChild(strong ? "CollideStrongPS" : "CollidePS");
  o.SetActive(false);
  o.Add<ParticleSystem>().settings = effects::FightEffectLooks::Preset(strong ? "collideStrong" : "collide");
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

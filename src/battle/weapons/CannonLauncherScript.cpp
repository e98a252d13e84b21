/*
 * Runs a launcher from a pool built once in Start. Update or a button press begins a shot,
 * BeginShot plays flash and sound, and LaunchProjectile follows at once or after the charge time.
 * nextFireTime is shared by both ways of firing, so a press and the automatic fire cannot both
 * shoot within one reload. Projectiles are taken in turn and reset before they fly.
 */
#include "battle/weapons/CannonLauncherScript.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/weapons/HarpoonPulling.h"
#include "battle/weapons/ProjectileBuilder.h"
#include "core/services/Taptic.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace battle::weapons {

namespace {

using core::config::FeatureConfiguration;
using engine::physics::Body2D;
using engine::scene::Object;

// The fight may end during the wait; LaunchProjectile checks the state again and then throws
// nothing.
engine::scene::Routine ChargeAndFire(CannonLauncherScript& self, float charge) {
  co_await engine::scene::Seconds{charge};
  self.LaunchProjectile();
}

}  // namespace

glm::vec2 RightOf(const Object& o) {
  // Taking the difference of two transformed points brings in the parents' mirroring, which a
  // rotation alone would miss. A length of zero falls back to (1, 0) and avoids a division by
  // zero.
  const glm::vec2 flat(o.transform.TransformPoint({1, 0, 0}) - o.transform.Position());
  const float length = glm::length(flat);
  return length > 0 ? flat / length : glm::vec2(1, 0);
}

glm::quat FacingAlong(glm::vec2 direction) {
  // Direction (0, 1) gives a quarter turn about z, and (-1, 0) a half turn.
  return glm::angleAxis(std::atan2(direction.y, direction.x), glm::vec3(0, 0, 1));
}

namespace {

// A projectile taken back from the pool is made as new: whole, on its side's layer, loose, still.
void Rearm(Object& o, float hp, int layer, float damage) {
  o.SetActive(false);  // re-arms its kind's component (fuse, visuals) when it comes back on
  // Detaching keeps the world placement, so the projectile no longer moves with whatever it was
  // attached to.
  if (o.parent()) o.SetParent(nullptr, true);
  o.layer = layer;
  if (auto* piece = o.Get<carts::Piece>()) {
    piece->hp = hp;
    piece->baseHP = hp;
    piece->damage = damage;
    piece->alive = true;
    piece->cooldown = 0;
  }
  // Joints left from the last flight would tie the new shot to its old target.
  for (auto* joint : o.GetAll<engine::physics::FixedJoint2D>()) joint->Destroy();
  o.SetActive(true);
}

}  // namespace

double GameTime() { return engine::time::Frame().time; }

void PlayWeaponSound(const carts::SoundRange& sound) {
  if (sound.range.y <= sound.range.x) {
    carts::PlaySound(sound.base);
    return;
  }
  carts::PlaySound(sound.base +
                   std::to_string(engine::base::Random::Cosmetic().Range(sound.range.x, sound.range.y)));
}

void CannonLauncherScript::Start() {
  BuildPool();
  // An enemy's launcher never enters trigger mode, whatever the feature says.
  triggerMode_ = !enemy && carts::Flag(&FeatureConfiguration::triggerCannons);
  if (triggerMode_) {
    BindButtons();
  } else {
    // Without buttons the launcher is active from the start, and the fight state and nextFireTime
    // alone hold its fire.
    isActive = true;
  }
  auto& fight = carts::FightContext::Of(scene());
  Listen(fight.fightStarted, [this] { OnFightStart(); });
  if (triggerMode_) Listen(fight.fightEnded, [this] { OnWinOrLose(); });
}

void CannonLauncherScript::BuildPool() {
  const carts::Piece* piece = nullptr;
  for (int i = 0; i < maxProjectiles; ++i) {
    Object& p = NewProjectile();
    p.SetActive(false);
    projectilePool.emplace_back(p);
    piece = p.Get<carts::Piece>();
    projLayer = p.layer;
  }
  // Rearm restores this hit-point value, read from the last projectile built; with no piece to
  // read, the definition's value stands in.
  projHP = piece ? piece->hp : projectile.hp;
}

Object& CannonLauncherScript::NewProjectile() {
  Object& p = ProjectileBuilder::Build(scene(), projectile, enemy);
  if (auto* at = shootingPoint.Get()) {
    p.transform.localPosition = at->transform.Position();
    p.transform.localRotation = FacingAlong(RightOf(*at));
  }
  return p;
}

void CannonLauncherScript::BindButtons() {
  for (auto* button : scene().FindComponents<ActivateButton>(true)) {
    if (button->type != type) continue;
    activateButtons.emplace_back(*button);
    Listen(button->OnDown, [this](CartPartType t) { OnButtonDown(t); });
    Listen(button->OnUp, [this](CartPartType t) { OnButtonUp(t); });
    // Shown after subscribing, because a button without OnDown listeners hides itself in its
    // Update.
    button->object().SetActive(true);
    engine::base::Log::Info("Cannon found, button activated!");
  }
}

void CannonLauncherScript::OnFightStart() {
  if (triggerMode_) {
    nextFireTime = GameTime();
  } else if (chargeUpTime == 0) {
    // An automatic launcher without charge time waits two seconds before its first shot. One with
    // a charge time keeps its nextFireTime, as the charge already delays the launch.
    nextFireTime = GameTime() + 2;
  }
}

void CannonLauncherScript::OnButtonDown(CartPartType pressed) {
  if (pressed != type) return;
  isActive = true;
  // A press during the reload just marks the launcher active, and Update fires when the time
  // comes. With firerate 1 and a shot at 10.0, a press held from 10.4 fires on the first frame at
  // or after 11.0.
  if (GameTime() >= nextFireTime) {
    BeginShot();
    nextFireTime = GameTime() + firerate;
  }
}

void CannonLauncherScript::OnButtonUp(CartPartType released) {
  if (released == type) isActive = false;
}

void CannonLauncherScript::Update(float /*dt*/) {
  const double now = GameTime();
  if (!activateButtons.empty() && now >= nextFireTime) SetButtonsInteractable(true);
  if (carts::FightContext::Of(scene()).State() != carts::GameState::play) return;
  if (isActive && now >= nextFireTime) {
    BeginShot();
    // The reload counts from the start of the shot, so a charge time does not lengthen the
    // interval.
    nextFireTime = now + firerate;
  }
}

void CannonLauncherScript::SetButtonsInteractable(bool on) {
  for (auto& ref : activateButtons)
    if (auto* b = ref.Get()) b->SetInteractable(on);
}

void CannonLauncherScript::BeginShot() {
  // The buttons stay grey until Update sees that nextFireTime has passed.
  SetButtonsInteractable(false);
  if (auto* m = muzzle.Get()) m->Play();
  PlayWeaponSound(SFX);
  if (chargeUpTime > 0) {
    StartRoutine(ChargeAndFire(*this, chargeUpTime));
  } else {
    LaunchProjectile();
  }
}

void CannonLauncherScript::LaunchProjectile() {
  if (carts::FightContext::Of(scene()).State() != carts::GameState::play) return;
  if (projectilePool.empty()) return;
  // The pool is a ring: with ten entries, index 9 is followed by 0, and the projectile used
  // longest ago is taken back even if it is still in flight.
  const size_t index = static_cast<size_t>(poolIndex) % projectilePool.size();
  Object* p = projectilePool[index].Get();
  // A spent projectile may have been destroyed, as a released harpoon is; its replacement goes
  // into the same slot.
  if (!p || p->IsDestroyed()) {
    engine::base::Log::Warning("Projectile from pool is missing. Instantiating new projectile.");
    p = &NewProjectile();
    projectilePool[index] = *p;
  }
  Rearm(*p, projHP, projLayer, projectile.damage);
  Object* at = shootingPoint.Get();
  const glm::vec2 right = at ? RightOf(*at) : glm::vec2(1, 0);
  if (at) {
    p->transform.SetPosition(at->transform.Position());
    p->transform.localRotation = FacingAlong(right);
  }
  // The body goes to the muzzle now and its shape is rebuilt there: a shape built while the body still
  // stood where the projectile last was would keep that gap as its offset.
  if (auto* body = p->Get<Body2D>()) body->SyncFromTransform(0);
  for (auto* collider : p->GetAll<engine::physics::Collider2D>()) collider->Rebuild();
  core::services::Taptic::Medium();
  poolIndex = static_cast<int>((index + 1) % projectilePool.size());
  // The harpoon is initialised after the move because its line is drawn at once from the muzzle to
  // its own position.
  if (auto* harpoon = p->Get<HarpoonPulling>(); harpoon && at) harpoon->Initialize(*at);
  auto* body = p->Get<Body2D>();
  if (body) {
    body->SetSimulated(true);
    // The impulse below adds to the velocity, so leftover speed from the last flight has to be
    // cleared first.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->WakeUp();
  }
  if (body) body->AddImpulse(thrust * right);
  // The recoil acts on the launcher's own body, against the shot, and is set apart from thrust.
  if (auto* self = object().Get<Body2D>()) self->AddImpulse(-recoil * right);
  ++shots;
}

}  // namespace battle::weapons

/*
 * Handles a cart part from linking to breaking. A contact makes this piece hurt the other one,
 * never itself: the impact factor times this piece's damage goes to the other's Hit, which tints
 * it and, at zero hit points, breaks it. Breaking cuts the joints from both ends, reports to the
 * fight context and, on a boss cart, schedules a coin. While a cart is being built, CheckLink and
 * MarkLink test and show whether a part is near enough to connect.
 */
#include "battle/carts/Piece.h"

#include <algorithm>
#include <cmath>

#include "battle/carts/Cart.h"
#include "battle/carts/CartLayers.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Rider.h"
#include "battle/weapons/Coin.h"
#include "core/services/Taptic.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace battle::carts {

using QuestKind = core::save::Quest::Types;

namespace {

using core::config::FeatureConfiguration;
using engine::physics::Body2D;
using engine::physics::FixedJoint2D;
using engine::scene::Ref;

std::string Pick(const SoundRange& s) {
  return s.base + std::to_string(engine::base::Random::Cosmetic().Range(s.range.x, s.range.y));
}

}  // namespace

void Piece::Awake() {
  keyCollected = false;
  // Without a configuration the field keeps the value it had.
  if (core::config::FeatureManager::Config()) spawnShatteredPiece = !Flag(&FeatureConfiguration::SpawnInk);
  if (auto* parent = object().parent()) {
    if (auto* c = parent->Get<Cart>()) {
      cart = Ref<Cart>(c);
      isPlayer = !c->isEnemy;
    }
  }
  if (!outline) {
    if (auto* o = object().Find("outline"))
      outline = Ref<engine::render::MeshRenderer>(o->Get<engine::render::MeshRenderer>());
  }
  if (!checkbox) {
    if (auto* o = object().Find("outline/checkmark")) checkbox = Ref<engine::scene::Object>(*o);
  }
  isRider = object().Get<Rider>() != nullptr;
}

void Piece::Start() {
  // hp must hold its full value by now, since the tint and the cart's damage mark are measured
  // against baseHP.
  baseHP = hp;
  if (meshes.empty())
    for (auto* m : object().GetAllInChildren<engine::render::MeshRenderer>(true))
      if (m != outline.Get()) meshes.emplace_back(*m);
}

void Piece::Update(float dt) { cooldown = std::max(0.0f, cooldown - dt); }

Body2D* Piece::rb() const { return object().Get<Body2D>(); }

// The speed is capped before the multipliers, so c can pass 1. With an outgoing multiplier of 1.5,
// 10 units per second give 0.4 and then 0.6, while 50 give 1 and then 1.5.
float Piece::ImpactFactor(float relativeSpeed, bool fromPlayer, bool toPlayer) {
  float c = std::min(std::abs(relativeSpeed) / kFullImpactSpeed, 1.0f);
  const float out = FlagOr(&FeatureConfiguration::damagePlayerMult, 1.0f);
  const float in = FlagOr(&FeatureConfiguration::damageIncomingPlayerMult, 1.0f);
  if (out != 1 && fromPlayer) c *= out;
  if (in != 1 && toPlayer) c *= in;
  return c;
}

void Piece::OnContactEnter2D(const engine::physics::Contact2D& contact) {
  auto* otherCollider = contact.other.Get();
  Piece* other = otherCollider ? otherCollider->object().Get<Piece>() : nullptr;
  // The cooldown belongs to the piece being hit, so several contacts within 0.2 s cost it only one
  // hit, whoever strikes.
  if (!other || !other->alive || other->cooldown > 0) return;
  if (other->object().layer == object().layer) return;
  const float c = ImpactFactor(glm::length(contact.relativeVelocity), isPlayer, other->isPlayer);
  other->Hit(c * damage);
  const float d = c * damage;
  const bool ink = Flag(&FeatureConfiguration::SpawnInk);
  // A hit of 15 sounds with ink on but stays silent with it off. The camera shake sits inside this
  // test, so a silent hit never shakes the view.
  const bool sounded = ink ? d > 3 : d > 20;
  if (sounded) {
    core::services::Taptic::Light();
    PlaySound(Pick(ink                                          ? inkBlockSound
                   : Flag(&FeatureConfiguration::newCollisions) ? newBlockSound
                                                                : standardBlockSound));
    if (c > kShakeAbove && Flag(&FeatureConfiguration::cameraShake)) ShakeCamera(c);
  }
  if (c > 0.2f && c < 0.9f && collidePS) collidePS->Play();
  if (c >= 0.9f && collideStrongPS) collideStrongPS->Play();
  auto& fight = FightContext::Of(scene());
  if (fight.pieceHit && c > 0.2f) fight.pieceHit(*other, c);
}

void Piece::ShakeCamera(float c) {
  auto* camera = engine::render::Camera::Main();
  if (!camera) return;
  const float strength = 2 * c + 3;
  engine::tween::ShakePosition(camera->object().transform, kShakeSeconds, {strength, 0, 0},
                               {.vibrato = 80, .randomness = 0});
  engine::base::Log::Info("Camera shaken with strength: {}, hit intensity: {}", strength, c);
}

void Piece::OnTriggerEnter2D(engine::physics::Collider2D& /*other*/) {
  // The chest-room key comes with the chest room.
}

// DeadlyHit passes hp + 1, which leaves -1 and so breaks a living piece. Riders ignore hits here,
// deadly ones included.
void Piece::Hit(float amount) {
  if (isRider) return;
  cooldown = kHitCooldown;
  hp -= amount;
  // With a baseHP of 100, a hit that leaves 75 marks the cart and one that leaves 85 does not.
  if (cart && hp < 0.8f * baseHP) cart->damaged = true;
  // Runs before Break clears alive, so a breaking piece still gets its fully cracked look.
  if (alive) Tint();
  if (hp <= 0 && alive) Break();
}

void Piece::Tint() {
  // 40 of 100 hit points give a colour value of 0.4 and cracks of 0.6. The clamp covers hp below
  // zero, and a baseHP of zero counts as no health.
  const float health = baseHP > 0 ? std::clamp(hp / baseHP, 0.0f, 1.0f) : 0;
  for (auto& ref : meshes) {
    auto* m = ref.Get();
    if (!m) continue;
    m->material.SetFloat("_HPcolor", health);
    m->material.SetFloat("_RandomOffset", engine::base::Random::Cosmetic().Range(-1.0f, 1.0f));
    m->material.SetFloat("_Cracks", 1 - health);
  }
}

void Piece::Break() {
  const bool isSeat = cart && cart->seat.Get() == this;
  if (!isSeat) alive = false;
  // Contacts of the loose piece still run, but their damage is now c times 0.
  damage = 0;
  const bool ink = Flag(&FeatureConfiguration::SpawnInk);
  if (Flag(&FeatureConfiguration::newCollisions) && !ink) {
    PlaySound(Pick(newBreakSound));
  } else {
    PlaySound(Pick(ink ? inkBreakSound : standardBreakSound));
  }
  object().layer = CartLayers::kDeadParts;
  Unjoin();
  if (cart) {
    // Unjoin removes only joints this piece holds. A neighbour that joined itself to this one
    // holds the joint on its own object, and would keep the broken piece attached.
    for (auto* joint : cart->object().GetAllInChildren<FixedJoint2D>(true))
      if (joint->connectedBody.Get() == rb()) joint->Destroy();
  }
  auto& fight = FightContext::Of(scene());
  if (fight.pieceBroken) fight.pieceBroken(*this);
  // Read from the cart, not `isPlayer`: every piece of the enemy's cart counts, whatever placed it, its
  // seat included.
  if (cart && cart->isEnemy) {
    fight.ReportQuest(QuestKind::destroyXsegments, 1);
    fight.ReportDamage(1, transform().Position(), 1);
  }
  if (!isSeat && !isPlayer && cart && cart->isBoss) {
    // The call comes later, so the reference is tested again before use.
    engine::scene::Ref<Piece> self(this);
    engine::tween::Tweens::Of(scene()).DelayedCall(
        *this, weapons::Coin::kPickUpDelay,
        [self] {
          if (self) self->Monetize();
        },
        true);
  }
}

void Piece::Monetize() {
  if (!cart || !cart->isBoss) return;
  weapons::Coin::Throw(scene(), transform().Position());
  object().SetActive(false);
}

// Measures between centres in the plane, ignoring depth: a piece offset by (1, 1) is 1.41 away and
// links, one offset by (1.2, 1.2) is 1.70 away and does not.
bool Piece::CheckLink() const {
  if (!cart) return false;
  const glm::vec2 at(transform().Position());
  for (auto& ref : cart->pieces) {
    const Piece* p = ref.Get();
    if (p && p != this && glm::distance(glm::vec2(p->transform().Position()), at) < kLinkReach) return true;
  }
  return false;
}

void Piece::MarkLink(bool conn) {
  auto* o = outline.Get();
  if (!o) return;
  o->object().SetActive(true);
  if (conn) {
    // check holds the previous answer, so the punch, vibration and sound come only when a link is
    // made, not on repeated calls.
    if (!check) {
      if (auto* b = body.Get()) {
        auto& tweens = engine::tween::Tweens::Of(scene());
        // Finishes a punch still running, so the new one starts from the rest scale and not a
        // swollen one.
        tweens.Complete(*b);
        engine::tween::PunchScale(b->transform, glm::vec3(0.25f), 0.5f, {.vibrato = 10, .elasticity = 1});
      }
      core::services::Taptic::Medium();
      PlaySound("itemConnected");
    }
    o->material.color = kCheckColor;
  } else {
    o->material.color = kWarnColor;
  }
  // Must follow the colour assignments, as both constants carry an alpha of 1.
  o->material.color.a = kOutlineAlpha;
  if (auto* c = checkbox.Get()) c->SetActive(conn);
  if (auto* w = warnbox.Get()) w->SetActive(!conn);
  check = conn;
}

// The joint lives on this piece and points at the other's body. Joining to itself or to a piece
// without a body does nothing.
void Piece::Join(Piece& to) {
  auto* target = to.rb();
  if (!target || &to == this) return;
  object().Add<FixedJoint2D>(engine::scene::Ref<Body2D>(*target));
}

void Piece::Unjoin() {
  for (auto* joint : object().GetAll<FixedJoint2D>()) joint->Destroy();
}

}  // namespace battle::carts

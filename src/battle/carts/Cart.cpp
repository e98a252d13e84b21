/*
 * Carries a cart from building to fight: pieces are added with kinematic bodies, the look is
 * generated or restored, and Activate makes the bodies dynamic, finds the outer wheels, scales an
 * enemy and strips unused skins. During the fight Update breaks wheels that have strayed from the
 * seat. Settle the look before Activate, because the skins not shown are destroyed there. The
 * random draws come from the game's shared generator, so their number and order affect later
 * results.
 */
#include "battle/carts/Cart.h"

#include <algorithm>
#include <array>

#include "battle/carts/CartLook.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "battle/carts/Rider.h"
#include "battle/drawing/Draw.h"
#include "battle/weapons/Sprint2Controller.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace battle::carts {

namespace {

using core::config::FeatureConfiguration;
using engine::base::Random;
using engine::physics::Body2D;
using engine::physics::BodyType;

int RandomSkin(const SkinSet& set) { return Random::Game().Range(0, set.count); }

// Maps a flag number to a skin index, for example 2 to 17. Numbers outside the table give 0, which
// FlyOwnFlag reads as no country.
int FlagSkin(int flagID) {
  constexpr std::array<int, 6> kFlags{50, 8, 17, 11, 43, 18};
  return flagID >= 0 && flagID < static_cast<int>(kFlags.size()) ? kFlags[flagID] : 0;
}

// One random skin shared by every piece of the list that has a skin set, drawn at the first of them.
void ShareRandomSkin(const std::vector<engine::scene::Ref<Piece>>& list) {
  // -1 means not drawn yet, so a list without skin sets uses up no random number.
  int index = -1;
  for (auto& ref : list) {
    auto* p = ref.Get();
    auto* set = p ? p->object().GetInChildren<SkinSet>(true) : nullptr;
    if (!set) continue;
    if (index < 0) index = RandomSkin(*set);
    set->SetSkin(index);
  }
}

}  // namespace

void Cart::Start() {
  if (isPlayer()) ApplyGolden();
  if (!isEnemy) ApplyWeaponSize();
}

void Cart::ApplyGolden() {
  const engine::render::Material golden = CartLook::Golden();
  for (auto& ref : weapons) {
    Piece* w = ref.Get();
    auto* renderer = w && w->body ? w->body->Get<engine::render::MeshRenderer>() : nullptr;
    if (!renderer) continue;
    // Keep the damage values that the piece keeps on its material.
    renderer->material.color = golden.color;
    renderer->material.emission = golden.emission;
  }
}

bool Cart::isPlayer() const { return seat && seat->isPlayer; }

void Cart::ApplyWeaponSize() {
  const float mult = FlagOr(&FeatureConfiguration::weaponSizeMult, 1.0f);
  // The scale is multiplied in place, so the flag keeps a second call from compounding it: 1.5
  // twice would give 2.25. The negated comparison also turns away a NaN.
  if (weaponSizeApplied_ || mult == 1 || !(mult > 0)) return;
  weaponSizeApplied_ = true;
  for (auto& ref : weapons)
    if (auto* w = ref.Get()) w->transform().localScale *= mult;
}

// Works without the boost controller too: the weapons then grow with no extra delay and the
// controller's effects are left out. Growth is added to the scale at the time of the call, and
// each weapon starts one stagger step after the slot before it; empty slots still take up their
// step.
void Cart::ApplyBoostedWeapon() {
  auto* boost = weapons::Sprint2Controller::Instance();
  const float delay = boost ? boost->boostFxDelay : 0;
  auto& tweens = engine::tween::Tweens::Of(scene());
  for (size_t i = 0; i < weapons.size(); ++i) {
    Piece* w = weapons[i].Get();
    if (!w) continue;
    engine::tween::Scale(w->transform(), w->transform().localScale + glm::vec3(kBoostGrowth),
                         kBoostGrowSeconds)
        .SetEase(engine::tween::Ease::outBounce)
        .SetDelay(delay + kBoostGrowDelay + kBoostGrowStagger * static_cast<float>(i))
        .SetTarget(w->object());
    // The weapon may be destroyed during the delay, hence the Ref. Its position is read when the
    // effect plays, so the effect appears where the weapon is by then.
    tweens.DelayedCall(*w, delay, [ref = engine::scene::Ref<Piece>(w)] {
      if (!ref) return;
      if (auto* b = weapons::Sprint2Controller::Instance()) b->BoostEffect(ref->transform().Position());
      if (auto* o = ref->object().Find("BoostParticle"))
        if (auto* ps = o->Get<engine::render::ParticleSystem>()) ps->Play();
    });
  }
  tweens.DelayedCall(*this, delay, [this] {
    auto* b = weapons::Sprint2Controller::Instance();
    if (!b) return;
    const glm::vec3 at = transform().Position();
    b->BgEffect(at);
    // The floor effect sits at the first wheel's height, or at the cart's own when there is no
    // wheel.
    const Piece* wheel = wheels.empty() ? nullptr : wheels.front().Get();
    b->FloorEffect({at.x, wheel ? wheel->transform().Position().y : at.y, at.z});
  });
}

void Cart::Activate() {
  for (auto* body : object().GetAllInChildren<Body2D>(true)) body->SetType(BodyType::dynamic);
  if (!wheels.empty()) {
    // Both start at the first wheel so the loop has something to compare with. Wheels at x -3, 1
    // and 4 end with -3 as the back and 4 as the front.
    frontWheel = wheels.front();
    backWheel = wheels.front();
  }
  const float gravity = FlagOr(&FeatureConfiguration::wheelsGravity, 1.0f);
  for (auto& ref : wheels) {
    Piece* w = ref.Get();
    if (!w) continue;
    if (gravity != 1)
      if (auto* body = w->rb()) body->SetGravityScale(gravity);
    // A wheel without a fixed joint is attached to nothing, so it is broken off at once.
    if (w->object().GetAll<engine::physics::FixedJoint2D>().empty()) w->DeadlyHit();
    const float x = w->transform().Position().x;
    if (backWheel && x < backWheel->transform().Position().x) backWheel = ref;
    if (frontWheel && x > frontWheel->transform().Position().x) frontWheel = ref;
  }
  // Scaling comes before the fight can cost any hit points, because ApplyUpgrades takes the
  // current ones as the new base.
  if (isEnemy) ScaleEnemy();
  if (!isEnemy) ResetSmallCartQuest();
  object().SetActive(true);
  for (auto* set : SkinSets()) {
    for (auto& skinRef : set->skins) {
      auto* skin = skinRef.Get();
      if (!skin) continue;
      if (!skin->activeSelf()) {
        // Only the skin on show survives, so SetSkin can no longer bring back another after this.
        skin->Destroy();
        continue;
      }
      if (auto* owner = skin->GetInParent<Piece>()) {
        // The piece's mesh list is rebuilt from the surviving skin, so it keeps no refs to meshes
        // of destroyed ones.
        owner->meshes.clear();
        for (auto* m : skin->GetAllInChildren<engine::render::MeshRenderer>(true))
          owner->meshes.emplace_back(*m);
      }
    }
  }
  if (auto* s = seat.Get())
    if (auto* rider = s->object().Get<Rider>()) rider->OnGameStarted();
}

void Cart::ResetSmallCartQuest() {
  using QuestKind = core::save::Quest::Types;
  auto& fight = FightContext::Of(scene());
  // With a target of 8, a cart of 6 pieces reports 0, while one of 8 leaves the quest alone.
  if (fight.QuestTarget(QuestKind::drawMoreXballs) > static_cast<float>(pieces.size()))
    fight.ReportQuest(QuestKind::drawMoreXballs, 0, true);
}

// Kinematic bodies no longer answer to gravity or forces. Only the body types change back;
// scaling, wheel gravity and removed skins stay as Activate left them.
void Cart::Deactivate() {
  for (auto* body : object().GetAllInChildren<Body2D>()) body->SetType(BodyType::kinematic);
}

float Cart::GapMultiplier(float gap, float diffMultiplier) {
  // Mirrors gains and losses: with a multiplier of 1, a gap of 0.5 gives 1.5 and -0.5 gives 1 ÷
  // 1.5, about 0.67. A gap of 0 gives 1, and a negative gap never drives the result to 0 or below
  // while diffMultiplier is not negative.
  return gap > 0 ? gap * diffMultiplier + 1 : 1 / (1 - gap * diffMultiplier);
}

// Needs the save record's wins and upgrade levels, which the game scene hands over through the flags'
// owner; without a scaling rule registered the enemy stays as its template made it.
void Cart::ScaleEnemy() {
  auto& fight = FightContext::Of(scene());
  const float r = FlagOr(&FeatureConfiguration::RealUpgrades, 0.0f);
  if (!(r > 0) || !fight.upgradeGaps) return;
  const auto gaps = fight.upgradeGaps(r);  // {attack gap, armour gap}
  const float d = FlagOr(&FeatureConfiguration::DiffMultiplier, 1.0f);
  // At least 1, so that 1/m never exceeds m, as std::clamp requires. With m = 2 the multipliers
  // stay within 0.5 and 2: a gap of 3 gives 4, cut to 2.
  const float m = std::max(1.0f, FlagOr(&FeatureConfiguration::RealUpgradesMaxDiff, 2.0f));
  const float def = GapMultiplier(gaps.y, d), atk = GapMultiplier(gaps.x, d);
  engine::base::Log::Info(
      "Enemy upgraded with following multipliers (not clamped, clamp value is {}): DEF {}, ATK {}, diff atk "
      "{}, "
      "diff def {}",
      m, def, atk, gaps.x, gaps.y);
  ApplyUpgrades(std::clamp(def, 1 / m, m), std::clamp(atk, 1 / m, m));
}

// Multiplies in place, so each call adds to the last. Attack scales the damage of the weapons list
// only.
void Cart::ApplyUpgrades(float hpMult, float atkMult) {
  for (auto& ref : pieces)
    if (auto* p = ref.Get()) {
      p->hp *= hpMult;
      // Full health moves along with the hit points, so a scaled piece still counts as undamaged.
      p->baseHP = p->hp;
    }
  for (auto& ref : weapons)
    if (auto* w = ref.Get()) w->damage *= atkMult;
}

// Puts the piece in the general list only; wheels and weapons are lists of their own. The body
// stays kinematic so the piece holds its place until Activate.
void Cart::AddPiece(Piece& p, bool builtIn) {
  pieces.emplace_back(p);
  p.cart = engine::scene::Ref<Cart>(*this);
  if (auto* body = p.rb()) body->SetType(BodyType::kinematic);
  if (builtIn)
    if (auto* draw = scene().FindComponent<drawing::Draw>(true)) draw->builtinPieces.emplace_back(p);
}

void Cart::Update(float /*dt*/) {
  // While the player is still drawing, a wheel may lie far from the seat without breaking.
  if (FightContext::Of(scene()).State() == GameState::draw) return;
  auto* s = seat.Get();
  if (!s) return;
  const float limit = isBoss ? kBossWheelBreakDistance : kWheelBreakDistance;
  for (auto& ref : wheels) {
    Piece* w = ref.Get();
    if (w && w->alive && glm::distance(w->transform().Position(), s->transform().Position()) > limit)
      w->DeadlyHit();
  }
}

std::vector<SkinSet*> Cart::SkinSets() const { return object().GetAllInChildren<SkinSet>(true); }

void Cart::GenerateLook() {
  // If Value is uniform from 0 to 1, wheels share a new skin in 60% of cases and pieces in 50%. A
  // piece in both lists ends with the later choice, and the seat's own sets come last.
  if (Random::Game().Value() > 0.4f) ShareRandomSkin(wheels);
  if (Random::Game().Value() > 0.5f) ShareRandomSkin(pieces);
  auto* s = seat.Get();
  if (!s) return;
  for (auto* set : s->object().GetAllInChildren<SkinSet>(true)) {
    if (set->type == SkinType::flag) {
      // The header names the enemy's country, so the pole flies it too. The draws stay, so the
      // game's chance runs on as before.
      const float v = Random::Game().Value();
      if (v < 0.3f) {
        (void)Random::Game().Range(53, 66);
      } else if (v < 0.4f) {
        (void)RandomSkin(*set);
      }
      set->SetSkin(FlagSkin(flagID));
    } else if (set->type == SkinType::character) {
      if (Random::Game().Value() > 0.75f) set->SetSkin(RandomSkin(*set));
    } else if (set->type == SkinType::hat) {
      if (Random::Game().Value() > 0.4f) set->SetSkin(RandomSkin(*set));
    }
  }
}

void Cart::FlyOwnFlag() {
  auto* s = seat.Get();
  if (!s || FlagSkin(flagID) == 0) return;  // no country (a boss): the template's own flag stays
  for (auto* set : s->object().GetAllInChildren<SkinSet>(true))
    if (set->type == SkinType::flag) set->SetSkin(FlagSkin(flagID));
}

// Fills two parallel lists, where entry i of both describes the same skin set.
void Cart::SaveLookData(std::vector<int>& skinIndices, std::vector<SkinType>& skinTypes) const {
  skinIndices.clear();
  skinTypes.clear();
  for (auto* set : SkinSets()) {
    skinIndices.push_back(set->currIndex);
    skinTypes.push_back(set->type);
  }
}

// Matches by type, not by position, so a cart with other pieces can wear a saved look. The first
// entry of a type serves all sets of that type: hat 2, flag 5, hat 7 puts skin 2 on each hat.
// Types absent from the data keep their skin, and surplus entries in the longer list are ignored.
void Cart::ApplyLookData(const std::vector<int>& skinIndices, const std::vector<SkinType>& skinTypes) {
  for (auto* set : SkinSets()) {
    for (size_t i = 0; i < skinTypes.size() && i < skinIndices.size(); ++i) {
      if (skinTypes[i] != set->type) continue;
      set->SetSkin(skinIndices[i]);
      break;
    }
  }
}

}  // namespace battle::carts

/*
 * Kills the enemy's rider with the player's weapon and checks what becomes of the body, with
 * ragdolls switched on or off. Build sets the flag and places two carts, KillEnemy hands the
 * enemy's Rider a handmade contact, and Ragdoll and Character then find the copy and the original
 * it replaces. The flag goes first because a rider built with it off carries no
 * NewRagdollActivator. LastActivatedHead is static and outlives a test, so a test that needs it
 * empty must clear it.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "battle/carts/Rider.h"
#include "battle/weapons/EmojiBubble.h"
#include "battle/weapons/NewRagdollActivator.h"
#include "battle/weapons/RagdollActivator.h"
#include "battle/weapons/RagdollActivatorDebugger.h"
#include "battle/weapons/Weapon.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/FixedJoint3D.h"
#include "engine/ui/Rect.h"
#include "support/FlagScope.h"
#include "support/LogCapture.h"

namespace battle::weapons {
namespace {

using engine::scene::Object;

class RagdollTest : public BattleFixture {
 protected:
  void Build(bool ragdolls) {
    flags.Set<core::config::FightConfig>([ragdolls](auto& c) { c.ragdollEnabled = ragdolls; });
    player = &Blueprint(1, {0, 0});
    enemy = &Blueprint(1, {6, 0}, true);
    fight().winFight = [] {};
    Run(0.05f);
  }
  // Calls the contact handler directly, so the carts can stay 6 units apart and the physics need
  // not bring them together. The contact names the player's first weapon as the other collider and
  // that weapon's position as the point of impact. It may be called again on a rider already dead.
  void KillEnemy() {
    engine::physics::Contact2D c;
    c.other = player->weapons[0]->object().Get<engine::physics::Collider2D>();
    c.points = {glm::vec2(player->weapons[0]->object().transform.Position())};
    enemy->seat->object().Get<carts::Rider>()->OnContactEnter2D(c);
  }
  // The copy made at the scene's root (the template stays in its inactive holder).
  Object* Ragdoll() {
    // Looks at root objects alone and returns null when no active copy is there, which the test
    // with the feature off relies on.
    for (auto& root : scene().roots())
      if (root->name == "RiderRagdoll" && root->activeSelf()) return root.get();
    return nullptr;
  }
  // Finds the character even after it has been hidden, so tests can ask for its active state after
  // the kill. The result is dereferenced unchecked: the seat must have a "Rider" below it.
  Object& Character(carts::Cart& cart) { return *cart.seat->object().FindDeep("Rider"); }

  support::FlagScope flags;
  carts::Cart* player = nullptr;
  carts::Cart* enemy = nullptr;
};

TEST_F(RagdollTest, AKillingWeaponHangsTheRidersRagdollFromItsTipWithTheHat) {
  Build(true);
  state = carts::GameState::play;
  // The character and its hat are looked up before the kill, because the hat then leaves the
  // character and a search below it would miss it.
  Object& character = Character(*enemy);
  Object* hat = character.FindDeep("Hat");
  ASSERT_NE(hat, nullptr);
  KillEnemy();
  Object* ragdoll = Ragdoll();
  ASSERT_NE(ragdoll, nullptr);
  EXPECT_FALSE(character.activeSelf());
  Object* spine = NewRagdollActivator::FindDeepChild(*ragdoll, NewRagdollActivator::kSpine);
  Object* head = NewRagdollActivator::FindDeepChild(*ragdoll, NewRagdollActivator::kHead);
  ASSERT_TRUE(spine && head);
  // The same hat object must now hang below the ragdoll's head: it is moved, not copied.
  EXPECT_EQ(hat->parent(), head);
  EXPECT_EQ(NewRagdollActivator::LastActivatedHead.Get(), head);
  // The chain runs from the spine's joint to the body of a StickPoint object, whose parent is the
  // weapon's own stick point. That is what makes the corpse follow the weapon.
  auto* joint = spine->Get<engine::physics::FixedJoint3D>();
  ASSERT_NE(joint, nullptr);
  Object& point = joint->connectedBody->object();
  EXPECT_EQ(point.name, "StickPoint");
  EXPECT_EQ(point.parent(), player->weapons[0]->object().Get<Weapon>()->stickPoint.Get());

  // The torso stays on the point while the weapon moves; the limbs swing but stay on.
  const glm::vec3 headFromSpine = head->transform.Position() - spine->transform.Position();
  Run(1.5f);
  EXPECT_TRUE(joint->Connected());
  EXPECT_LT(glm::distance(spine->transform.Position(), point.transform.Position()), 0.6f);
  // Lengths are compared rather than vectors, because the body may turn as it hangs while the neck
  // must not stretch.
  EXPECT_NEAR(glm::length(head->transform.Position() - spine->transform.Position()),
              glm::length(headFromSpine), 0.08f);
  for (const char* limb : {"basic_rig LeftArm", "basic_rig RightUpLeg"})
    EXPECT_LT(glm::distance(ragdoll->FindDeep(limb)->transform.Position(), spine->transform.Position()), 0.8f)
        << limb;
}

TEST_F(RagdollTest, ADeadRiderIsKilledOnceWhileTheFightStaysInPlay) {
  // Between the enemies of a battle sequence the fight stays in play and the weapon keeps touching the
  // body for two seconds.
  Build(true);
  state = carts::GameState::play;
  int kills = 0, spikes = 0;
  // Deaths by wall go to spikes and those of every other type to kills, so the two totals can be
  // checked apart.
  fight().enemyKilled = [&kills, &spikes](carts::GameoverType how) {
    ++(how == carts::GameoverType::walls ? spikes : kills);
  };
  auto points = [this] {
    int n = 0;
    for (auto& root : scene().roots()) root->Walk([&n](Object& o) { n += o.name == "StickPoint"; });
    return n;
  };
  // Counted before the kill, so that StickPoint objects already in the scene are not taken for one
  // made by the ragdoll.
  const int weaponTips = points();
  support::LogCapture log;
  KillEnemy();
  // Each round strikes the dead rider by weapon, wall and rocket. Five rounds over 1.5 seconds
  // must give 5 spikes, 0 kills and still a single new StickPoint.
  for (int i = 0; i < 5; ++i) {
    Run(0.3f);
    fight().decided = false;  // the next enemy's fight has begun
    KillEnemy();
    enemy->seat->object().Get<carts::Rider>()->DiyByWall();
    enemy->seat->object().Get<carts::Rider>()->DieByRocket();
  }
  EXPECT_EQ(kills, 0) << "no ground or drowning kill reported for the dead";
  EXPECT_EQ(spikes, 5) << "a wall reaching the body counts for the spikes all the same";
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_EQ(points(), weaponTips + 1) << "one point to hang the ragdoll from";
}

TEST_F(RagdollTest, WithoutTheFeatureTheRiderIsImpaledAsBefore) {
  Build(false);
  state = carts::GameState::play;
  EXPECT_EQ(enemy->seat->object().GetInChildren<NewRagdollActivator>(), nullptr);
  KillEnemy();
  EXPECT_EQ(Ragdoll(), nullptr);
  EXPECT_TRUE(Character(*enemy).activeSelf());
}

TEST_F(RagdollTest, AnImposterWithoutTheCharacterLeavesTheRiderHiddenAndSaysWhich) {
  Build(true);
  auto* activator = enemy->seat->object().GetInChildren<NewRagdollActivator>();
  ASSERT_NE(activator, nullptr);
  // An inactive root with a "Robot" child and no "Rider" stands in as the template, so the search
  // for the character inside the copy has to fail.
  Object& wrong = scene().Create("WrongImposter");
  wrong.SetActive(false);
  wrong.CreateChild("Robot");
  activator->imposterPrefab = engine::scene::Ref<Object>(&wrong);
  support::LogCapture log;
  // A null point must be refused before anything changes: the character is still visible
  // afterwards.
  activator->ActivateNewRagdoll(nullptr);
  EXPECT_TRUE(log.Contains("[NewRagdollActivator] StickPoint is null."));
  EXPECT_TRUE(Character(*enemy).activeSelf());
  Object& point = scene().Create("Point");
  activator->ActivateNewRagdoll(&point);
  EXPECT_TRUE(log.Contains("Active character in imposter not found with name: Rider"));
  EXPECT_FALSE(Character(*enemy).activeSelf());
  int copies = 0;
  // The template is itself a root of this name, but an inactive one, so the activeSelf test leaves
  // it out and the sum is 1 for the copy.
  for (auto& root : scene().roots()) copies += root->name == "WrongImposter" && root->activeSelf();
  EXPECT_EQ(copies, 1);
}

TEST_F(RagdollTest, TheWinBubbleSitsSmallerOnTheLastRagdollsHead) {
  Build(true);
  auto& o = scene().Create("Bubble");
  o.Add<engine::ui::Rect>().size = {200, 200};
  // Inactive while the bubble is added, so that it first wakes at SetActive(true), when the state
  // is already win.
  o.SetActive(false);
  auto& bubble = o.Add<EmojiBubble>();
  state = carts::GameState::win;
  // Drops a head left by an earlier test. With none set, the bubble must fall back to the enemy's
  // seat.
  NewRagdollActivator::LastActivatedHead = {};
  o.SetActive(true);
  EXPECT_EQ(bubble.parent.Get(), &enemy->seat->object());
  state = carts::GameState::play;
  KillEnemy();
  state = carts::GameState::win;
  bubble.LateUpdate(0);  // a ragdoll made after the bubble appeared takes it over
  EXPECT_EQ(bubble.parent.Get(), NewRagdollActivator::LastActivatedHead.Get());
  EXPECT_NEAR(o.Get<engine::ui::Rect>()->size.x, 200 * EmojiBubble::kHeadScale, 1e-3f);
}

TEST_F(RagdollTest, TheTestersToolLoosensEveryRiderOnce) {
  Build(true);
  Object& tool = scene().Create("Tool");
  auto& debugger = tool.Add<RagdollActivatorDebugger>();
  const float before = Character(*enemy).transform.Position().y;
  EXPECT_EQ(debugger.Activate(), 2);
  // Both riders were loosened by the first call, so the second finds nothing left to do and
  // returns 0.
  EXPECT_EQ(debugger.Activate(), 0);
  Run(1);
  for (carts::Cart* cart : {player, enemy})
    EXPECT_EQ(Character(*cart).Get<engine::physics::Body3D>()->Type(), engine::physics::BodyType::dynamic);
  EXPECT_LT(Character(*enemy).transform.Position().y, before - 1);  // fallen off its seat
}

}  // namespace
}  // namespace battle::weapons

/*
 * Covers what happens to a cart between being built and fighting: weapon size and boost, upgrades,
 * loose wheels and the look it wears. Carts come from numbered blueprints as player or enemy, and
 * many rules differ between the two. Most tests run a few frames before they look at a cart, so
 * that its pieces have started. Looks are read back through the cart's skin sets, which hold an
 * index for each kind of skin.
 */
#include "battle/carts/Cart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleFixture.h"
#include "battle/carts/CartLook.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinLook.h"
#include "core/config/FeatureManager.h"
#include "core/config/RemoteConfigsLoader.h"
#include "engine/render/MeshRenderer.h"

namespace battle::carts {
namespace {

class CartTest : public BattleFixture {};

TEST_F(CartTest, TheWeaponSizeMultiplierAppliesOnceToThePlayersWeaponsOnly) {
  core::config::FeatureManager flags;
  core::config::FightConfig sized;
  sized.weaponSizeMult = 1.5f;
  // The settings are shared by the whole process, so the test puts the defaults back at its end.
  // It uses only EXPECT checks, which do not leave the test early, so that line is reached after a
  // failed check too.
  core::config::RemoteConfigsLoader::Replace(std::make_shared<const core::config::FightConfig>(sized));
  Cart& player = Blueprint(1, {0, 0});
  for (int i = 0; i < 3; ++i) Blueprint(2, {8.0f + 6 * i, 0}, true);
  Run(0.1f);
  // An explicit call on top of the frames already run must not multiply again: the scale is 3.2 *
  // 1.5 = 4.8, where a second turn would give 7.2.
  player.ApplyWeaponSize();
  EXPECT_FLOAT_EQ(player.weapons[0]->transform().localScale.x, 3.2f * 1.5f);
  EXPECT_FLOAT_EQ(fight().enemy->weapons[0]->transform().localScale.x, 3.0f);
  core::config::RemoteConfigsLoader::ResetToDefaults();
}

TEST_F(CartTest, OnlyThePlayersWeaponsWearTheGoldenLook) {
  Cart& player = Blueprint(12, {0, 0});
  Cart& enemy = Blueprint(12, {8, 0}, true);
  Run(0.05f);
  const auto colour = [](const Piece& w) {
    return w.body->Get<engine::render::MeshRenderer>()->material.color;
  };
  // An ASSERT, because the checks below loop over the weapons and would prove nothing for an empty
  // list.
  ASSERT_EQ(player.weapons.size(), 2u);
  for (auto& w : player.weapons) EXPECT_EQ(colour(*w), CartLook::Golden().color);
  for (auto& w : enemy.weapons)
    EXPECT_EQ(colour(*w), glm::vec4(1)) << "an enemy's weapons keep their colours";
}

TEST_F(CartTest, TheWeaponBoostGrowsEachWeaponInTurn) {
  Cart& player = Blueprint(12, {0, 0});
  ASSERT_EQ(player.weapons.size(), 2u);
  const glm::vec3 first = player.weapons[0]->transform().localScale;
  const glm::vec3 second = player.weapons[1]->transform().localScale;
  player.ApplyBoostedWeapon();
  // Still inside the wait of 0.2 s, so the scale has to be exactly the old one.
  Run(0.15f);
  EXPECT_EQ(player.weapons[0]->transform().localScale, first) << "nothing grows before 0.2 s";
  // In all 1.15 s have passed, just beyond the 1.1 s the first weapon needs.
  Run(1.0f);  // 0.2 s of wait and 0.9 s of growth
  EXPECT_NEAR(glm::distance(player.weapons[0]->transform().localScale, first + glm::vec3(Cart::kBoostGrowth)),
              0, 1e-4f);
  EXPECT_GT(glm::distance(player.weapons[1]->transform().localScale, second + glm::vec3(Cart::kBoostGrowth)),
            0.01f)
      << "the second is still growing";
  // At 1.65 s the second weapon is at its full size too. Had it waited for the first to end at 1.1
  // s and then taken 0.9 s, it would still be short of it, so the two growths overlap.
  Run(0.5f);
  EXPECT_NEAR(
      glm::distance(player.weapons[1]->transform().localScale, second + glm::vec3(Cart::kBoostGrowth)), 0,
      1e-4f);
}

TEST_F(CartTest, EnemyUpgradeGapsBecomeMultipliers) {
  struct Case {
    float gap, diff, mult;
  };
  // A gap of zero or more gives 1 + gap * diff, so 3 and 1 make 4, and 2 and 0.5 make 2. A
  // negative gap gives the inverse: -2 and 1 make 1 / (1 + 2) = 1/3, so the result stays above
  // zero.
  for (Case c : {Case{0, 1, 1}, Case{3, 1, 4}, Case{-2, 1, 1.0f / 3}, Case{2, 0.5f, 2}}) {
    EXPECT_FLOAT_EQ(Cart::GapMultiplier(c.gap, c.diff), c.mult) << c.gap;
  }
  Cart& enemy = Blueprint(1, {0, 0}, true);
  Run(0.05f);
  enemy.ApplyUpgrades(0.5f, 2);
  EXPECT_FLOAT_EQ(enemy.seat->hp, 50);
  EXPECT_FLOAT_EQ(enemy.weapons[0]->damage, 60);
  EXPECT_FLOAT_EQ(enemy.wheels[0]->damage, 1);
}

TEST_F(CartTest, UnjoinedWheelsFallOffAtActivationAndFarWheelsBreakInTheFight) {
  Cart& cart = Blueprint(1, {0, 0});
  Run(0.05f);
  // Only the second wheel is joined, so activation has to break the first and spare the second.
  cart.wheels[1]->Join(*cart.seat);
  cart.Activate();
  EXPECT_FALSE(cart.wheels[0]->alive);
  EXPECT_TRUE(cart.wheels[1]->alive);
  // A wheel that fell off is still known as the back wheel: the two are told apart by where they
  // stood, not by whether they survived.
  EXPECT_EQ(cart.backWheel.Get(), cart.wheels[0].Get());
  EXPECT_EQ(cart.frontWheel.Get(), cart.wheels[1].Get());

  Cart& far = Blueprint(1, {20, 0});
  Run(0.05f);
  far.wheels[0]->transform().SetPosition({20, -10.4f, 0});
  state = GameState::draw;
  Run(0.05f);
  EXPECT_TRUE(far.wheels[0]->alive);  // not while drawing
  state = GameState::play;
  // Moved there again because frames have run since the first move, and the wheel may no longer be
  // where it was put.
  far.wheels[0]->transform().SetPosition({20, -10.4f, 0});
  Run(0.02f);
  EXPECT_FALSE(far.wheels[0]->alive);
}

// The seat's flag is the country the fight header shows for the enemy's flagID, whatever the rest of
// the random look draws; an unknown flagID flies the game's own flag in a random look, and leaves a
// kept look's flag alone.
TEST_F(CartTest, AnEnemyFliesTheFlagOfItsOwnCountry) {
  const struct {
    int flagID;
    // The index of the flag skin. The last two cases are unknown countries and expect 0, a value
    // that no known country here has.
    int skin;
  } cases[] = {{0, 50}, {1, 8}, {2, 17}, {3, 11}, {4, 43}, {5, 18}, {7, 0}, {-1, 0}};
  auto flagOf = [](const Cart& cart) {
    for (auto* set : cart.SkinSets())
      if (set->type == SkinType::flag) return set->currIndex;
    // A value no case expects, so a cart without a flag skin fails the comparison.
    return -100;
  };
  float x = 0;
  for (const auto& c : cases) {
    // The rest of the look is random, so several draws make it likelier that a flag picked by
    // chance would show up.
    for (int draw = 0; draw < 6; ++draw) {
      Cart& cart = Blueprint(1, {x += 8, 0}, true);
      cart.flagID = c.flagID;
      cart.GenerateLook();
      EXPECT_EQ(flagOf(cart), c.skin) << c.flagID;
    }
    Cart& saved = Blueprint(1, {x += 8, 0}, true);
    saved.flagID = c.flagID;
    saved.ApplyLookData({60}, {SkinType::flag});  // a look kept from before
    saved.FlyOwnFlag();
    // Here 0 marks an unknown country, for which the kept flag 60 has to survive; a known country
    // replaces it.
    EXPECT_EQ(flagOf(saved), c.skin == 0 ? 60 : c.skin) << c.flagID;
  }
}

TEST_F(CartTest, ALookIsRecordedAndRestoredByKind) {
  Cart& a = Blueprint(1, {0, 0}, true);
  a.GenerateLook();
  std::vector<int> indices;
  std::vector<SkinType> types;
  // The two lists run in parallel: the index at a place belongs to the kind at the same place.
  a.SaveLookData(indices, types);
  ASSERT_EQ(indices.size(), 5u);  // the rider's character, hat and flag, and two wheels
  EXPECT_EQ(std::count(types.begin(), types.end(), SkinType::wheel), 2);
  EXPECT_EQ(std::count(types.begin(), types.end(), SkinType::flag), 1);
  Cart& b = Blueprint(1, {8, 0}, true);
  // The single entry is matched by its kind and not by its place in the list, so only the hat
  // changes and the other sets stay at 0.
  b.ApplyLookData({3}, {SkinType::hat});
  for (auto* set : b.SkinSets()) {
    EXPECT_EQ(set->currIndex, set->type == SkinType::hat ? 3 : 0) << static_cast<int>(set->type);
    ASSERT_TRUE(set->renderer);
    EXPECT_EQ(set->renderer->mesh, SkinLook::Of(set->type, set->currIndex, true));  // the look is worn
  }
}

}  // namespace
}  // namespace battle::carts

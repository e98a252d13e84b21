/*
 * Checks how met weapons are recorded in the save: how Mark changes the list, that the indices fit
 * the statistics' total, and that building carts leads to the right marks. The first two parts
 * need no scene; the last starts a game, builds two carts and reads the record after one frame.
 * Weapon kinds and part types share one range of indices, so a new one must not reuse a number.
 */
#include "battle/weapons/WeaponUnlockTracker.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "battle/carts/Cart.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/Piece.h"
#include "battle/weapons/PartBehaviours.h"
#include "core/controller/ControllerFixture.h"
#include "core/save/SaveGame.h"
#include "meta/inventory/CartPart.h"
#include "progression/panels/PlayerStats.h"

namespace battle::weapons {
namespace {

using Met = std::optional<std::vector<bool>>;
using meta::inventory::CartPart;
using meta::inventory::CartPartType;

TEST(WeaponUnlockTracker, MarkGrowsTheListToTheIndexAndSetsOnlyThatEntry) {
  struct Case {
    const char* what;
    // A missing list and an empty one are different values here. The negative index must leave a
    // missing list missing, not turn it into an empty one.
    Met before;
    int index;
    Met after;
  };
  const Case cases[] = {
      {"missing list", std::nullopt, 5, std::vector<bool>{false, false, false, false, false, true}},
      {"empty list, index 0", std::vector<bool>{}, 0, std::vector<bool>{true}},
      {"short list", std::vector<bool>{true}, 2, std::vector<bool>{true, false, true}},
      {"longer list keeps its tail", std::vector<bool>{false, false, true}, 0,
       std::vector<bool>{true, false, true}},
      {"already true", std::vector<bool>{false, true}, 1, std::vector<bool>{false, true}},
      {"negative index", std::nullopt, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::save::SaveGame record;
    record.unlockedWeapons = c.before;
    WeaponUnlockTracker::Mark(record, c.index);
    EXPECT_EQ(record.unlockedWeapons, c.after);
  }
}

// The statistics divide by the number of kinds: every kind needs its own index below it, and every index
// belongs to a kind, or the figure can never reach its total.
TEST(WeaponUnlockTracker, EveryWeaponKindHasItsOwnIndexBelowTheStatisticsTotal) {
  EXPECT_EQ(progression::panels::PlayerStats::kTotalUnlockableWeapons, WeaponUnlockTracker::kKinds);
  // Shared by the weapon kinds and the part types below, so a clash between the two groups is
  // caught as well as one within a group.
  std::set<int> used;
  auto take = [&used](int index) {
    EXPECT_GE(index, 0);
    EXPECT_LT(index, WeaponUnlockTracker::kKinds);
    EXPECT_TRUE(used.insert(index).second) << "index " << index << " twice";
  };
  for (auto kind : {carts::WeaponKind::sword, carts::WeaponKind::axe, carts::WeaponKind::spear,
                    carts::WeaponKind::hammer, carts::WeaponKind::shield})
    take(WeaponUnlockTracker::IndexOf(kind));
  EXPECT_EQ(WeaponUnlockTracker::IndexOf(carts::WeaponKind::none), -1);
  // Blades are counted by their weapon kind, so the part type of blades has no index of its own.
  for (int t = 0; t <= static_cast<int>(CartPartType::Wheel); ++t) {
    // The walk ends at Wheel, so a part type with a higher value would not be checked.
    const auto type = static_cast<CartPartType>(t);
    SCOPED_TRACE(meta::inventory::NameOf(type));
    if (CartPart::IsWeapon(type) && type != CartPartType::Meelee)
      take(WeaponUnlockTracker::IndexOf(type));
    else
      EXPECT_EQ(WeaponUnlockTracker::IndexOf(type), -1);
  }
  // The indices are distinct and lie from 0 to kKinds - 1, so having kKinds of them proves that
  // there is no gap.
  EXPECT_EQ(used.size(), static_cast<size_t>(WeaponUnlockTracker::kKinds));
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F to share a suite name.
class WeaponUnlockTrackerScene : public core::controller::testing::ControllerFixture {};

TEST_F(WeaponUnlockTrackerScene, TheWeaponsOfBothCartsAreMarkedInTheRecordAtTheirFirstFrame) {
  StartGame();
  ASSERT_FALSE(gc->data().unlockedWeapons);
  auto& scene = gc->scene();
  // Blueprint 1 carries a sword, the enemy a hammer; a cannon is placed on the player's cart.
  auto& player = carts::CartBuilder::Build(scene, carts::CartTemplate::Load("Prefabs/Blueprints/Cart 1"),
                                           {.withDriver = false});
  carts::CartBuilder::Build(scene, carts::CartTemplate::Load("Prefabs/Enemies/EnemyCart_3"),
                            {.position = {10, 0}, .enemy = true, .withDriver = false});
  PartBehaviours::Attach(*player.pieces.back().Get(), CartPartType::Cannon, false);
  EXPECT_FALSE(gc->data().unlockedWeapons);  // nothing before the first frame
  Frames(1);
  const int met[] = {WeaponUnlockTracker::IndexOf(carts::WeaponKind::sword),
                     WeaponUnlockTracker::IndexOf(carts::WeaponKind::hammer),
                     WeaponUnlockTracker::IndexOf(CartPartType::Cannon)};
  // The list must end at the highest index met: indices 0, 3 and 5 would give six entries, with 1,
  // 2 and 4 false. A longer list, or an extra mark, fails the comparison.
  std::vector<bool> want(static_cast<size_t>(*std::max_element(std::begin(met), std::end(met))) + 1);
  for (int index : met) want[static_cast<size_t>(index)] = true;
  EXPECT_EQ(gc->data().unlockedWeapons, want);
}

}  // namespace
}  // namespace battle::weapons

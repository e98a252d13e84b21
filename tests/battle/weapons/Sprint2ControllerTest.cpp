/*
 * Starts a fight through the weapon boost and checks the state, the quest progress and the
 * analytics event that names how the boost was paid. Boost binds the controller to the game, calls
 * StartFightWithRV and runs 60 frames of 0.1 seconds before the tests read the results.
 */
#include "battle/weapons/Sprint2Controller.h"

#include <algorithm>

#include "battle/carts/FightContext.h"
#include "core/controller/ControllerFixture.h"

namespace battle::weapons {
namespace {

class Sprint2ControllerTest : public core::controller::testing::ControllerFixture {
 protected:
  // The boost as the scene binds it, once its control has been paid.
  void Boost(bool paidWithSkipit) {
    StartGame();
    auto& boost = gc->object().Add<Sprint2Controller>();
    boost.startWeaponBoost = [this] { gc->StartWeaponBoost(); };
    // Amounts are summed rather than calls counted, so the expected 1 would also expose a single
    // report with a wrong amount.
    carts::FightContext::Of(gc->scene()).quest = [this](core::save::Quest::Types type, float amount, bool) {
      if (type == core::save::Quest::Types::boostXweapons) boosts += amount;
    };
    boost.StartFightWithRV(paidWithSkipit);
    Frames(60, 0.1f);
  }
  size_t Count(const std::string& event) const {
    // Kept in a local so that begin and end belong to the same container.
    auto e = Events();
    return static_cast<size_t>(std::count(e.begin(), e.end(), event));
  }
  float boosts = 0;
};

TEST_F(Sprint2ControllerTest, TheBoostStartsTheFightAndNamesTheVideoItWasPaidWith) {
  Boost(false);
  EXPECT_TRUE(gc->isBoostMode);
  EXPECT_EQ(gc->State(), core::controller::States::play);
  EXPECT_EQ(Count("WeaponBoostRVWatched"), 1u);
  EXPECT_EQ(Count("WeaponBoostSkipit"), 0u);
  EXPECT_EQ(boosts, 1);
}

TEST_F(Sprint2ControllerTest, TheLastSkipitSpentOnTheBoostIsReportedAsASkipit) {
  Boost(true);  // the record holds no skip-it once the boost's one is spent
  EXPECT_EQ(Count("WeaponBoostSkipit"), 1u);
  EXPECT_EQ(Count("WeaponBoostRVWatched"), 0u);
}

}  // namespace
}  // namespace battle::weapons

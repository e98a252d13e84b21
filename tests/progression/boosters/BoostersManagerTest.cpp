/*
 * Checks that boosters expire by the clock, that one paid for with a video is granted only when
 * the payment callback runs, and that of two running xp boosters only the longer one writes its
 * countdown. Each test gets a BoostersManager in an empty scene, wired by hand to a save record
 * and a save counter, with virtual time that the test moves itself.
 */
#include "progression/boosters/BoostersManager.h"

#include <gtest/gtest.h>

#include "core/save/SaveGame.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace progression::boosters {
namespace {

using engine::scene::Engine;
using engine::time::Clock;
using engine::time::DateTime;

class BoostersManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::SetVirtual(DateTime::FromCivil(2026, 5, 1, 9));
    Engine::Get().Reset();
    Engine::Get().RegisterScene("B", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("B");
    boosters = &Engine::Get().Active().Create("Boosters").Add<BoostersManager>();
    boosters->record = &record;
    boosters->boosters = BoostersManager::DefaultBoosters();
    boosters->save = [this] { ++saves; };
  }
  void TearDown() override {
    Engine::Get().Reset();
    // Clock and Engine are shared by the whole process, so both are put back for the tests that
    // follow.
    Clock::UseReal();
  }
  core::save::SaveGame record;
  BoostersManager* boosters = nullptr;
  int saves = 0;
};

TEST_F(BoostersManagerTest, ABoosterRunsItsDurationWhetherOrNotTheGameRuns) {
  boosters->ActivateBooster(BoosterTypes::xp2x15min);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(boosters->IsBoosterActive(BoostersManager::kXp));
  // No frame runs here. The clock alone moves 5 minutes past the booster's 15, so expiry has to
  // come from comparing times and not from a countdown kept by frames.
  Clock::Advance(20 * 60);  // closed after 10 minutes, back 10 minutes later
  EXPECT_FALSE(boosters->IsBoosterActive(BoostersManager::kXp));
  EXPECT_FALSE(boosters->IsBoosterActive({BoosterTypes::none}));
}

TEST_F(BoostersManagerTest, TheBoosterIsGrantedOnlyOncePaid) {
  std::function<void()> pay;
  std::string id;
  // Keeps the payment callback instead of calling it, so the state before payment can be checked.
  boosters->buyWithRV = [&](std::function<void()> ok, const std::string& rewardId) {
    pay = std::move(ok);
    id = rewardId;
  };
  int received = 0;
  boosters->BuyBoosterRV(BoosterTypes::xp2x15min, [&] { ++received; });
  EXPECT_EQ(id, "booster_xp2x15min_rv");
  EXPECT_FALSE(boosters->IsBoosterActive(BoostersManager::kXp));  // a refused video grants nothing
  EXPECT_EQ(received, 0);
  ASSERT_TRUE(pay);
  pay();
  EXPECT_TRUE(boosters->IsBoosterActive(BoostersManager::kXp));
  EXPECT_EQ(received, 1);
}

TEST_F(BoostersManagerTest, WhileBothRunOnlyTheLongerCountdownMoves) {
  auto label = [&](const char* name) {
    auto& l = Engine::Get().Active().Create(name).Add<engine::ui::Label>();
    // A known text tells a label that was never written from one the manager has updated.
    l.text = "idle";
    return engine::scene::Ref<engine::ui::Label>(&l);
  };
  boosters->GetBoosterData(BoosterTypes::xp2x15min)->timers.push_back(label("Short"));
  boosters->GetBoosterData(BoosterTypes::xp2x30min)->timers.push_back(label("Long"));
  boosters->ActivateBooster(BoosterTypes::xp2x15min);
  boosters->ActivateBooster(BoosterTypes::xp2x30min);
  Engine::Get().Frame(0.05f);
  // Both boosters are active, yet the shorter one's label is untouched.
  EXPECT_EQ(boosters->GetBoosterData(BoosterTypes::xp2x15min)->timers[0]->text, "idle");
  EXPECT_EQ(boosters->GetBoosterData(BoosterTypes::xp2x30min)->timers[0]->text, "30:00");
}

}  // namespace
}  // namespace progression::boosters

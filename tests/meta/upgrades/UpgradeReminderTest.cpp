/*
 * Tests the upgrade reminder on two levels. ReminderDue is a plain decision on a struct of facts
 * and is tried with a table, while UpgradeService runs in a live engine scene with a save record,
 * a tutorial lesson and a marker object. The fixture owns the record; the scene owns the
 * components, so the raw pointers to them hold only between SetUp and TearDown. A test first
 * changes the record or the lesson, then calls the service or the tutorial, and reads the outcome
 * from the marker's active state and the stamp in the record.
 */
#include <gtest/gtest.h>

#include "core/save/SaveGame.h"
#include "core/ui/Tutorial.h"
#include "engine/scene/Engine.h"
#include "meta/upgrades/UpgradeReminder.h"
#include "meta/upgrades/UpgradeService.h"

using namespace meta::upgrades;
using engine::scene::Engine;

namespace {

TEST(UpgradeReminderTest, DueOnlyAfterTheFirstUpgradeWithTheGapAndTheCoins) {
  // Each number sits exactly on its limit: 5 - 4 = 1 round against a gap of 1, and 100 coins
  // against a price of 100. One step the wrong way in either turns the answer.
  const ReminderFacts due{.firstUpgradeDone = true,
                          .gamesPlayed = 5,
                          .lastGameUpgradeOpened = 4,
                          .gamesBetweenReminders = 1,
                          .coins = 100,
                          .cheapestPrice = 100};
  struct Case {
    const char* what;
    ReminderFacts facts;
    bool shown;
  };
  // `due` is captured by value and copied again per call, so a change made for one case cannot
  // reach the next.
  auto with = [due](auto change) {
    ReminderFacts f = due;
    change(f);
    return f;
  };
  // The gap is games played minus the stamp: with a gap of 3, 5 - 3 = 2 is too few and 5 - 2 = 3
  // is enough. A stamp of 7 gives -2, which is not due, and a gap of 0 accepts 5 - 5 = 0.
  const std::vector<Case> cases{
      {"all hold, coins exactly the price", due, true},
      {"first upgrade not bought", with([](auto& f) { f.firstUpgradeDone = false; }), false},
      {"garage seen this round", with([](auto& f) { f.lastGameUpgradeOpened = 5; }), false},
      {"one coin short", with([](auto& f) { f.coins = 99; }), false},
      {"a stamp ahead of the count", with([](auto& f) { f.lastGameUpgradeOpened = 7; }), false},
      {"three rounds apart, two passed",
       with([](auto& f) { f.gamesBetweenReminders = 3, f.lastGameUpgradeOpened = 3; }), false},
      {"three rounds apart, three passed",
       with([](auto& f) { f.gamesBetweenReminders = 3, f.lastGameUpgradeOpened = 2; }), true},
      {"every round with a gap of 0",
       with([](auto& f) { f.gamesBetweenReminders = 0, f.lastGameUpgradeOpened = 5; }), true},
  };
  for (const auto& c : cases) EXPECT_EQ(ReminderDue(c.facts), c.shown) << c.what;
}

// The service over a real record and lesson: the showing stamps the game count, so the marker shows once
// per round at most; the first-upgrade hand hides it and counts as a look at the garage.
class UpgradeServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Garage", [this](engine::scene::Scene& s) {
      tutorial = &s.Create("Tutorial").Add<core::ui::Tutorial>();
      marker = &s.Create("Reminder");
      tutorial->lessons.push_back({.lessonID = UpgradeService::kFirstUpgradeLesson, .objects = {}});
      service = &s.Create("Upgrades").Add<UpgradeService>();
      service->record = &record;
      service->reminder = engine::scene::Ref<engine::scene::Object>(marker);
      service->tutorial = engine::scene::Ref<core::ui::Tutorial>(tutorial);
      // Read through a callback, so a test can change record.Coins later and the next decision
      // sees the new balance.
      service->coins = [this] { return record.Coins; };
    });
    Engine::Get().LoadScene("Garage");
    Engine::Get().Frame(0.05f);
    // Set after the scene has loaded and run a frame; until then the record holds its defaults.
    // Two rounds since the last look and 150 coins leave the lesson as the condition still to be
    // met.
    record.gamesPlayed = 6;
    record.lastGameUpgradeOpened = 4;
    record.Coins = 150;  // armour and attack cost 100 at level 1
    record.upgrades = {1, 2, 1, 1};
  }
  // The service in the scene points at the fixture's record, so the scene goes before the record
  // does.
  void TearDown() override { Engine::Get().Reset(); }

  core::save::SaveGame record;
  core::ui::Tutorial* tutorial = nullptr;
  engine::scene::Object* marker = nullptr;
  UpgradeService* service = nullptr;
};

TEST_F(UpgradeServiceTest, TheMarkerShowsOncePerRoundAndStampsTheRound) {
  tutorial->lessonsData[UpgradeService::kFirstUpgradeLesson] = 2;
  service->Init();
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(record.lastGameUpgradeOpened, 6);
  service->Init();  // a second start-up call of the same scene decides nothing again
  EXPECT_TRUE(marker->activeSelf());
  // A direct call does decide again: the stamp is now 6, so 6 - 6 = 0 rounds have passed and the
  // marker goes off.
  service->ShowUpgradeReminder();
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(UpgradeServiceTest, WithoutTheFirstUpgradeOrTheCoinsTheMarkerStaysHidden) {
  // Switched on beforehand, so the check proves that Init hides the marker and not merely that it
  // leaves it alone.
  marker->SetActive(true);
  service->Init();
  EXPECT_FALSE(marker->activeSelf());  // the lesson is not complete
  EXPECT_EQ(record.lastGameUpgradeOpened, 4);
  tutorial->lessonsData[UpgradeService::kFirstUpgradeLesson] = 1;
  record.Coins = 99;
  service->ShowUpgradeReminder();
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(UpgradeServiceTest, TheFirstUpgradeHandHidesTheMarkerAndCountsAsALook) {
  tutorial->lessonsData[UpgradeService::kFirstUpgradeLesson] = 0;
  service->Init();
  marker->SetActive(true);
  // Moved away from the old count, so a stamp of 9 can only come from showing the lesson below and
  // not from Init.
  record.gamesPlayed = 9;
  tutorial->Show(UpgradeService::kFirstUpgradeLesson);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(record.lastGameUpgradeOpened, 9);
}

}  // namespace

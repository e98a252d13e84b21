#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/save/SaveManager.h"
#include "core/save/SessionCounter.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Rect.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/sdk/Sdk.h"
#include "progression/leagues/LeagueManager.h"
#include "progression/notifications/NotificationManager.h"
#include "progression/ranking/RankingProgress.h"
#include "progression/ranking/ScrollerController.h"
#include "scenes/GameScene.h"
#include "support/FlagScope.h"
#include "support/MemoryPreferences.h"

namespace scenes {
namespace {

using engine::time::Clock;
using engine::time::DateTime;
using platform::notify::LocalNotifications;
using platform::notify::MemoryNotifications;

const DateTime kNow = DateTime::FromCivil(2026, 12, 29, 10);

// The assembled game scene, headless, with the SDK ticked by the frames as the session ticks it.
class ProgressionSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::SetVirtual(kNow);
    platform::prefs::Preferences::Set(&prefs);
    saves = std::make_unique<core::save::SaveManager>(prefs, core::save::SaveSettings{.exportKey = "k3y!ab"});
    core::save::SaveManager::Set(saves.get());
    core::save::SessionCounter::ResetRun();
    auto service = std::make_unique<MemoryNotifications>();
    memory = service.get();
    LocalNotifications::Install(std::move(service));
    progression::notifications::NotificationManager::Get().Reset();
    progression::ranking::RankingProgress::ThisRun() = {};
    engine::scene::Engine::Get().Reset();
    RegisterGameScene();
  }
  void TearDown() override {
    engine::scene::Engine::Get().Reset();
    LocalNotifications::Install(nullptr);
    progression::ranking::RankingProgress::ThisRun() = {};
    core::save::SaveManager::Set(nullptr);
    platform::prefs::Preferences::Set(nullptr);
    Clock::UseReal();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform::sdk::Sdk::Get().Tick(1.0f / 60);
      engine::scene::Engine::Get().Frame(1.0f / 60);
      engine::ui::Layout(engine::ui::EngineScenes(), {540, 960});  // as the host lays out every frame
    }
  }
  engine::scene::Scene& scene() { return engine::scene::Engine::Get().Active(); }
  // Stores the record as a player's, then builds the game scene on it; it starts at the next frame.
  void StartOn(const core::save::SaveGame& record) {
    saves->Save(std::make_shared<core::save::SaveGame>(record));
    engine::scene::Engine::Get().LoadScene(kGameSceneName);
  }
  // Bots whose points grow evenly to the target over the league, all alike.
  progression::leagues::LeagueTable EvenTable() const {
    progression::leagues::LeagueTable table;
    table.leagues = {{.nameLocale = "LOW", .promotePos = 3, .demotePos = 21}};
    table.scoreDistributions = {{{{0, 0}, {1, 1}}}};
    table.playersSpeedDistribution = {{{0, 1}, {1, 1}}};
    return table;
  }
  support::MemoryPreferences prefs;
  std::unique_ptr<core::save::SaveManager> saves;
  MemoryNotifications* memory = nullptr;
};

// The choice reads the league, which starts once the SDK is ready; whether the SDK is ready before the
// scene or only later, the league's notifications are chosen by their rules.
TEST_F(ProgressionSceneTest, TheLeaguesNotificationsAreChosenOnceTheLeagueHasStarted) {
  const struct Case {
    const char* what;
    double startedHoursAgo;  // the league runs three days
    int playerScore;
    float sdkSeconds;  // the SDK's start-up, from the scene's first frame
    std::string id;
    double minHours, maxHours;  // the fire time from now
  } cases[] = {
      // Leading with 8 points an hour into a league whose bots reach 30 at its end: they pass the player
      // at 9 points, 21.6 h into it.
      {"overtake", 1, 8, 0, "league_overtake", 20.6, 21.6},
      {"overtake, SDK late", 1, 8, 1, "league_overtake", 20.6, 21.6},
      // Last, so nobody passes, and the league ends within a day: its end.
      {"end", 62, 0, 0, "league_finished", 9.99, 10.01},
      {"end, SDK late", 62, 0, 1, "league_finished", 9.99, 10.01},
      // Last, with two days to run: only the reminder.
      {"reminder", 24, 0, 0, "daily_reminder", 300 / 3600.0 - 0.01, 300 / 3600.0 + 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::FlagScope flags;
    flags.Set<core::config::NotificationsConfig>([](auto& n) { n.isEnabled = true; });
    platform::sdk::Sdk::Get().Start({.initSeconds = c.sdkSeconds});
    if (c.sdkSeconds == 0) platform::sdk::Sdk::Get().Tick(0);
    memory->pending.reset();
    core::save::SaveGame record;
    record.gamesWin = 40;
    record.gamesPlayed = 50;
    record.currentLeagueStartTime = kNow.AddSeconds(-c.startedHoursAgo * 3600);
    record.playerLeagueScore = c.playerScore;
    StartOn(record);
    const auto table = EvenTable();
    ASSERT_TRUE(progression::leagues::LeagueManager::inst);
    progression::leagues::LeagueManager::inst->table = &table;
    Frames(2);
    if (c.sdkSeconds > 0) {
      EXPECT_FALSE(memory->pending);  // waits for the league
      Frames(static_cast<int>(c.sdkSeconds * 60) + 2);
    }
    ASSERT_TRUE(memory->pending);
    EXPECT_EQ(memory->pending->data, c.id);
    EXPECT_GE(memory->delay / 3600, c.minHours);
    EXPECT_LE(memory->delay / 3600, c.maxHours);
    engine::scene::Engine::Get().Reset();
    RegisterGameScene();
  }
}

// The bar that reads "#N" comes to rest over the list's row of rank N, also near the top of the list,
// which cannot be scrolled to centre those rows, and over #1 once the player is on top.
TEST_F(ProgressionSceneTest, TheRankingBarEndsOverTheRowOfItsRank) {
  support::FlagScope flags;
  flags.Set<core::config::LeaderboardConfig>([](auto& c) { c.isEnabled = true; });
  StartOn({});
  Frames(2);
  for (const int rank : {2, 5, 10, 11, 600, 0}) {
    SCOPED_TRACE(rank);
    auto* ranking = scene().FindComponent<progression::ranking::ScrollerController>();
    ASSERT_NE(ranking, nullptr);
    ranking->ui.panel->SetActive(true);
    ranking->PlaySequence(10, rank, false);
    Frames(6 * 60);
    const int expected = std::max(rank, 1);
    auto* bar = ranking->ui.playerBar->Get<engine::ui::Rect>();
    const float barY = bar->CanvasBox().Center().y;
    const auto& rows = ranking->Rows();
    int under = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      engine::scene::Object* row = ranking->ui.list->RowFor(i);
      if (!row || !row->activeSelf()) continue;
      const auto box = row->Get<engine::ui::Rect>()->CanvasBox();
      if (barY >= box.min.y && barY <= box.max.y) under = i;
    }
    ASSERT_GE(under, 0) << "the bar is over no row";
    EXPECT_EQ(rows[static_cast<size_t>(under)].rank, expected);
    const auto box = ranking->ui.list->RowFor(under)->Get<engine::ui::Rect>()->CanvasBox();
    EXPECT_NEAR(barY, box.Center().y, 1.0f);
    ranking->ui.panel->SetActive(false);
  }
}

}  // namespace
}  // namespace scenes

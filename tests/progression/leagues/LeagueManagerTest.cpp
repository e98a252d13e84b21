/*
 * Takes LeagueManager from load to reward: settling a league that ended while the game was closed,
 * showing the result, doubling the reward, skipping time, and filling rows and texts. The fixture
 * owns the save record and a table of two leagues, and wires callbacks that count what the manager
 * asks for. Its clock stands just past the league's end, so Init and a few frames settle it; tests
 * of a running league set an earlier time before Init. The outcome is kept in the record, where a
 * later manager can find it.
 */
#include "progression/leagues/LeagueManager.h"

#include <gtest/gtest.h>

#include "core/save/SaveGame.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/boosters/BoostersManager.h"
#include "support/FlagScope.h"

namespace progression::leagues {
namespace {

using engine::scene::Engine;
using engine::time::Clock;
using engine::time::DateTime;

const DateTime kStart = DateTime::FromCivil(2026, 3, 1, 12);

// A league that ended while the game was closed, over a record that had it running.
class LeagueManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record below has 12 wins, well past this level, so the league is unlocked in these
    // tests.
    flags.Set<core::config::TabsConfig>([](auto& c) { c.unlockLeagueTabAtLevelX = 5; });
    // Three days and ten minutes after the start: a three-day league is ten minutes over.
    Clock::SetVirtual(kStart.AddSeconds(3 * 86400 + 600));
    Engine::Get().Reset();
    Engine::Get().RegisterScene("L", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("L");
    // LOW moves its first three places up and TOP moves nobody, so the player in first place goes
    // from league 0 to league 1.
    table.leagues = {{.nameLocale = "LOW", .promotePos = 3, .demotePos = 21},
                     {.nameLocale = "TOP", .promotePos = 0, .demotePos = 8}};
    // A straight score line and a constant speed let the bots gain points evenly over the league,
    // which keeps their scores predictable.
    table.scoreDistributions = {{{{0, 0}, {1, 1}}}};
    table.playersSpeedDistribution = {{{0, 1}, {1, 1}}};
    record.gamesWin = 12;
    record.currentLeagueStartTime = kStart;
    record.playerLeagueScore = 99;  // first place
    league = &Engine::Get().Active().Create("League").Add<LeagueManager>();
    league->record = &record;
    league->table = &table;
    // First place in LOW comes to five times this, the 50 coins expected below.
    league->winReward = [] { return 10; };
    league->save = [this] { ++saves; };
    league->showLeagueTab = [this] { ++tabShown; };
    // Reads the fixture's field at each call, so a test can change the answer after the wiring.
    league->beforeFight = [this] { return beforeFight; };
    // The counter lives in the lambda and gives each bot its own repeatable name: Bot0, Bot1 and
    // so on.
    league->randomName = [n = 0]() mutable { return "Bot" + std::to_string(n++); };
  }
  void TearDown() override {
    Engine::Get().Reset();
    Clock::UseReal();
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) Engine::Get().Frame(0.05f);
  }
  support::FlagScope flags;
  core::save::SaveGame record;
  LeagueTable table;
  LeagueManager* league = nullptr;
  bool beforeFight = true;
  int saves = 0, tabShown = 0;
};

TEST_F(LeagueManagerTest, AnEndedLeagueIsSettledAndShownOnlyBeforeAFight) {
  beforeFight = false;
  // Away from a fight the ended league is left alone. Its start time stays in the record, so the
  // second Init below still finds it over and can settle it.
  league->Init();
  Run(0.5f);
  EXPECT_FALSE(league->finished());
  EXPECT_EQ(tabShown, 0);
  EXPECT_EQ(record.currentLeagueStartTime, kStart);  // left for the next round's load

  beforeFight = true;
  league->Init();
  Run(0.5f);
  ASSERT_TRUE(league->finished());
  EXPECT_EQ(tabShown, 1);
  EXPECT_EQ(league->result()->direction, 1);
  EXPECT_EQ(record.playerCurrLeague, 1);
  EXPECT_EQ(record.coinsToGiveDelayed, 50);
  EXPECT_GE(saves, 1);  // settled and saved at once: a restart cannot finish it twice
  // The next league starts now, not where the old one ended, so the ten minutes in between do not
  // count towards it.
  EXPECT_EQ(record.currentLeagueStartTime, Clock::Now());
}

TEST_F(LeagueManagerTest, TheDoubledRewardIsPaidOnceAndSaved) {
  std::vector<std::function<void()>> pending;
  // Holding the callback keeps the video "playing", which is the moment a second tap must not ask
  // for another.
  league->buyWithRV = [&](std::function<void()> ok, const std::string& id, std::function<void()>) {
    EXPECT_EQ(id, "league_reward_2x");
    pending.push_back(std::move(ok));
  };
  league->Init();
  Run(0.5f);
  ASSERT_TRUE(league->finished());
  league->DoubleRewardRV();
  league->DoubleRewardRV();  // a second tap while the video plays
  ASSERT_EQ(pending.size(), 1u);
  // Settling has saved already, so the count is taken here to single out the save made by the
  // payment.
  const int savesBefore = saves;
  pending[0]();
  // The 50 from settling and the same again for the video.
  EXPECT_EQ(record.coinsToGiveDelayed, 100);
  EXPECT_EQ(saves, savesBefore + 1);
}

TEST_F(LeagueManagerTest, TheDoubleRewardButtonTakesTapsOnlyWhileAVideoIsLoaded) {
  std::function<void(bool)> loaded;
  league->subscribeVideoLoaded = [&](std::function<void(bool)> f) {
    loaded = f;
    // Reports the present state on subscribing, so the button has to start disabled without
    // waiting for a change.
    f(false);
    return engine::scene::Subscription{};
  };
  auto& button = Engine::Get().Active().Create("Double").Add<engine::ui::Button>();
  league->ui.reward2x = ObjectRef(&button.object());
  league->Init();
  Run(0.5f);
  ASSERT_TRUE(league->finished());
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(button.interactable);
  loaded(true);
  EXPECT_TRUE(button.interactable);
  loaded(false);
  EXPECT_FALSE(button.interactable);
}

TEST_F(LeagueManagerTest, TheTestersSkipMovesTheClockRefusesBadHoursAndEndsTheLeagueOnce) {
  // One day into a three-day league, 48 hours are left, and the skips below are measured against
  // them.
  Clock::SetVirtual(kStart.AddSeconds(86400));
  record.currentLeagueTargetScore = 30;
  league->Init();
  Run(0.5f);
  ASSERT_TRUE(league->Unlocked());
  const auto botScore = [&] {
    for (const auto& row : league->league()->rows())
      if (!row.isPlayer) return row.score;
    return -1;
  };
  const int before = botScore();
  std::string error;
  // Empty, fractional, not a number, and too large for a 32-bit int. A refusal must leave both the
  // skip and the bots' scores as they were.
  for (const char* bad : {"", "1.5", "a day", "99999999999"}) {
    EXPECT_FALSE(league->TimeSkip(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  EXPECT_EQ(league->timeSkip(), 0);
  EXPECT_EQ(botScore(), before);

  ASSERT_TRUE(league->TimeSkip("24"));
  EXPECT_EQ(league->timeSkip(), 86400);
  EXPECT_GT(botScore(), before);  // the bots played the day
  EXPECT_FALSE(league->finished());
  // The spaces around the number are accepted. Together with the first skip this makes 49 hours,
  // one more than were left, so the league ends.
  ASSERT_TRUE(league->TimeSkip(" 25 "));
  ASSERT_TRUE(league->finished());
  EXPECT_EQ(tabShown, 1);
  EXPECT_EQ(record.coinsToGiveDelayed, 50);
  EXPECT_EQ(record.currentLeagueStartTime, Clock::Now());  // the next league runs on the real clock
  // A hundred hours are longer than a whole league, yet nothing is settled again: tab count,
  // league and coins stay the same.
  ASSERT_TRUE(league->TimeSkip("100"));
  EXPECT_EQ(tabShown, 1);
  EXPECT_EQ(record.playerCurrLeague, 1);
  EXPECT_EQ(record.coinsToGiveDelayed, 50);
}

// The league tab left before the result card came up: the card waits for the next opening, in this
// scene or a later one, and its promotion can still be doubled once.
TEST_F(LeagueManagerTest, AResultLeftUnseenIsShownAtTheNextOpeningEvenAfterALoad) {
  auto& scene = Engine::Get().Active();
  auto& layer = scene.Create("Layer");
  auto& card = scene.Create("Promotion");
  card.SetActive(false);
  std::vector<std::function<void()>> paid;
  // Used for both managers of this test, so that they share the layer, the card and the list of
  // payments.
  const auto bind = [&](LeagueManager& l) {
    l.ui.layer = ObjectRef(&layer);
    l.ui.promotion.root = ObjectRef(&card);
    l.buyWithRV = [&](std::function<void()> ok, const std::string&, std::function<void()>) {
      paid.push_back(std::move(ok));
    };
  };
  bind(*league);
  // Closes the tab in the same call that opens it, so the card has no open tab to appear on.
  league->showLeagueTab = [&] { layer.SetActive(false); };  // the player taps away at once
  league->Init();
  Run(6);
  ASSERT_TRUE(league->finished());
  EXPECT_TRUE(league->resultPending());
  EXPECT_FALSE(card.activeSelf());
  ASSERT_TRUE(record.leagueOutcome);
  EXPECT_EQ(record.leagueOutcome->reward, 50);

  // The next round's load: a new league screen over the same record.
  league->object().Destroy();
  // Until it is assigned again below, league points at the destroyed manager, so nothing may use
  // it in between.
  Run(0.1f);
  card.SetActive(false);
  league = &scene.Create("League2").Add<LeagueManager>();
  // This manager gets no winReward: the 50 coins it doubles later come from the outcome stored in
  // the record.
  league->record = &record;
  league->table = &table;
  league->beforeFight = [this] { return beforeFight; };
  league->randomName = [n = 0]() mutable { return "Rival" + std::to_string(n++); };
  bind(*league);
  int shownAgain = 0;
  league->showLeagueTab = [&] { ++shownAgain; };
  layer.SetActive(false);
  league->Init();
  Run(6);
  EXPECT_EQ(shownAgain, 1);  // taken to the league once more
  EXPECT_TRUE(league->resultPending());
  EXPECT_FALSE(card.activeSelf());  // the tab was not open

  layer.SetActive(true);
  // The layer has to be active first: the card appears only on an open tab. Showing it clears both
  // the pending state and the stored outcome, so it is not shown again.
  league->Open();
  Run(1.5f);
  EXPECT_TRUE(card.activeSelf());
  EXPECT_FALSE(league->resultPending());
  EXPECT_FALSE(record.leagueOutcome);  // seen
  ASSERT_EQ(league->result()->direction, 1);
  league->DoubleRewardRV();
  ASSERT_EQ(paid.size(), 1u);
  paid[0]();
  EXPECT_EQ(record.coinsToGiveDelayed, 100);
  // The reward has been doubled already, so no second video is asked for.
  league->DoubleRewardRV();
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(LeagueManagerTest, RowsShowThePlayersOwnLookAndBotsLooksDrawnFromTheirNames) {
  record.currFlag = 12;
  record.currChar = 7;
  // Has to match the 10 passed to GetFlagFaceByName below, or the faces compared would be drawn
  // from different ranges.
  league->characterCount = 10;
  Clock::SetVirtual(kStart.AddSeconds(86400));
  league->Init();
  Run(0.5f);
  int bots = 0;
  for (const LeagueRow& row : league->league()->rows()) {
    const FlagFace look = league->LookOf(row);
    if (row.isPlayer) {
      EXPECT_EQ(look.flag, 12);
      EXPECT_EQ(look.face, 7);
      continue;
    }
    ++bots;
    // The same name gives the same look at each draw, so a bot's look can be worked out again from
    // its name.
    const FlagFace drawn = GetFlagFaceByName(row.name, true, 10);
    EXPECT_EQ(look.flag, drawn.flag) << row.name;
    EXPECT_EQ(look.face, drawn.face) << row.name;
  }
  // Also shows that the loop did compare bots, and did not pass for want of rows.
  EXPECT_EQ(bots, 20);
}

// The about text names the league's own promotion places and length, the top league's says that
// nobody moves up, and the booster button shows how long the booster on offer runs.
TEST_F(LeagueManagerTest, TheScreensTextsFollowTheLeaguesPlacesAndTheBoostersLength) {
  Clock::SetVirtual(kStart.AddSeconds(86400));
  auto& scene = Engine::Get().Active();
  auto& boosters = scene.Create("Boosters").Add<boosters::BoostersManager>();
  boosters.boosters = boosters::BoostersManager::DefaultBoosters();
  boosters.record = &record;
  league->boosters = engine::scene::Ref<boosters::BoostersManager>(&boosters);
  auto label = [&scene](const char* name) {
    return LabelRef(&scene.Create(name).Add<engine::ui::Label>("", 40));
  };
  league->ui.aboutText = label("About");
  league->ui.unlockedText = label("Unlocked");
  league->ui.boosterLength = label("Length");
  const auto token = [](const engine::ui::Label& l, const std::string& name) {
    for (const auto& [k, v] : l.tokens)
      if (k == name) return v;
    // A token that is absent reads as "-", so the comparison fails with a clear text.
    return std::string("-");
  };
  league->Init();
  EXPECT_EQ(league->ui.aboutText->key, "leagues.about");
  EXPECT_EQ(token(*league->ui.aboutText, "top"), "3");
  EXPECT_EQ(token(*league->ui.aboutText, "days"), "3 DAYS");
  EXPECT_EQ(token(*league->ui.unlockedText, "rivals"), "20");
  EXPECT_EQ(league->ui.boosterLength->text, "15:00");

  // The record changes after Init, so Open has to read the league again to switch the text.
  record.playerCurrLeague = 1;  // the top league promotes nobody
  league->Open();
  EXPECT_EQ(league->ui.aboutText->key, "leagues.aboutTop");
}

TEST_F(LeagueManagerTest, AddedPointsAreTheRecordsAndLiftThePlayer) {
  // Two of the three days are over, so bots heading for the target of 30 stand at 30 * 2 / 3 = 20.
  Clock::SetVirtual(kStart.AddSeconds(2 * 86400));
  record.currentLeagueTargetScore = 30;
  record.playerLeagueScore = 0;
  league->Init();
  Run(0.5f);
  // The index is zero based: 20 is the last of 21 rows, where a player with 0 points belongs.
  EXPECT_EQ(league->league()->PlayerIndex(), 20);  // bots at 20 points each, all ahead
  for (int i = 0; i < 3; ++i) league->AddPlayerScore(10);
  EXPECT_EQ(record.playerLeagueScore, 30);
  // Three times 10 makes 30, which passes every bot's 20. Taking first place does not end the
  // league; only time does.
  EXPECT_EQ(league->league()->PlayerIndex(), 0);
  EXPECT_FALSE(league->finished());
}

}  // namespace
}  // namespace progression::leagues

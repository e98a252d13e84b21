/*
 * Plays league seasons against one save record: the fixture holds the record, the table and the
 * settings, and a test arranges them, lets a league fill, refresh or finish, and reads the outcome
 * back from the rows and the record. Make starts the season before any rows are filled. Times are
 * passed in, counted from a fixed start, so results do not depend on the real clock.
 */
#include "progression/leagues/League.h"

#include <gtest/gtest.h>

#include <set>

#include "core/save/SaveGame.h"

namespace progression::leagues {
namespace {

using engine::time::DateTime;

const DateTime kStart = DateTime::FromCivil(2026, 3, 1, 12);

// Positions count from 0: below promotePos promotes, demotePos and beyond demotes. With 21 rows
// the last position is 20, so 21 is never reached in the lowest league, and no position lies below
// the 0 of the top one.
LeagueTable ThreeLeagues() {
  LeagueTable t;
  t.leagues = {{.nameLocale = "LOW", .promotePos = 3, .demotePos = 21},
               {.nameLocale = "MID", .promotePos = 3, .demotePos = 8},
               {.nameLocale = "TOP", .promotePos = 0, .demotePos = 8}};
  // A straight score curve and a constant speed of 1 make a bot's score follow the elapsed share
  // of the season, which keeps the expected numbers easy to work out.
  t.scoreDistributions = {{{{0, 0}, {1, 1}}}};
  t.playersSpeedDistribution = {{{0, 1}, {1, 1}}};
  return t;
}

class LeagueTest : public ::testing::Test {
 protected:
  LeagueTest() {
    record.gamesWin = 40;
    settings.unlockAtLevel = 5;
    settings.unlockTabAtLevel = 30;
    // Bots only: the player's own row comes on top, giving 21 rows.
    settings.playersAmount = 20;
    settings.targetScores = std::vector<int>(10, 30);
  }
  League Make() {
    League l(record, table, settings);
    l.StartIfFirst(kStart);
    return l;
  }
  // Names drawn in order; repeats come up, as from a small pool.
  std::function<std::string()> Names() {
    // Integer division gives Bot0, Bot0, Bot1, Bot1 and so on. The counter lives in the returned
    // function, so each call of Names starts again at Bot0.
    return [n = 0]() mutable { return "Bot" + std::to_string(n++ / 2); };
  }
  core::save::SaveGame record;
  LeagueTable table = ThreeLeagues();
  LeagueSettings settings;
};

TEST_F(LeagueTest, UnlocksOnlyWithBothLevelsAndTheSwitch) {
  const struct {
    bool enabled;
    int wins;
    bool unlocked;
  } cases[] = {{true, 30, true}, {true, 29, false}, {false, 40, false}};
  for (const auto& c : cases) {
    settings.enabled = c.enabled;
    record.gamesWin = c.wins;
    EXPECT_EQ(League(record, table, settings).IsUnlocked(), c.unlocked) << c.wins;
  }
}

TEST_F(LeagueTest, SavedNamesStayAndAShortListIsCompletedWithUniqueNames) {
  record.leagueNames = {"Ann", "Ben", "Ann"};  // a repeat is replaced too
  League l = Make();
  l.FillRows(Names(), kStart);
  ASSERT_EQ(l.rows().size(), 21u);
  EXPECT_TRUE(l.rows().back().isPlayer);
  EXPECT_EQ(record.leagueNames.size(), 20u);
  EXPECT_EQ(record.leagueNames[0], "Ann");
  EXPECT_EQ(record.leagueNames[1], "Ben");
  EXPECT_EQ(std::set<std::string>(record.leagueNames.begin(), record.leagueNames.end()).size(), 20u);
}

TEST_F(LeagueTest, TheSameNamesGiveTheSameTableOnEveryRun) {
  League a = Make();
  a.FillRows(Names(), kStart);
  a.Refresh(kStart.AddSeconds(86400));
  League b(record, table, settings);
  b.StartIfFirst(kStart);
  // Calling an empty std::function throws, so a single draw here would fail the test.
  b.FillRows({}, kStart);  // all names saved: none drawn
  b.Refresh(kStart.AddSeconds(86400));
  for (size_t i = 0; i < a.rows().size(); ++i) EXPECT_EQ(a.rows()[i].score, b.rows()[i].score) << i;
}

TEST_F(LeagueTest, ThePlayerLeadsEqualScoresAndEqualBotsGoByName) {
  std::vector<LeagueRow> rows = {
      {"zed", 5, false, 0}, {"Amy", 5, false, 1}, {"YOU", 5, true, -1}, {"Top", 9, false, 2}};
  League::Sort(rows);
  EXPECT_EQ(rows[0].name, "Top");
  EXPECT_EQ(rows[1].name, "YOU");
  EXPECT_EQ(rows[2].name, "Amy");
  EXPECT_EQ(rows[3].name, "zed");
}

TEST_F(LeagueTest, APromotionAddsItsRewardToHeldCoinsStartsTheNextLeagueAndDoublesOnce) {
  record.coinsToGiveDelayed = 70;  // held from a win
  record.playerLeagueScore = 50;
  League l = Make();
  l.FillRows(Names(), kStart);
  const DateTime end = kStart.AddSeconds(3 * 86400 + 60);
  // Position 1 is second place, worth 40 at a step of 10. Added to the 70 held it makes 110, and
  // the one doubling adds another 40 for 150.
  LeagueResult r = l.Finish(1, 10, end);
  EXPECT_EQ(r.direction, 1);
  EXPECT_EQ(r.reward, 40);
  EXPECT_EQ(record.coinsToGiveDelayed, 110);
  EXPECT_EQ(record.playerCurrLeague, 1);
  EXPECT_EQ(record.currentLeagueTargetScore, 40);  // 30 + (50 - 30) / 2
  EXPECT_EQ(record.playerLeagueScore, 0);
  EXPECT_EQ(record.currentLeagueStartTime, end);
  EXPECT_TRUE(record.leagueNames.empty());
  EXPECT_TRUE(l.DoubleReward(r));
  EXPECT_FALSE(l.DoubleReward(r));  // a second tap pays nothing
  EXPECT_EQ(record.coinsToGiveDelayed, 150);
}

TEST_F(LeagueTest, TheTableKeepsThePlayerInsideItsEnds) {
  const struct {
    int league, pos, direction, newLeague;
  } cases[] = {{0, 20, 0, 0}, {0, 0, 1, 1}, {1, 8, -1, 0}, {1, 7, 0, 1}, {2, 0, 0, 2}, {2, 9, -1, 1}};
  for (const auto& c : cases) {
    // The fixture is built once per test, so each case clears what the last one left and sets the
    // wins again.
    record = {};
    record.gamesWin = 40;
    record.playerCurrLeague = c.league;
    League l = Make();
    LeagueResult r = l.Finish(c.pos, 10, kStart);
    EXPECT_EQ(r.direction, c.direction) << c.league << " " << c.pos;
    EXPECT_EQ(record.playerCurrLeague, c.newLeague) << c.league << " " << c.pos;
    EXPECT_EQ(record.coinsToGiveDelayed, c.direction > 0 ? 50 : 0);
    // DoubleReward stands on the left so that it runs in every case; it may succeed only after a
    // promotion.
    EXPECT_FALSE(l.DoubleReward(r) && c.direction <= 0);
  }
}

TEST_F(LeagueTest, TheOvertakeEstimateFindsTheHourABotPasses) {
  League l = Make();
  l.FillRows(Names(), kStart);
  // Far above the target of 30 that the bots run towards.
  record.playerLeagueScore = 1000;
  l.Refresh(kStart);
  EXPECT_EQ(l.EstimateOvertake(kStart), DateTime::Max());  // nobody reaches the player in time
  // A bot passes 15 points at 16, 16/30 of the 72 hours (38.4 h): the first whole hour after is 39.
  record.playerLeagueScore = 15;
  l.Refresh(kStart);
  const DateTime t = l.EstimateOvertake(kStart);
  ASSERT_NE(t, DateTime::Max());
  EXPECT_DOUBLE_EQ(t.SecondsSince(kStart) / 3600, 39);
}

}  // namespace
}  // namespace progression::leagues

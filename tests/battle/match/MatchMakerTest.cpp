/*
 * Exercises the choice of an opponent from a tab-separated table whose rows hold a player's
 * blueprint, an enemy and the player's win rate against it. The text is parsed into rows, the
 * blueprint set and the recent history thin them out, and a search takes a row near the wanted
 * rate. For dynamic difficulty that rate follows from the recorded fights. The makers hold a
 * pointer to the fixture's history, so a test can change it between calls and the next call sees
 * the change.
 */
#include "battle/match/MatchMaker.h"

#include <gtest/gtest.h>

#include <map>

#include "support/LogCapture.h"

namespace battle::match {
namespace {

class MatchMakerTest : public ::testing::Test {
 protected:
  // The loader captures the table by value because it may run after this call has returned. The
  // history goes in by address, so the fixture must outlive the maker.
  MatchMaker Make(std::string table, std::vector<std::string> blueprints = {"Bus", "Tank"}) {
    MatchMaker::Inputs in;
    in.blueprints = std::move(blueprints);
    in.history = &history;
    return MatchMaker(in, random, [table] { return std::optional<std::string>(table); });
  }

  core::save::SaveGame history;
  // A fixed seed keeps the picks of the spread test the same from run to run.
  engine::base::Random random{11};
};

TEST_F(MatchMakerTest, ReadsRowsOfTheTableLeniently) {
  support::LogCapture log;
  const auto rows = MatchMaker::Parse(
      "Bus\tE/1\t0.25\r\n\n   \nBus\tE/2\r"
      "Bus \t E/3 \t 0.5\textra\nBus\tE/4\t0,75\nTank\tE/5\tabc\nTank\tE/6\t0.9");
  ASSERT_EQ(rows.size(), 3u) << "blank, short and unreadable lines are skipped";
  EXPECT_EQ(rows[1].playerKey, "Bus");
  EXPECT_EQ(rows[1].enemyKey, "E/3");
  EXPECT_FLOAT_EQ(rows[1].winRate, 0.5f);
  EXPECT_EQ(rows[2].enemyKey, "E/6") << "a bad number skips its own line only";
  EXPECT_TRUE(log.Contains("line 6")) << "the comma rate names its line";
  EXPECT_TRUE(log.Contains("line 7"));
}

TEST_F(MatchMakerTest, WantedRateReflectsTheRecentRateAboutTheTarget) {
  struct Case {
    float current, want;
  };
  // The distance from the target is mirrored in proportion to the room on the other side. 0.8 is
  // half the way from 0.7 up to 0.9, so the answer is half the way down to 0.3, which is 0.5. 0.6
  // is a quarter of the way down, which gives 0.7 + 0.2 / 4 = 0.75.
  for (Case c : {Case{0.8f, 0.5f}, Case{0.6f, 0.75f}, Case{0.7f, 0.7f}, Case{0.9f, 0.3f}, Case{0.3f, 0.9f}})
    EXPECT_NEAR(MatchMaker::WantedWinRate(c.current, 0.7f, 0.3f, 0.9f), c.want, 1e-5f) << c.current;
  for (float end : {0.3f, 0.9f, 1.0f})  // the target at or past an end of the range
    EXPECT_FLOAT_EQ(MatchMaker::WantedWinRate(0.5f, end, 0.3f, 0.9f), end);
}

TEST_F(MatchMakerTest, ExactSearchTakesTheNearerRowAndTheUpperOnATie) {
  MatchMaker m = Make("Bus\tlow\t0.25\nBus\thigh\t0.75\n");
  // 0.25, 0.5 and 0.75 are exact as floats, so 0.5 is a true tie. Rates beyond the table, such as
  // 0.1, get the row at that end.
  for (auto [wanted, key] : std::vector<std::pair<float, std::string>>{
           {0.5f, "high"}, {0.4f, "low"}, {0.1f, "low"}, {0.9f, "high"}, {0.25f, "low"}, {0.75f, "high"}})
    EXPECT_EQ(m.FindEnemyByWinRate("Bus", wanted, 0)->enemyKey, key) << wanted;
}

TEST_F(MatchMakerTest, SpreadPicksAtRandomWithinItOrTheNearestOutside) {
  MatchMaker m = Make("Bus\ta\t0.50\nBus\tb\t0.52\nBus\tc\t0.60\n");
  std::map<std::string, int> picks;
  // The window runs from 0.485 to 0.535 and holds a and b but not c. About 100 picks each are
  // expected, so the bound of 50 leaves ample room.
  for (int i = 0; i < 200; ++i) ++picks[m.FindEnemyByWinRate("Bus", 0.51f, 0.025f)->enemyKey];
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_GT(picks["a"], 50);
  EXPECT_GT(picks["b"], 50);
  EXPECT_EQ(m.FindEnemyByWinRate("Bus", 0.70f, 0.025f)->enemyKey, "c");
}

TEST_F(MatchMakerTest, RecentOpponentsBlueprintsAndUnknownBlueprintsAreLeftOut) {
  const std::string table = "Bus\ta\t0.4\nBus\tb\t0.6\nTank\tc\t0.5\nVan\td\t0.5\n";
  history.lastEnemies = {"x", "a"};
  // The newest fight is at the end: the last two are both Bus, while Tank is third from the end
  // and may be used again.
  history.lastPlayers = {"Tank", "Bus", "Bus"};
  MatchMaker m = Make(table);
  const auto rows = m.LoadFromCsv(0.0f, 1.0f);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].enemyKey, "c") << "Bus was used lately; Van is no blueprint of the set";

  history.lastPlayers = {"Tank", "Bus"};
  EXPECT_FALSE(m.PrepareWinrateTable("Bus")) << "one of the last two fights";
  history.lastPlayers = {"Bus", "Tank", "Tank"};
  ASSERT_TRUE(m.PrepareWinrateTable("Bus"));
  ASSERT_EQ(m.winRateTable().size(), 1u);
  EXPECT_EQ(m.winRateTable()[0].enemyKey, "b") << "a was met within the last ten fights";
}

TEST_F(MatchMakerTest, MissingTableOrSetFindsNothingAndSaysSo) {
  support::LogCapture log;
  MatchMaker::Inputs in;
  in.blueprints = {"Bus"};
  // The loader reports no table at all, which is different from a table without rows.
  MatchMaker noTable(in, random, [] { return std::optional<std::string>(); });
  EXPECT_FALSE(noTable.FindEnemyDDA("Bus", 0.025f));
  EXPECT_TRUE(log.Contains("MatchMaker: CSV data not found"));
  EXPECT_FALSE(Make("Bus\ta\t0.5\n", {}).LoadFromCsv("Bus"));
  EXPECT_TRUE(log.Contains("MatchMaker: No active blueprint set found"));
  // Tank belongs to the blueprint set here, so the search itself is what comes up empty.
  EXPECT_FALSE(Make("Bus\ta\t0.5\n").FindEnemyByWinRate("Tank", 0.5f, 0));
  EXPECT_TRUE(log.Contains("MatchMaker: No enemies found for playerKey (Tank)"));
}

TEST_F(MatchMakerTest, DynamicDifficultyFollowsTheRecordedResults) {
  MatchMaker m = Make("Bus\teasy\t0.9\n", {"Bus"});
  // A single row: the range has no width, so the target is asked for and the one row answers.
  history.lastFights = {true, true, true};
  EXPECT_EQ(m.FindEnemyDDA("Bus", 0), "easy");
  MatchMaker range = Make("Bus\thard\t0.3\nBus\tmid\t0.7\nBus\teasy\t0.9\n", {"Bus"});
  EXPECT_EQ(range.FindEnemyDDA("Bus", 0), "hard") << "winning every fight asks for the lowest rate";
  // The same maker answers differently now, so the rate is worked out from the history at each
  // call and not kept from the first.
  history.lastFights = {false, false, false};
  EXPECT_EQ(range.FindEnemyDDA("Bus", 0), "easy");
}

}  // namespace
}  // namespace battle::match

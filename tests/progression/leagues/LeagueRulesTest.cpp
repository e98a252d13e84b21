#include "progression/leagues/LeagueRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "progression/leagues/LeagueTable.h"

namespace progression::leagues {
namespace {

using engine::time::DateTime;

TEST(LeagueRulesTest, NameDrawsAreFixedAndScaleOneSample) {
  // Known FNV-1a values: a change of hash would reshuffle every saved league.
  EXPECT_EQ(StableHash(""), 2166136261u);
  EXPECT_EQ(StableHash("a"), 0xE40C292Cu);
  const int wide = GetSemiRandomInt("Rex", 0, 1000);
  EXPECT_EQ(GetSemiRandomInt("Rex", 0, 1000), wide);
  EXPECT_EQ(GetSemiRandomInt("Rex", 0, 10), wide / 100);  // the same sample, a coarser range
  EXPECT_EQ(GetSemiRandomInt("Rex", 5, 5), 5);
}

TEST(LeagueRulesTest, FlagsAndFacesStayInRange) {
  int firstLeagueFaces = 0;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "Player" + std::to_string(i);
    const FlagFace f = GetFlagFaceByName(name, true, 10);
    EXPECT_GE(f.flag, 0);
    EXPECT_LT(f.flag, kFlagCount);
    EXPECT_GE(f.face, 0);
    EXPECT_LT(f.face, 10);
    firstLeagueFaces += f.face != 0;
    EXPECT_EQ(GetFlagFaceByName(name, true, 10).flag, f.flag);
  }
  // In the first league most bots wear the first face.
  EXPECT_LT(firstLeagueFaces, 100);
}

TEST(LeagueRulesTest, ScoreFollowsTheClockAndStopsAtTheEnd) {
  LeagueTable table;
  table.scoreDistributions = {{{{0, 0}, {1, 1}}}};
  table.playersSpeedDistribution = {{{0, 2}, {1, 1}}};
  const DateTime start = DateTime::FromCivil(2026, 1, 1);
  auto at = [&](double days) { return LeagueCompleteRate(start, 3, start.AddSeconds(days * 86400)); };
  EXPECT_FLOAT_EQ(at(-1), 0);
  EXPECT_FLOAT_EQ(at(1.5), 0.5f);
  EXPECT_FLOAT_EQ(at(9), 1);
  EXPECT_EQ(GenerateScore(table, 0, 20, "A", 30, at(0)), 0);
  // Row 19 of 20 runs at speed 1: the whole target at the end, half of it half-way.
  EXPECT_EQ(GenerateScore(table, 19, 20, "A", 30, at(1.5)), 15);
  EXPECT_EQ(GenerateScore(table, 19, 20, "A", 30, at(3)), 30);
  EXPECT_EQ(GenerateScore(table, 19, 20, "A", 30, at(5)), 30);
}

TEST(LeagueRulesTest, FormatTime) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{-1, ""},
               {86400 + 7200, "2 DAYS"},
               {59 * 60 + 5, "59:05"},
               {3 * 3600 + 4 * 60 + 5, "3:04:05"},
               {0, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(LeagueRulesTest, PlacesRewardsAndTargets) {
  EXPECT_EQ(Direction(0, 3, 8), 1);
  EXPECT_EQ(Direction(2, 3, 8), 1);
  EXPECT_EQ(Direction(3, 3, 8), 0);
  EXPECT_EQ(Direction(7, 3, 8), 0);
  EXPECT_EQ(Direction(8, 3, 8), -1);
  EXPECT_EQ(Direction(0, 0, 21), 0);   // the top league promotes nobody
  EXPECT_EQ(Direction(20, 0, 21), 0);  // 21 rows: the first league demotes nobody
  EXPECT_EQ(PromotionReward(0, 10), 50);
  EXPECT_EQ(PromotionReward(2, 10), 30);
  EXPECT_EQ(PromotionReward(3, 10), 20);
  EXPECT_EQ(CorrectedTarget(30, 30, 50), 40);
  EXPECT_EQ(CorrectedTarget(30, 30, 21), 26);  // toward zero
}

TEST(LeagueRulesTest, NamesOrderAsPeopleRead) {
  EXPECT_TRUE(NameLess("alice", "Bob"));
  EXPECT_FALSE(NameLess("Bob", "alice"));
  EXPECT_TRUE(NameLess("Bob", "bob"));
  EXPECT_FALSE(NameLess("bob", "bob"));
}

TEST(LeagueRulesTest, TheSkipTakesWholeHoursOnly) {
  const struct {
    const char* text;
    int skipped;
    std::optional<int> seconds;
  } cases[] = {
      {"24", 0, 86400},
      {" 3\t", 0, 10800},
      {"+2", 0, 7200},
      {"-5", 0, -18000},  // back again, as far as it went ahead
      {"0", 0, 0},
      {"596523", 0, 596523 * 3600},
      {"", 0, std::nullopt},
      {"  ", 0, std::nullopt},
      {"1.5", 0, std::nullopt},
      {"24h", 0, std::nullopt},
      {"two", 0, std::nullopt},
      {"+-5", 0, std::nullopt},
      {"596524", 0, std::nullopt},  // past 32 bits of seconds
      {"99999999999999999999999", 0, std::nullopt},
      {"1", INT32_MAX - 100, std::nullopt},  // the sum would pass 32 bits
      {"-1", INT32_MIN + 100, std::nullopt},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(SkipSeconds(c.text, c.skipped, &error), c.seconds) << '"' << c.text << '"';
    EXPECT_EQ(error.empty(), c.seconds.has_value()) << '"' << c.text << "\": " << error;
  }
}

}  // namespace
}  // namespace progression::leagues

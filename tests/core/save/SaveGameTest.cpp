/*
 * Pins down the text form of a save record and the rules for reading it back. ToStoredText turns a
 * record and a time into JSON, and ReadStoredText returns an optional record together with an
 * error, a list of issues and a list of repairs. The tests go from the written layout, through a
 * round trip, to short, odd and broken texts. The last one covers the fight history, whose length
 * comes from historyBound, a static function shared by all records that has to be put back
 * afterwards.
 */
#include "core/save/SaveGame.h"

#include <gtest/gtest.h>

#include "core/save/SaveText.h"
#include "engine/json/Json.h"

namespace core::save {
namespace {
using engine::json::Value;
using engine::time::DateTime;

// Passed in explicitly, so members that depend on the time, such as a quest's isOnCooldown, come
// out the same on every run.
const DateTime kNow = DateTime::FromCivil(2026, 12, 29, 6, 0, 0);

// Goes through the written text and parses it again, so checks see what a reader of the file would
// see and don't depend on spacing.
Value Stored(const SaveGame& record) { return engine::json::Parse(ToStoredText(record, kNow)); }

TEST(SaveGameText, NewRecordWritesEveryMemberInOrderWithItsDefault) {
  // The order counts: entry i is compared with the i-th member of the text. A member that is
  // added, renamed or moved in the stored form needs the same change here.
  const std::vector<std::string> names = {"Coins",
                                          "Gems",
                                          "Hammers",
                                          "Skipits",
                                          "muted",
                                          "noVibro",
                                          "gamesWin",
                                          "gamesPlayed",
                                          "session",
                                          "lastGameUpgradeOpened",
                                          "firstTimeGameLaunched",
                                          "coinsToGiveDelayed",
                                          "starsToGiveDelayed",
                                          "starterState",
                                          "winStreak",
                                          "bestStreak",
                                          "revancheData",
                                          "upgrades",
                                          "lessonData",
                                          "enemyAddAtk",
                                          "enemyAddDef",
                                          "unlockedWeapons",
                                          "unlockedHats",
                                          "unlockedWheels",
                                          "unlockedBalls",
                                          "unlockedChars",
                                          "unlockedFlags",
                                          "currHat",
                                          "currWheel",
                                          "currChar",
                                          "currBall",
                                          "currFlag",
                                          "quests",
                                          "updatedQuests",
                                          "leagueNames",
                                          "currentLeagueTargetScore",
                                          "playerLeagueScore",
                                          "lastLeagueOpenedScore",
                                          "playerCurrLeague",
                                          "lastTimeLeagueOpened",
                                          "currentLeagueStartTime",
                                          "boosters",
                                          "cartParts",
                                          "currBuildingIndex",
                                          "buildMatrix",
                                          "expirationDate",
                                          "timerStorage",
                                          "intStorage",
                                          "flags",
                                          "currCountry",
                                          "currCountryLevel",
                                          "capturedCountries",
                                          "totalEnemiesDrowned",
                                          "totalEnemiesKilledBySpikes",
                                          "totalEnemiesKilledByGround",
                                          "lastFights",
                                          "lastEnemies",
                                          "lastPlayers",
                                          "lvlInk",
                                          "lvlSpeed",
                                          "lvlHealth",
                                          "lvlOffline",
                                          "revengeCount",
                                          "enemyData",
                                          "declinedRevenge",
                                          "isDataRestored",
                                          "leagueOutcome",
                                          "Winrate"};
  const std::string text = ToStoredText(SaveGame{}, kNow);
  // rfind with position 0 can only match at the very start, so this is a prefix test.
  EXPECT_EQ(text.rfind("{\n  \"Coins\": 0,\n  \"Gems\": 0,\n", 0), 0u) << "two-space indent";
  const Value v = engine::json::Parse(text);
  // Must be an ASSERT: the loop below indexes the object by names.size() and would run past the
  // end of a shorter one.
  ASSERT_EQ(v.Size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(v.AsObject()[i].first, names[i]) << i;

  // Expected values are in Dump's compact form, so text carries its own quotes. Winrate is 0.0 for
  // a record without fights, where wins divided by fights would have no value.
  const std::pair<const char*, const char*> defaults[] = {
      {"starterState", "1"},
      {"revancheData", "null"},
      {"upgrades", "[1,1,1,1]"},
      {"lessonData", R"({"counters":[]})"},
      {"unlockedWeapons", "null"},
      {"unlockedHats", "[true]"},
      {"firstTimeGameLaunched", R"("0001-01-01T00:00:00")"},
      {"currentLeagueTargetScore", "30"},
      {"cartParts", "{}"},
      {"buildMatrix", "null"},
      {"currCountry", R"("")"},
      {"enemyData", "null"},
      {"leagueOutcome", "null"},
      {"Winrate", "0.0"},
  };
  for (auto [name, json] : defaults) EXPECT_EQ(engine::json::Dump(v[name]), json) << name;
  ASSERT_EQ(v["boosters"].Size(), 10u);
  EXPECT_EQ(v["boosters"].AsArray()[9].AsString(), "0001-01-01T00:00:00");
}

// Fills the members whose stored form needs conversion or nesting: enums, dates, keyed counters,
// an optional struct and a matrix. The expected strings in the next two tests are built from these
// values, so change them together.
SaveGame Populated() {
  SaveGame r;
  r.Coins = 1250;
  r.firstTimeGameLaunched = DateTime::FromCivil(2026, 3, 1, 8, 30, 15.25);
  Quest q;
  q.type = Quest::Types::winXTimes;
  q.caption = "Win 3 times";
  q.targetValue = 3;
  // One minute after kNow, which makes isOnCooldown true when the record is written with kNow.
  q.cooldownTime = kNow.AddSeconds(60);
  r.quests = {q};
  r.updatedQuests.FromDictionary({{Quest::Types::drawXMeters, 2.5f}});
  r.lessonData.FromDictionary({{"intro", 2}});
  r.revancheData =
      PairPlayerEnemy{"Rex", "enemy_7", 2, 31, {1, 0}, {SkinSetTypes::hat, SkinSetTypes::wheel}, 3, 1};
  // A full 32 by 32 matrix survives reading, while the small [[1, 2]] in a later test is dropped.
  // The single 7 at row 0, column 31 would show up swapped rows and columns.
  r.buildMatrix = std::vector<std::vector<int>>(32, std::vector<int>(32, 0));
  (*r.buildMatrix)[0][31] = 7;
  r.cartParts = {{"jet_2", 3}};
  r.timerStorage = {{"lq_last_shown_time", kNow}};
  // Three wins in four fights give the Winrate of 0.75. All three history lists have four entries,
  // because reading cuts them to the shortest.
  r.lastFights = {true, false, true, true};
  r.lastEnemies = {"a", "b", "c", "d"};
  r.lastPlayers = {"p", "p", "q", "p"};
  return r;
}

TEST(SaveGameText, WritesEnumsByNameDatesAsIsoAndComputedMembersLast) {
  const Value v = Stored(Populated());
  const Value& quest = v["quests"].AsArray()[0];
  EXPECT_EQ(quest["type"].AsString(), "winXTimes");
  // isOnCooldown is worked out while writing and comes after the quest's stored members.
  EXPECT_EQ(quest.AsObject().back().first, "isOnCooldown");
  EXPECT_TRUE(quest["isOnCooldown"].AsBool());
  // Populated never sets maxTime, so 3600 is the quest's default.
  EXPECT_EQ(quest["maxTime"].AsInt(), 3600);
  EXPECT_EQ(v["firstTimeGameLaunched"].AsString(), "2026-03-01T08:30:15.25");
  EXPECT_EQ(engine::json::Dump(v["updatedQuests"]), R"({"counters":[{"name":"drawXMeters","count":2.5}]})");
  EXPECT_EQ(engine::json::Dump(v["revancheData"]),
            R"({"enemyName":"Rex","enemyId":"enemy_7","playerIndex":2,"flag":31,"enemySkinIndices":[1,0],)"
            R"("enemySkinTypes":["hat","wheel"],"arenaIndex":3,"arenaSet":1})");
  EXPECT_EQ(v["buildMatrix"].AsArray()[0].AsArray()[31].AsInt(), 7);
  EXPECT_EQ(v["Winrate"].AsDouble(), 0.75);
}

TEST(SaveGameText, ReadsBackWhatItWrote) {
  const std::string text = ToStoredText(Populated(), kNow);
  const ReadRecord read = ReadStoredText(text);
  ASSERT_TRUE(read.record);
  // The computed members are in the text too, so reading has to accept Winrate and isOnCooldown
  // without complaint.
  EXPECT_TRUE(read.issues.empty() && read.repairs.empty());
  // Comparing the two texts covers every written member without needing an equality test for
  // records.
  EXPECT_EQ(ToStoredText(*read.record, kNow), text);
  EXPECT_EQ(read.record->updatedQuests.ToDictionary().at(Quest::Types::drawXMeters), 2.5f);
}

TEST(SaveGameText, ReadingKeepsDefaultsForWhatIsMissingOrNullAndPadsShortLists) {
  // Pairs a stored text with a check on the record it yields. The loop below requires that none of
  // these texts raises an issue; repairs are not looked at.
  struct Case {
    const char* text;
    std::function<void(const SaveGame&)> check;
  };
  const Case cases[] = {
      {R"({"Coins": 40})",
       [](auto& r) {
         // Compares whole texts, which proves that every member other than Coins kept its default.
         EXPECT_EQ(ToStoredText(r, kNow), [] {
           SaveGame n;
           n.Coins = 40;
           return ToStoredText(n, kNow);
         }());
       }},
      {R"({"upgrades": [3, 1, 2, 5]})",
       [](auto& r) {
         EXPECT_EQ(r.upgrades, (std::vector<int>{3, 1, 2, 5}));
       }},
      {R"({"upgrades": [3]})",
       [](auto& r) {
         // The missing levels are filled from the default list of ones: [3] becomes 3, 1, 1, 1.
         EXPECT_EQ(r.upgrades, (std::vector<int>{3, 1, 1, 1}));
       }},
      {R"({"upgrades": null, "quests": null, "flags": null, "lessonData": null})",
       [](auto& r) {
         // A null counts as missing, so the list keeps its four default levels instead of becoming
         // empty.
         EXPECT_EQ(r.upgrades.size(), 4u);
         EXPECT_TRUE(r.quests.empty());
       }},
      {R"({"boosters": ["2026-01-01T00:00:00+02:00"]})",
       [](auto& r) {
         ASSERT_EQ(r.boosters.size(), 10u);
         // The +02:00 is ignored and not converted: midnight stays midnight on 1 January, where a
         // conversion to UTC would give 22:00 the day before.
         EXPECT_EQ(r.boosters[0], DateTime::FromCivil(2026, 1, 1));
       }},
      {R"({"buildMatrix": [[1, 2]], "someFutureMember": {"x": 1}})",
       [](auto& r) { EXPECT_FALSE(r.buildMatrix); }},
      {R"({"lastFights": [true, false], "lastEnemies": ["a"], "lastPlayers": ["p", "q", "r"]})",
       [](auto& r) {
         // The lists hold 2, 1 and 3 entries and are cut to the shortest, 1. The cut takes the
         // oldest entries from the front, so the last of each remains: false, "a" and "r".
         EXPECT_EQ(r.lastFights, std::vector<bool>{false});
         EXPECT_EQ(r.lastPlayers, std::vector<std::string>{"r"});
       }},
      {R"({"updatedQuests": {"counters": [{"name": "noSuchQuest", "count": 1}, {"name": "winXTimes", "count": 2}]}})",
       [](auto& r) {
         const auto dict = r.updatedQuests.ToDictionary();
         // The entry with an unknown quest name is skipped and its valid neighbour is kept.
         EXPECT_EQ(dict.size(), 1u);
         EXPECT_EQ(dict.at(Quest::Types::winXTimes), 2.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ReadRecord read = ReadStoredText(c.text);
    // The check dereferences the optional record, so the test has to stop here if there is none.
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_TRUE(read.issues.empty());
    c.check(*read.record);
  }
}

TEST(SaveGameText, BadTextGivesAClearMessageNotACrash) {
  // 100000 nested lists would exhaust the stack of a parser that recurses without limit; the
  // reader must stop at a depth limit and say so.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Each text gives no record at all, only an error. In the third, byte C3 announces a two-byte
  // UTF-8 character, but 28 can't be its second byte.
  const std::pair<std::string, const char*> unreadable[] = {
      {R"({"Coins": 12, "Gems": )", "not readable JSON"},
      {deep, "nested deeper"},
      {"{\"currCountry\": \"\xC3\x28\"}", "not readable JSON"},
      {"[1, 2]", "expected a JSON object, found list"},
      {"\"text\"", "expected a JSON object"},
  };
  for (const auto& [text, message] : unreadable) {
    const ReadRecord read = ReadStoredText(text);
    EXPECT_FALSE(read.record);
    EXPECT_NE(read.error.find(message), std::string::npos) << read.error;
  }
  // A readable object with wrong values in it still gives a record: each bad member falls back to
  // its default and adds an issue, while good ones such as Gems are read.
  const ReadRecord typed =
      ReadStoredText(R"({"Coins": "lots", "quests": [{"type": "noSuchKind"}, {"type": 999}, {"type": 1}],
                         "Gems": 3, "Hammers": 1e300})");
  ASSERT_TRUE(typed.record);
  EXPECT_EQ(typed.record->Coins, 0);
  EXPECT_EQ(typed.record->Gems, 3);
  // 1e300 fits no integer member, so it is reported and the default 0 stays.
  EXPECT_EQ(typed.record->Hammers, 0);
  ASSERT_EQ(typed.issues.size(), 4u);
  EXPECT_NE(typed.issues[0].find("Coins"), std::string::npos);
  // Issues come in the record's member order, not the text's: Hammers stands after quests in the
  // text but is reported before it.
  EXPECT_NE(typed.issues[1].find("Hammers: number out of range"), std::string::npos);
  EXPECT_NE(typed.issues[2].find("quests[0].type"), std::string::npos);
  EXPECT_NE(typed.issues[3].find("quests[1].type: unknown value 999"), std::string::npos) << typed.issues[3];
  // A quest of unknown type stays in the list as unknown, so the quests after it keep their
  // positions. The third one's number 1 is valid and adds no issue.
  ASSERT_EQ(typed.record->quests.size(), 3u);
  EXPECT_EQ(typed.record->quests[1].type, Quest::Types::unknown);
  EXPECT_EQ(typed.record->quests[2].type, Quest::Types::winXTimes);
  // Nothing stored yet is not a failure: both texts must give neither a record nor an error.
  for (const char* empty : {"", "null"})
    EXPECT_FALSE(ReadStoredText(empty).record || !ReadStoredText(empty).error.empty());
}

TEST(SaveGameHistory, KeepsTheLastFightsAndAnswersFromThem) {
  SaveGame r;
  // Static, so it applies to every record in the process until the reset at the end of the test.
  SaveGame::historyBound = [] { return 10; };
  // Eleven results against a bound of ten: e0 is pushed out and e1 becomes the oldest.
  for (int i = 0; i < 11; ++i) r.AddFightResult(i % 2 == 0, "e" + std::to_string(i), "p");
  EXPECT_EQ(r.lastFights.size(), 10u);
  EXPECT_EQ(r.lastEnemies.front(), "e1");

  r.lastFights = {true, false, true, true};
  EXPECT_FLOAT_EQ(r.Winrate(), 0.75f);
  r.lastEnemies = {"A", "B", "C"};
  // The second argument is how many of the newest enemies to search. The last 2 are B and C, so A
  // is missed; 3 reaches it; 7 is more than there are and searches them all; 0 does not mean none,
  // since A is found.
  const std::pair<int, bool> lookups[] = {{2, false}, {3, true}, {7, true}, {0, true}};
  for (auto [last, expected] : lookups) EXPECT_EQ(r.IsEnemyInLastFights("A", last), expected) << last;
  SaveGame::historyBound = [] { return 2; };
  // Without a count the bound decides: with 2, only B and C are searched.
  EXPECT_FALSE(r.IsEnemyInLastFights("A"));
  SaveGame::historyBound = [] { return -3; };  // a bad configuration empties the history, all three alike
  r.AddFightResult(true, "x", "y");
  // A negative bound acts as zero, so even the result just added is gone.
  EXPECT_TRUE(r.lastFights.empty() && r.lastEnemies.empty() && r.lastPlayers.empty());
  SaveGame::historyBound = nullptr;
}

}  // namespace
}  // namespace core::save

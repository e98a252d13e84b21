/*
 * Checks how a level's kind, arenas, player cart and enemies are chosen from the number of wins,
 * the settings, the packaged content and a saved opponent. A fixture supplies small hand-made
 * content and a fake catalog, and each test changes a few fields before asking for a plan. The
 * plan is plain data, so no scene is built. Many cases hand in something broken, such as an absent
 * template or an index out of range, and expect a usable level all the same.
 */
#include "battle/match/LevelChoice.h"

#include <gtest/gtest.h>

#include <set>

#include "support/LogCapture.h"

namespace battle::match {
namespace {

using core::save::PairPlayerEnemy;

// Templates that exist by name; bosses by path.
class FakeTemplates : public TemplateCatalog {
 public:
  std::set<std::string> paths;
  std::map<std::string, BossInfo> bosses;
  bool Exists(const std::string& path) const override { return paths.count(path) > 0; }
  std::optional<BossInfo> Boss(const std::string& path) const override {
    auto it = bosses.find(path);
    return it == bosses.end() ? std::nullopt : std::optional(it->second);
  }
};

class LevelChoiceTest : public ::testing::Test {
 protected:
  // The second pair's enemy is left out of the catalog on purpose, for the fallback tests. Of the
  // four regular enemies only EnemyCart_2 is listed, yet random levels still draw all four: that
  // draw goes by enemyPrefabCount, not by Exists.
  LevelChoiceTest() {
    content.arenaSets = {{"arenas/a.json", "arenas/b.json"}, {"arenas/c.json"}};
    content.bossArenas = {"arenas/boss0.json", "arenas/boss1.json"};
    content.battleArenas = {"arenas/battle.json"};
    content.blueprintSets = {{"carts/player/Bus", "carts/player/Tank"}};
    content.extraBlueprints = {"carts/player/Extra"};
    content.predefinedPairsSets = {{
        {"carts/player/Bus", "Prefabs/Predefined/Roller", "Rolly", 2},
        {"carts/player/Tank", "Prefabs/Predefined/Gone", "Ghost", 3},  // enemy template missing
    }};
    content.enemyPrefabCount = 4;
    for (auto p : {"carts/player/Bus", "carts/player/Tank", "Prefabs/Predefined/Roller",
                   "Prefabs/Enemies/EnemyCart_2"})
      templates.paths.insert(p);
    templates.bosses["Prefabs/Bosses/boss_0"] = {1, "Big Bad"};
  }

  // Builds a new LevelChoice on each call, so changes a test makes to content or settings between
  // calls take effect. The random generator is shared, so repeated calls go on along one stream
  // instead of repeating the first draw.
  LevelPlan Choose(int gamesWin, const PairPlayerEnemy* revenge = nullptr) {
    LevelChoice choice(content, settings, templates, names, random);
    return choice.Choose(gamesWin, revenge);
  }

  MatchContent content;
  LevelSettings settings;
  FakeTemplates templates;
  OpponentNames names{{"Wobbles"}};
  // The fixed seed makes each test draw the same numbers on every run, as gtest builds a new
  // fixture for each test.
  engine::base::Random random{7};
};

TEST_F(LevelChoiceTest, FirstLevelsBuildTheirPredefinedPair) {
  const LevelPlan plan = Choose(0);
  EXPECT_EQ(plan.kind, LevelKind::firstLevel);
  ASSERT_EQ(plan.enemies.size(), 1u);
  EXPECT_EQ(plan.enemies[0].id, "predefEnemy_Roller");
  EXPECT_EQ(plan.enemies[0].nickname, "Rolly");
  EXPECT_EQ(plan.enemies[0].flag, 2);
  EXPECT_EQ(plan.player.path, "carts/player/Bus");
  EXPECT_EQ(plan.player.index, 0);
  ASSERT_EQ(plan.arenas.size(), 1u);
  EXPECT_EQ(plan.arenas[0].arenaSet, 0);
}

TEST_F(LevelChoiceTest, FirstLevelWithAMissingEnemyTemplateGetsARandomEnemy) {
  const LevelPlan plan = Choose(1);
  ASSERT_EQ(plan.enemies.size(), 1u);
  // rfind with position 0 can match only at the start, so comparing with 0 is a test for the
  // prefix.
  EXPECT_EQ(plan.enemies[0].id.rfind("Prefabs/Enemies/EnemyCart_", 0), 0u) << plan.enemies[0].id;
  EXPECT_EQ(plan.enemies[0].path, plan.enemies[0].id);
  EXPECT_EQ(plan.player.path, "carts/player/Tank");
  EXPECT_EQ(plan.player.index, 1);
}

TEST_F(LevelChoiceTest, BossLevelsEveryTenthLevel) {
  // Nine wins means the tenth level is being played. Nine wins meet boss_0 and nineteen meet
  // boss_1.
  const LevelPlan plan = Choose(9);
  EXPECT_EQ(plan.kind, LevelKind::boss);
  EXPECT_TRUE(plan.isBossLevel);
  ASSERT_EQ(plan.enemies.size(), 1u);
  EXPECT_EQ(plan.enemies[0].path, "Prefabs/Bosses/boss_0");
  EXPECT_EQ(plan.enemies[0].id, "boss 0");
  EXPECT_EQ(plan.enemies[0].nickname, "Big Bad");
  EXPECT_EQ(plan.enemies[0].flag, -1);
  // The boss chooses its own arena: its arenaID is 1, which is the second entry of bossArenas.
  EXPECT_EQ(plan.arenas[0].path, "arenas/boss1.json");
  EXPECT_FALSE(plan.player.empty());
}

TEST_F(LevelChoiceTest, BossTestTable) {
  struct Case {
    int gamesWin;
    bool bossFight;
    bool boss;
  } cases[] = {{0, true, false}, {9, true, true}, {19, true, true}, {10, true, false}, {9, false, false}};
  // Ten wins is the eleventh level and so no boss, and with bossFight off even nine wins give
  // none.
  for (const Case& c : cases) {
    LevelSettings s;
    s.bossFight = c.bossFight;
    EXPECT_EQ(LevelChoice::BossFightCondition(c.gamesWin, s), c.boss) << c.gamesWin;
  }
}

TEST_F(LevelChoiceTest, MissingBossTemplateFallsBackToARandomLevel) {
  // The capture has to exist before the choice is made, or the warning would be missed.
  support::LogCapture log;
  const LevelPlan plan = Choose(19);  // boss 1 is not packaged
  EXPECT_EQ(plan.kind, LevelKind::random);
  EXPECT_FALSE(plan.isBossLevel);
  EXPECT_TRUE(log.Contains("Prefabs/Bosses/boss_1"));
}

TEST_F(LevelChoiceTest, RevengeBringsBackTheSavedOpponentInItsArena) {
  settings.revancheEnabled = true;
  PairPlayerEnemy saved;
  saved.enemyId = "Prefabs/Enemies/EnemyCart_2";
  saved.enemyName = "Grudge";
  saved.flag = 4;
  // playerIndex 1 is the Tank in the blueprint set, and arenaIndex 1 of set 0 is arenas/b.json.
  // Both differ from the first entry, so a choice that ignored the saved indices and took the
  // first would fail here.
  saved.playerIndex = 1;
  saved.arenaSet = 0;
  saved.arenaIndex = 1;
  saved.enemySkinIndices = {2};
  saved.enemySkinTypes = {core::save::SkinSetTypes::hat};
  const LevelPlan plan = Choose(4, &saved);
  EXPECT_EQ(plan.kind, LevelKind::revenge);
  EXPECT_EQ(plan.arenas[0].path, "arenas/b.json");
  EXPECT_EQ(plan.arenas[0].arenaIndex, 1);
  ASSERT_EQ(plan.enemies.size(), 1u);
  EXPECT_EQ(plan.enemies[0].id, saved.enemyId);
  EXPECT_EQ(plan.enemies[0].nickname, "Grudge");
  EXPECT_EQ(plan.enemies[0].flag, 4);
  EXPECT_EQ(plan.enemies[0].look, EnemyLook::saved);
  EXPECT_EQ(plan.player.path, "carts/player/Tank");
}

TEST_F(LevelChoiceTest, RevengeFallbacks) {
  settings.revancheEnabled = true;
  const std::string random = "Prefabs/Enemies/EnemyCart_";
  struct Case {
    std::string enemyId;
    int arenaSet, arenaIndex, playerIndex;
    std::string idPrefix;  // of the enemy that fights
    bool warns;
  } cases[] = {
      {"", -1, -1, -1, random, false},                                                  // nothing recorded
      {"predefEnemy_Roller", 0, 0, 0, random, true},                                    // names no template
      {"boss 3", 0, 0, 0, random, true},                                                // likewise
      {"Prefabs/Enemies/EnemyCart_2", 5, 0, 0, "Prefabs/Enemies/EnemyCart_2", false},   // set out of range
      {"Prefabs/Enemies/EnemyCart_2", 0, 9, -1, "Prefabs/Enemies/EnemyCart_2", false},  // index out of range
  };
  // The enemy and the arena fall back separately: an unusable id brings a random enemy, while a
  // bad arena set or index keeps the saved enemy and only changes the arena. An empty id means
  // nothing was recorded and passes without a warning, but an id that names no template is logged.
  for (const Case& c : cases) {
    support::LogCapture log;
    PairPlayerEnemy saved;
    saved.enemyId = c.enemyId;
    saved.arenaSet = c.arenaSet;
    saved.arenaIndex = c.arenaIndex;
    saved.playerIndex = c.playerIndex;
    const LevelPlan plan = Choose(4, &saved);
    ASSERT_EQ(plan.enemies.size(), 1u) << c.enemyId;
    EXPECT_EQ(plan.enemies[0].id.rfind(c.idPrefix, 0), 0u) << c.enemyId << " fought " << plan.enemies[0].id;
    ASSERT_EQ(plan.arenas.size(), 1u);
    EXPECT_GE(plan.arenas[0].arenaIndex, 0) << "an ordinary arena records its index";
    EXPECT_FALSE(plan.player.empty());
    EXPECT_EQ(log.Contains("cannot be loaded"), c.warns) << c.enemyId;
  }
}

TEST_F(LevelChoiceTest, RevengeDuringFirstLevelsIsNotUsedWithoutATarget) {
  settings.revancheEnabled = true;
  PairPlayerEnemy saved;
  // This template is in the catalog, so it is the first level that takes precedence here, not a
  // failed load of the saved enemy.
  saved.enemyId = "Prefabs/Enemies/EnemyCart_2";
  const LevelPlan plan = Choose(0, &saved);
  EXPECT_EQ(plan.kind, LevelKind::firstLevel);
  EXPECT_EQ(plan.enemies[0].id, "predefEnemy_Roller");
}

TEST_F(LevelChoiceTest, RandomLevelDrawsARegularEnemyWithAFlagAndName) {
  std::set<std::string> seen;
  // With four equally likely templates, the chance that 50 draws miss one is about 4 * 0.75^50, or
  // two in a million. As the seed is fixed, the outcome does not change from run to run either.
  for (int i = 0; i < 50; ++i) {
    const LevelPlan plan = Choose(4);
    EXPECT_EQ(plan.kind, LevelKind::random);
    const EnemyPlan& e = plan.enemies.at(0);
    EXPECT_GE(e.flag, 0);
    EXPECT_LE(e.flag, 5);
    EXPECT_FALSE(e.nickname.empty());
    EXPECT_EQ(e.look, EnemyLook::random);
    seen.insert(e.id);
  }
  EXPECT_EQ(seen.size(), 4u) << "all four regular templates come up";
}

TEST_F(LevelChoiceTest, ExtraBlueprintAndMatchmakingLevels) {
  settings.extraBlueprintsProbability = 1;
  EXPECT_EQ(Choose(4).kind, LevelKind::extraBlueprint);
  EXPECT_EQ(Choose(4).player.path, "carts/player/Extra");
  // Back to 0, so that the kind seen next comes from matchEnabled alone.
  settings.extraBlueprintsProbability = 0;
  settings.matchEnabled = true;
  const LevelPlan plan = Choose(4);  // no win-rate table: a random enemy
  EXPECT_EQ(plan.kind, LevelKind::matchmaking);
  EXPECT_EQ(plan.enemies.size(), 1u);
}

TEST_F(LevelChoiceTest, BattleSequenceShadowsBossAndLaysArenasInARow) {
  settings.setsEnabled = true;
  // Nine wins would bring a boss with these settings, so the sequence is shown to come first. The
  // content has a single battle arena, so the same one is used three times, at offsets 0, 74 and
  // 148. They belong to no arena set, hence the -1.
  const LevelPlan plan = Choose(9);
  EXPECT_EQ(plan.kind, LevelKind::sequence);
  ASSERT_EQ(plan.arenas.size(), 3u);
  ASSERT_EQ(plan.enemies.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(plan.arenas[i].offsetX, 74.0f * i);
    EXPECT_EQ(plan.arenas[i].arenaSet, -1);
    EXPECT_EQ(plan.enemies[i].arena, i);
  }
}

TEST_F(LevelChoiceTest, BadSettingsWarnAndStillBuildALevel) {
  struct Case {
    int setsLength, arenaSet;
    bool sets;
    size_t arenas;
    const char* warning;
  } cases[] = {{0, 0, true, 3, "below 1"},
               {-2, 0, true, 3, "below 1"},
               {kMaxSequenceLength, 0, true, kMaxSequenceLength, nullptr},
               {kMaxSequenceLength + 1, 0, true, 3, "above 10"},
               {1'000'000, 0, true, 3, "above 10"},
               {3, 7, false, 1, "Arena set index 7"},
               {3, -1, false, 1, "Arena set index -1"}};
  // A length outside 1 to 10 is replaced by 3 and not moved to the nearest limit: 11 gives three
  // arenas, not ten, while 10 itself is accepted silently. Every row writes all three settings, so
  // no row depends on the one before it.
  for (const Case& c : cases) {
    support::LogCapture log;
    settings.setsEnabled = c.sets;
    settings.setsLength = c.setsLength;
    settings.arenaSet = c.arenaSet;
    const LevelPlan plan = Choose(4);
    const std::string label = c.warning ? c.warning : "no warning";
    EXPECT_EQ(plan.arenas.size(), c.arenas) << label;
    if (c.sets) {
      EXPECT_EQ(plan.enemies.size(), c.arenas) << label;
    }
    EXPECT_FALSE(plan.arenas[0].path.empty());
    if (c.warning) {
      EXPECT_TRUE(log.Contains(c.warning)) << label;
    } else {
      EXPECT_FALSE(log.Contains("Battle sequence length")) << label;
    }
  }
}

TEST_F(LevelChoiceTest, HardEnemyLevels) {
  settings.hardEnemiesEnabled = true;
  LevelChoice choice(content, settings, templates, names, random);
  struct Case {
    int gamesWin;
    bool hard;
  } cases[] = {{18, true}, {14, true}, {8, false}, {15, false}, {24, true}};
  // 8 and 18 end in the same digit but differ in result, so the last digit of the win count alone
  // does not decide.
  for (const Case& c : cases) EXPECT_EQ(choice.IsHardEnemyLevel(c.gamesWin), c.hard) << c.gamesWin;
}

TEST_F(LevelChoiceTest, OverrideArenaForItsLevel) {
  // Overrides are keyed by the level counted from 1, so six wins meet the entry for level 7. The
  // arena comes from outside the sets and therefore has no index, which -1 records.
  content.levelArenaOverrides = {{{7, "arenas/special.json"}}};
  const LevelPlan plan = Choose(6);
  EXPECT_EQ(plan.arenas[0].path, "arenas/special.json");
  EXPECT_EQ(plan.arenas[0].arenaIndex, -1);
}

}  // namespace
}  // namespace battle::match

namespace battle::match {
namespace {

TEST_F(LevelChoiceTest, MatchedLevelsTakeTheirEnemyFromTheWinRateTable) {
  templates.paths.insert("Prefabs/Enemies/EnemyCart_1");
  // Each line holds a player cart's short name, an enemy template and a win rate, parted by tabs.
  // Both carts have a line, so whichever one is drawn finds an enemy.
  const std::string table = "Bus\tPrefabs/Enemies/EnemyCart_1\t0.7\nTank\tPrefabs/Enemies/EnemyCart_1\t0.7\n";
  core::save::SaveGame history;
  // The choice receives a pointer to history, so edits made to it between calls are seen by the
  // next choice. The table is captured by value, and the loader hands out a copy each time it is
  // asked.
  auto choose = [&](int gamesWin) {
    LevelChoice choice(content, settings, templates, names, random);
    choice.UseMatchData(&history, [table] { return std::optional<std::string>(table); });
    return choice.Choose(gamesWin, nullptr);
  };
  settings.matchEnabled = true;
  LevelPlan plan = choose(4);
  EXPECT_EQ(plan.kind, LevelKind::matchmaking);
  ASSERT_EQ(plan.enemies.size(), 1u);
  EXPECT_EQ(plan.enemies[0].id, "Prefabs/Enemies/EnemyCart_1");
  // A matched enemy has flag -1 and a random one 0 to 5. The fallback check further down uses this
  // to tell which of the two it got.
  EXPECT_EQ(plan.enemies[0].flag, -1);
  EXPECT_EQ(plan.enemies[0].nickname, "Wobbles");

  history.lastEnemies = {"Prefabs/Enemies/EnemyCart_1"};  // just met: matchmaking falls back
  EXPECT_GE(choose(4).enemies[0].flag, 0) << "a random enemy, with a flag";
  // Without this the only enemy in the table would still count as just met, and the first levels
  // below could not be given it.
  history.lastEnemies.clear();

  // The target equals the rate in the table, so that enemy fits. With a target set, a first level
  // keeps its pair's cart and nickname but takes its enemy from the table.
  settings.matchFirstLevelsTargetWinrate = 0.7f;
  plan = choose(0);
  EXPECT_EQ(plan.player.path, "carts/player/Bus");
  EXPECT_EQ(plan.enemies[0].id, "Prefabs/Enemies/EnemyCart_1");
  EXPECT_EQ(plan.enemies[0].nickname, "Rolly") << "the first pair's name";
  // The second pair's own template is missing, yet its nickname is still used for the matched
  // enemy.
  plan = choose(1);
  EXPECT_EQ(plan.enemies[0].id, "Prefabs/Enemies/EnemyCart_1");
  EXPECT_EQ(plan.enemies[0].nickname, "Ghost");
}

}  // namespace
}  // namespace battle::match

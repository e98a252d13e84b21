/*
 * Holds the packaged data to what the level choice relies on: every arena, enemy and boss it names
 * can be loaded, enemies and bosses are armed and differ from one another, and every arena can be
 * joined to the next in a sequence. Most tests read the real assets, so a change to the data alone
 * can fail them. The last one points the asset root at a temporary copy with a broken reference
 * and checks the error text.
 */
#include "battle/match/MatchContent.h"
#include "battle/match/TemplateCatalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "battle/arena/ArenaShape.h"
#include "battle/carts/CartTemplate.h"
#include "battle/match/ArenaGates.h"
#include "battle/match/LevelPlan.h"
#include "engine/assets/Assets.h"

namespace battle::match {
namespace {

using carts::CartTemplate;
using carts::PieceKind;

// The outline of a cart as its pieces' kinds and places, to tell shapes apart.
std::string Shape(const CartTemplate& t) {
  // Being sorted, the parts give the same text whatever order the pieces are stored in, and equal
  // pieces are all kept. Places are rounded to half units and widths to quarters, so small shifts
  // do not make a new shape: x 1.3 and x 1.5 both become 3.
  std::multiset<std::string> parts;
  for (const auto& p : t.pieces)
    parts.insert(std::string(carts::NameOf(p.kind)) + ":" + std::to_string(std::lround(p.position.x * 2)) +
                 "," + std::to_string(std::lround(p.position.y * 2)) + ":" +
                 std::to_string(std::lround(p.size.x * 4)));
  std::string out;
  for (const auto& s : parts) out += s + ";";
  return out;
}

TEST(MatchContentTest, PackagedLevelsLoadWithEveryReference) {
  const MatchContent c = MatchContent::Load();
  EXPECT_EQ(c.enemyPrefabCount, 24);
  ASSERT_EQ(c.predefinedPairsSets.size(), 1u);
  EXPECT_EQ(c.predefinedPairsSets[0].size(), 9u);
  // The sets, their levels' arenas, the sequences' and the bosses' together meet every arena.
  std::set<std::string> arenas;
  for (const auto& set : c.arenaSets) arenas.insert(set.begin(), set.end());
  for (const auto& list : c.levelArenaOverrides)
    for (const auto& o : list) arenas.insert(o.arena);
  for (const auto& a : c.battleArenas) arenas.insert(a);
  // The insert fails if the arena is already there, which catches a boss arena that is also an
  // ordinary one or is listed twice. It also adds the boss arenas to the set, so the count below
  // covers them.
  for (const auto& a : c.bossArenas) EXPECT_TRUE(arenas.insert(a).second) << a << " is no ordinary arena";
  EXPECT_GE(c.bossArenas.size(), 4u);
  EXPECT_EQ(arenas.size(), battle::arena::ArenaShape::List().size()) << "every arena is met";
  EXPECT_EQ(c.enemyStrongPrefabCount, 8);
  EXPECT_EQ(c.enemyStrongNewPrefabCount, 8);
  EXPECT_FALSE(c.blueprintSets.at(0).empty());
  for (const auto& pair : c.predefinedPairsSets[0]) {
    EXPECT_NO_THROW(CartTemplate::Load(pair.enemy)) << pair.enemy;
    EXPECT_NO_THROW(CartTemplate::Load(pair.player)) << pair.player;
  }
}

TEST(MatchContentTest, RegularEnemiesAreArmedAndAllDifferent) {
  std::set<std::string> shapes;
  // The number is written out here and below, so it has to change together with enemyPrefabCount.
  for (int i = 0; i < 24; ++i) {
    const std::string path = "Prefabs/Enemies/EnemyCart_" + std::to_string(i);
    const CartTemplate t = CartTemplate::Load(path);
    int wheels = 0, weapons = 0;
    for (const auto& p : t.pieces) {
      wheels += p.kind == PieceKind::wheel;
      weapons += p.kind == PieceKind::weapon;
    }
    EXPECT_GE(wheels, 1) << path;
    EXPECT_GE(weapons, 1) << path;
    EXPECT_FALSE(t.joints.empty()) << path;
    shapes.insert(Shape(t));
  }
  // Equal outlines fall together in the set, so the full count is reached only if no two carts
  // look alike.
  EXPECT_EQ(shapes.size(), 24u);
}

TEST(MatchContentTest, BossesAreArmedNamedAndEachADesignOfItsOwn) {
  const MatchContent c = MatchContent::Load();
  const AssetTemplateCatalog catalog;
  std::set<std::string> shapes, names;
  for (int i = 0; i < 22; ++i) {
    const std::string path = "Prefabs/Bosses/boss_" + std::to_string(i);
    const auto boss = catalog.Boss(path);
    ASSERT_TRUE(boss) << path;
    // arenaID is an index into bossArenas, so it has to stay below that list's size.
    EXPECT_LT(boss->arenaID, static_cast<int>(c.bossArenas.size())) << path;
    names.insert(boss->name);
    const CartTemplate t = CartTemplate::Load(path);
    int weapons = 0;
    for (const auto& p : t.pieces) weapons += p.kind == PieceKind::weapon;
    EXPECT_GE(weapons, 1) << path;
    shapes.insert(Shape(t));
  }
  EXPECT_EQ(shapes.size(), 22u);
  EXPECT_EQ(names.size(), 22u);
}

TEST(MatchContentTest, EveryArenaHasGatesForASequence) {
  for (const std::string& file : battle::arena::ArenaShape::List()) {
    const auto shape = battle::arena::ArenaShape::Load(file);
    const ArenaGates g = ArenaGates::FromJson(engine::assets::Assets::ReadJson(file), file, shape);
    ASSERT_TRUE(g.bridge && g.trigger) << file;
    EXPECT_GT(g.trigger->x, shape.leftWallX) << file;
    // It stands on this arena's ground past the exit wall and reaches the next arena's, laid out alike.
    const float from = g.bridge->x - g.bridge->width / 2, to = g.bridge->x + g.bridge->width / 2;
    EXPECT_GT(shape.GroundHeightAt(from), shape.killingPlaneY) << file << ": the bridge starts on ground";
    // Taking off the spacing turns the bridge's far end into the next arena's own coordinates.
    // With x 40, width 10 and a spacing of 74, the edges are 35 and 45, and 45 becomes -29 there.
    EXPECT_GT(shape.GroundHeightAt(to - kSequenceArenaSpacing), shape.killingPlaneY) << file;
  }
}

TEST(MatchContentTest, ABrokenReferenceNamesFileAndKey) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("levels_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "match");
  const auto root = engine::assets::Assets::Root();
  std::filesystem::copy(root / "arenas", dir / "arenas");
  std::filesystem::copy(root / "Prefabs", dir / "Prefabs", std::filesystem::copy_options::recursive);
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before anything loads it.
  std::ofstream(dir / "match/levels.json") << R"({"arenaSets": [{}], "battleArenas": ["arenas/nowhere.json"],
      "blueprintSets": [{}], "predefinedPairsSets": [{"pairs": []}]})";
  engine::assets::Assets::SetRoot(dir);
  try {
    MatchContent::Load();
    // Reached only if Load returned without throwing.
    ADD_FAILURE() << "a missing arena was accepted";
  } catch (const engine::assets::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("match/levels.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("battleArenas"), std::string::npos) << e.what();
  }
  // The root is shared by the whole process, so it is put back before the directory goes, or later
  // tests would look for their assets there.
  engine::assets::Assets::SetRoot(root);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace battle::match

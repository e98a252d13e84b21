/*
 * Checks that arena, look and effect data load, and that bad data is refused with an error naming
 * the file and key. Packaged arenas are built in a scene, where the ground height computed from
 * the outlines must agree with a raycast against the real colliders. The tests of bad files point
 * the global asset root at a temporary folder and put it back afterwards, so the packaged-content
 * tests read the real data.
 */
#include "battle/arena/ArenaShape.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/LookPreset.h"
#include "battle/effects/FightEffects.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Engine.h"

using battle::arena::ArenaBuilder;
using battle::arena::ArenaShape;
using engine::assets::AssetError;
using engine::assets::Assets;

namespace {

// Every packaged arena: spawns between the walls and over ground, and colliders where the data says.
TEST(ArenaShapeTest, PackagedArenasStandTheirCartsOnTheirColliders) {
  const auto files = ArenaShape::List();
  ASSERT_GE(files.size(), 6u);
  for (const std::string& file : files) {
    const ArenaShape shape = ArenaShape::Load(file);
    engine::scene::Engine::Get().Reset();
    engine::scene::Engine::Get().RegisterScene("Arena", [](engine::scene::Scene&) {});
    engine::scene::Engine::Get().LoadScene("Arena");
    auto& scene = engine::scene::Engine::Get().Active();
    // Built 100 units to the right, so an object or collider that ignored the arena's origin would
    // miss its place.
    const auto objects = ArenaBuilder::Build(scene, shape, {100, 0, 0});
    EXPECT_EQ(objects.killingPlane->transform.Position().y, shape.killingPlaneY) << file;
    auto& world = scene.Service<engine::physics::World2D>();
    for (auto* spawn : {objects.playerSpawnPoint, objects.enemySpawnPoint}) {
      const glm::vec3 at = spawn->transform.Position();
      // Outlines are in the arena's own coordinates, so the 100 is taken off again. A world x of
      // 103 asks for the height at 3.
      const float ground = shape.GroundHeightAt(at.x - 100);
      // Where no block lies below, the height falls back to the killing plane, so more than 1
      // above it also proves there is ground under the spawn.
      EXPECT_GT(ground, shape.killingPlaneY + 1) << file << " " << spawn->name;
      // A spawn may sit up to 0.5 below the surface, but no deeper.
      EXPECT_LT(ground, at.y + 0.5f) << file << " " << spawn->name << " starts inside the ground";
      // From just above the spawn: an overhead block higher up is no floor.
      const auto hit = world.Raycast({at.x, at.y + 1}, {0, -1}, 40);
      ASSERT_TRUE(hit) << file;
      EXPECT_NEAR(hit->point.y, ground, 0.05f) << file << " " << spawn->name;
    }
  }
  engine::scene::Engine::Get().Reset();
}

TEST(ArenaShapeTest, GroundHeightIsTheHighestBlockAndTheWaterElsewhere) {
  ArenaShape shape;
  shape.killingPlaneY = -9;
  // A flat block with its top at -2 carries a triangle that peaks at (5, 1). At x = 3.5, halfway
  // from 2 to 5, the slope has climbed half of its 3 units, to -0.5. At x = 20 only the ceiling is
  // present, which does not count as ground, so the water at -9 is returned.
  shape.ground = {{.outline = {{0, -10}, {10, -10}, {10, -2}, {0, -2}}},
                  {.outline = {{2, -2}, {8, -2}, {5, 1}}},
                  {.outline = {{0, 9}, {30, 9}, {30, 12}, {0, 12}}, .overhead = true}};  // a ceiling
  EXPECT_FLOAT_EQ(shape.GroundHeightAt(1), -2);
  EXPECT_FLOAT_EQ(shape.GroundHeightAt(5), 1);
  EXPECT_FLOAT_EQ(shape.GroundHeightAt(3.5f), -0.5f);
  EXPECT_FLOAT_EQ(shape.GroundHeightAt(20), -9);
}

// Gives each test an asset root of its own. The process id in the folder name keeps test processes
// running side by side from overwriting each other's files.
class ArenaFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the root changes: TearDown restores it, and one test still reads a packaged
    // file through it.
    previous = Assets::Root();
    root = std::filesystem::temp_directory_path() / ("inkcart-arenas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "arenas");
    Assets::SetRoot(root);
  }
  void TearDown() override {
    // The root goes back first, so the assets never point at a deleted folder.
    Assets::SetRoot(previous);
    std::filesystem::remove_all(root);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a load
  // reads it. The subfolder must already exist; SetUp makes only arenas.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
  std::filesystem::path previous, root;
};

TEST_F(ArenaFilesTest, BadArenasNameTheFileAndKey) {
  // A valid block, so that in the cases using it the added key is the only thing wrong. Of the
  // cases without it, one has an outline of just two points and another dents inward at (2, 1), as
  // blocks must be convex.
  const std::string block = R"({"outline": [[0, -10], [10, -10], [10, -2], [0, -2]]})";
  struct Case {
    std::string json;
    std::string key;
  } cases[] = {
      {R"({"ground": []})", "ground"},
      {R"({"ground": [{"outline": [[0, 0], [1, 0]]}]})", "ground[0].outline"},
      {R"({"ground": [{"outline": [[0, 0], [4, 0], [2, 1], [4, 4], [0, 4]]}]})", "ground[0].outline"},
      {R"({"ground": [{"outline": [[0, 0], [4, 0], "x"]}]})", "ground[0].outline[2]"},
      {R"({"ground": [)" + block + R"(], "leftWallX": 5, "rightWallX": 1})", "rightWallX"},
      {R"({"ground": [)" + block + R"(], "enemySpawn": [50, 0]})", "enemySpawn"},
      {R"({"ground": [)" + block + R"(], "scenery": {"rocks": 500}})", "scenery.rocks"},
      {R"({"ground": [)" + block + R"(], "killingPlaneY": "low"})", "killingPlaneY"},
  };
  for (const Case& c : cases) {
    Write("arenas/bad.json", c.json);
    try {
      ArenaShape::Load("arenas/bad.json");
      // Reached only when nothing was thrown; without it, a bad arena that loaded would pass
      // unnoticed.
      ADD_FAILURE() << "loaded " << c.json;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("arenas/bad.json, key " + c.key), std::string::npos) << e.what();
    }
  }
}

TEST_F(ArenaFilesTest, BadLooksAndEffectsNameTheFileAndKey) {
  std::filesystem::create_directories(root / "looks");
  std::filesystem::create_directories(root / "effects");
  Write("looks/bad.json",
        R"({"sky": {}, "fog": {"start": 10, "end": 90}, "light": {"color": "blue"}, "water": {}})");
  // The inner catch checks the message, then rethrows so that EXPECT_THROW can check the type as
  // well.
  EXPECT_THROW(
      {
        try {
          battle::arena::LookPreset::Load("looks/bad.json");
        } catch (const AssetError& e) {
          EXPECT_NE(std::string(e.what()).find("key light.color"), std::string::npos) << e.what();
          throw;
        }
      },
      AssetError);
  // The speed range runs backwards, from 5 down to 2.
  Write("effects/bad.json", R"({"hit": {"burst": 10, "speed": [5, 2]}})");
  EXPECT_THROW(
      {
        try {
          battle::effects::FightEffectLooks::Load("effects/bad.json");
        } catch (const AssetError& e) {
          EXPECT_NE(std::string(e.what()).find("key hit.speed"), std::string::npos) << e.what();
          throw;
        }
      },
      AssetError);
  // The packaged looks without one the fight's builders take by name.
  std::ifstream packaged(previous / "effects" / "fight.json");
  // Read through the saved root, because the asset root now points at the temporary folder.
  engine::json::Value fx = engine::json::Parse(std::string(std::istreambuf_iterator<char>(packaged), {}));
  // Only this member goes, so the rest of the file stays valid and the error can come from nothing
  // but its absence.
  std::erase_if(fx.AsObject(), [](const auto& member) { return member.first == "fallRing"; });
  Write("effects/bad.json", engine::json::Dump(fx));
  try {
    battle::effects::FightEffectLooks::Load("effects/bad.json");
    ADD_FAILURE() << "loaded the looks without fallRing";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("effects/bad.json, key fallRing: missing"), std::string::npos)
        << e.what();
  }
}

TEST(ArenaContentTest, LooksAndEffectsLoad) {
  const auto looks = Assets::List(battle::arena::LookPreset::kFolder, ".json");
  // The count is exact: adding or removing a packaged look means changing it here.
  EXPECT_EQ(looks.size(), 4u);
  for (const auto& file : looks) EXPECT_NO_THROW(battle::arena::LookPreset::Load(file)) << file;
  EXPECT_NO_THROW(battle::effects::FightEffectLooks::Load());
}

}  // namespace

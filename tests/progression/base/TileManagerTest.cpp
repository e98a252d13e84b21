#include "progression/base/TileManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/RemoteConfigs.h"
#include "core/config/RemoteConfigsLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace progression::base {
namespace {

using core::config::RemoteConfigsLoader;
using engine::scene::Engine;
using engine::scene::Object;
using engine::scene::Ref;

// A base of a deck and two rooms of three looks each, on a grid of its own, with the log captured.
class TileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoteConfigsLoader::Replace(
        std::make_shared<const core::config::BaseConfig>(core::config::BaseConfig{true}));
    previousSink = engine::base::Log::SetSink([this](engine::base::LogLevel level, std::string_view line) {
      if (level == engine::base::LogLevel::warning) warnings.emplace_back(line);
    });
    Engine::Get().Reset();
    Engine::Get().RegisterScene("B", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("B");
    Object& root = Engine::Get().Active().Create("Base");
    tiles = &root.Add<TileManager>();
    tiles->db.buildings = {
        {"Deck", 0, {{}, {}, {}}}, {"Cabin", 10, {{}, {}, {}}}, {"Shed", 20, {{}, {}, {}}}};
    tiles->makeBuilding = [](Object& parent, int building, int look) -> Object& {
      Object& o = parent.CreateChild("B" + std::to_string(building) + "L" + std::to_string(look));
      if (building == 0) o.Add<BaseTile>().slot = Ref<Object>(&o.CreateChild("Marker"));
      return o;
    };
    tiles->makePiece = [](Object& parent, BaseGrid::Piece::Kind) -> Object& {
      return parent.CreateChild("Piece");
    };
    tiles->invCaption = Ref<engine::ui::Label>(&root.CreateChild("Caption").Add<engine::ui::Label>("", 40));
    tiles->Bind(grid, buildingIndex);
  }
  void TearDown() override {
    TileManager::inst = {};
    Engine::Get().Reset();
    engine::base::Log::SetSink(previousSink);
    RemoteConfigsLoader::ResetToDefaults();
  }
  void Start() { Engine::Get().Frame(0.02f); }
  // The room standing on a cell's deck, or null.
  Object* RoomAt(int x, int z) {
    for (auto& child : tiles->object().children())
      if (auto* tile = child->Get<BaseTile>())
        if (tile->building && tiles->GetPosition(x, z) == child->transform.Position())
          return tile->building.Get();
    return nullptr;
  }

  BaseGrid::Matrix grid = BaseGrid::Matrix(BaseGrid::kSize, std::vector<int>(BaseGrid::kSize, 0));
  int buildingIndex = 1;
  TileManager* tiles = nullptr;
  std::vector<std::string> warnings;
  engine::base::Log::Sink previousSink;
};

TEST_F(TileManagerTest, AStoredCodeThatNamesNoBuildingIsNamedInTheLogAndSkipped) {
  grid[10][10] = 1;
  grid[10][11] = 5;   // Cabin, look 1
  grid[11][10] = 40;  // no such building
  Start();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("(10,11)"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("40"), std::string::npos) << warnings[0];
  EXPECT_EQ(grid[11][10], 40);  // kept for a version that knows it
  ASSERT_NE(RoomAt(11, 10), nullptr);
  EXPECT_EQ(RoomAt(11, 10)->name, "B1L1");
  EXPECT_EQ(RoomAt(10, 11), nullptr);
  EXPECT_TRUE(BaseGrid::IsSlot(grid[9][10]));  // the rest of the base is decorated as usual
}

TEST_F(TileManagerTest, BuildingADeckThenEveryRoomEndsTheInventory) {
  grid[10][10] = 1;
  Start();
  EXPECT_EQ(tiles->invCaption->text, "Cabin");
  tiles->SetTileToBuild(2);
  tiles->ToggleBuildMode(true);
  EXPECT_FALSE(tiles->BuildTile(10, 10, tiles->tileToBuild));  // a deck goes on a slot only
  ASSERT_TRUE(BaseGrid::IsSlot(grid[10][11]));
  EXPECT_TRUE(tiles->BuildTile(11, 10, tiles->tileToBuild));
  EXPECT_EQ(grid[10][11], 2);
  EXPECT_EQ(tiles->state, 0);  // a build ends build mode
  EXPECT_TRUE(BaseGrid::IsSlot(grid[10][12]));

  tiles->SetTileToBuild(6);  // the inventory's third entry: the current building's third look
  EXPECT_EQ(tiles->tileToBuild, 6);
  EXPECT_TRUE(tiles->BuildTile(10, 10, tiles->tileToBuild));
  EXPECT_FALSE(tiles->BuildTile(10, 10, 5));  // a room needs a bare deck
  EXPECT_EQ(buildingIndex, 2);
  EXPECT_EQ(tiles->invCaption->text, "Shed");
  tiles->SetTileToBuild(4);
  EXPECT_TRUE(tiles->BuildTile(11, 10, tiles->tileToBuild));
  EXPECT_EQ(grid[10][11], 7);
  EXPECT_EQ(tiles->invCaption->text, "No more buildings to build");
  EXPECT_TRUE(warnings.empty());
}

// The panel's title is the building's name in the player's language; its key lets the label follow a
// change of language. The end of the list is said in that language too.
TEST_F(TileManagerTest, TheInventoryNamesTheBuildingInThePlayersLanguage) {
  auto& texts = engine::ui::Localization::Get();
  texts.SetLanguage("de");
  grid[10][10] = 1;
  Start();
  EXPECT_EQ(tiles->invCaption->text, "Hütte");
  EXPECT_EQ(tiles->invCaption->key, "base.building.cabin");
  buildingIndex = 3;
  tiles->UpdateInv();
  EXPECT_EQ(tiles->invCaption->text, "Keine Gebäude mehr zu bauen");
  texts.SetLanguage("en");
}

}  // namespace
}  // namespace progression::base

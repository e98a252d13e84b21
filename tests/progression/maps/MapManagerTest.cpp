/*
 * Checks how a map built from templates numbers its active points, clamps a requested level and
 * ends at its last point. The fixture loads an empty scene, gives the manager templates and counts
 * its events and hats. Engine and manager are reached through statics, so each test sets them up
 * and clears them again.
 */
#include "progression/maps/MapManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "progression/maps/CameraDrag.h"

namespace progression::maps {
namespace {

using engine::scene::Engine;
using engine::scene::Object;

// A map of two stretches, five points in all, the third inactive, with the rig among its children.
class MapManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("M", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("M");
    map = &Engine::Get().Active().Create("Map").Add<MapManager>();
    map->mapTemplate = [](Object& parent) -> Object& {
      Object& container = parent.CreateChild("Container");
      float z = 0;
      for (int stretch = 0; stretch < 2; ++stretch) {
        Object& fragment = container.CreateChild("Fragment");
        fragment.Add<MapFragment>();
        for (int i = 0; i < (stretch == 0 ? 3 : 2); ++i) {
          Object& point = fragment.CreateChild("Point");
          // The step is taken for the inactive point too, so the points stand at 4, 8, 12, 16 and
          // 20 and skipping the third leaves a gap at 12.
          point.transform.localPosition = {0, 0, z += 4};
          point.Add<MapPoint>();
          if (stretch == 0 && i == 2) point.SetActive(false);
        }
      }
      container.CreateChild("Rig").Add<CameraDrag>();
      return container;
    };
    map->cursorTemplate = [](Object& parent) -> Object& { return parent.CreateChild("Cursor"); };
    map->giveHat = [this] { ++hats; };
    map->Listen(map->OnMapFinish, [this] { ++finished; });
    map->Listen(map->OnMapShown, [this] { ++shown; });
  }
  void TearDown() override {
    // Cleared before the engine reset, so the static does not outlive the scene it refers to.
    MapManager::inst = {};
    Engine::Get().Reset();
  }
  MapManager* map = nullptr;
  int hats = 0, finished = 0, shown = 0;
};

TEST_F(MapManagerTest, InactivePointsAreSkippedAndTheNumbersCloseOverThem) {
  map->LoadMap();
  ASSERT_EQ(map->totalLevels, 4);
  EXPECT_EQ(map->points[2]->number, 3);
  EXPECT_FLOAT_EQ(map->points[2]->transform().Position().z, 16);  // the fourth made, the third active
  // The active points run from 4 to 20; the limits reach 10 before the first and 5 past the last,
  // so -6 to 25.
  EXPECT_FLOAT_EQ(map->cameraMan->limitZ.x, 4 - 10);
  EXPECT_FLOAT_EQ(map->cameraMan->limitZ.y, 20 + 5);
  map->LoadMap();  // once per scene
  EXPECT_EQ(map->totalLevels, 4);
}

TEST_F(MapManagerTest, PlacementIsClampedAndOnlyTheFirstShowingMovesTheCursor) {
  map->ShowMap(-3);
  EXPECT_EQ(map->currLevel, 0);
  EXPECT_FLOAT_EQ(map->mapCursor->transform.Position().z, 4);
  map->ShowMap(99);
  EXPECT_EQ(map->currLevel, 3);
  EXPECT_FLOAT_EQ(map->mapCursor->transform.Position().z, 4);  // placed once in a scene
}

TEST_F(MapManagerTest, TheLastPointFinishesAtOnceWithoutTheWinStep) {
  // Index 3 is the last of four active points. No frame is run, so the finish and the hat must
  // come within the call.
  map->ShowMap(3);
  map->NextLevel();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hats, 1);
}

}  // namespace
}  // namespace progression::maps

/*
 * Follows a player across a world of countries: choosing the starting country, showing the saved
 * point, walking on after a win, and capturing a country to move to the next. The map reads and
 * writes the fixture's save record through a callback, so tests set the record before showing the
 * map and check it afterwards. A win plays out over engine frames, which Run supplies; without
 * them the shown event does not arrive.
 */
#include "progression/maps/MapWorldManager.h"

#include <gtest/gtest.h>

#include "core/save/SaveGame.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "progression/maps/CameraDrag.h"

namespace progression::maps {
namespace {

using engine::scene::Engine;
using engine::scene::Object;

// Three countries of 3, 2 and 4 points in a row along x, DE next to GB; each with its framing camera.
class MapWorldManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("W", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("W");
    map = &Engine::Get().Active().Create("World").Add<MapWorldManager>();
    // A pointer to the fixture's own record, so what the map saves is what the test reads.
    map->record = [this] { return &record; };
    map->save = [this] { ++saves; };
    // Read when called, so a test can still change the device after SetUp.
    map->deviceCountry = [this] { return device; };
    map->mapTemplate = [](Object& parent) -> Object& {
      Object& container = parent.CreateChild("Container");
      float x = 0;
      MapCountry* de = nullptr;
      // The order matters: DE must be made before GB, because GB's turn writes through the pointer
      // that DE's turn sets.
      for (auto [code, points] : {std::pair{"FR", 3}, {"DE", 2}, {"GB", 4}}) {
        Object& o = container.CreateChild(code);
        // x grows before it is used, so FR stands at 20, DE at 40 and GB at 60.
        o.transform.localPosition = {x += 20, 0, 0};
        auto& country = o.Add<MapCountry>();
        country.countryCode = code;
        for (int i = 0; i < points; ++i) {
          Object& p = o.CreateChild("Point");
          p.transform.localPosition = {0, 0, 3.0f * i};
          auto& point = p.Add<MapPoint>();
          point.done = engine::scene::Ref<Object>(&p.CreateChild("Done"));
          point.curr = engine::scene::Ref<Object>(&p.CreateChild("Current"));
          point.locked = engine::scene::Ref<Object>(&p.CreateChild("Locked"));
        }
        Object& eye = o.CreateChild("Holder").CreateChild("Eye");
        eye.transform.localPosition = {0, 12, -7};
        eye.Add<engine::render::Camera>();
        eye.SetActive(false);
        if (country.countryCode == "DE") de = &country;
        // The link goes one way: DE lists GB, while GB lists no neighbour.
        if (country.countryCode == "GB") de->neighboringCountries.emplace_back(&o);
      }
      Object& rig = container.CreateChild("Rig");
      rig.transform.localPosition = {0, 5, 0};
      rig.Add<CameraDrag>();
      rig.CreateChild("RigEye").Add<engine::render::Camera>();
      return container;
    };
    map->cursorTemplate = [](Object& parent) -> Object& { return parent.CreateChild("Cursor"); };
    map->Listen(map->OnMapShown, [this] { ++shown; });
  }
  void TearDown() override {
    MapWorldManager::inst = {};
    Engine::Get().Reset();
  }
  // Advances in steps of 0.05 s, so Run(2) is about 40 frames and anything timed gets its
  // intermediate updates.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) Engine::Get().Frame(0.05f);
  }
  MapWorldManager* map = nullptr;
  core::save::SaveGame record;
  std::string device = "GB";
  int saves = 0, shown = 0;
};

TEST_F(MapWorldManagerTest, TheStartingCountryComesFromTheRecordElseTheDevice) {
  struct Case {
    std::string saved, device, expected;
  };
  for (const Case& c : {Case{"", "de", "DE"},     // the device's region ignores case
                        Case{"", "BR", "FR"},     // no such country: the first
                        Case{"GB", "de", "GB"},   // the saved one wins
                        Case{"de", "GB", "GB"},   // saved codes match exactly: the initial one
                        Case{"ZZ", "", "FR"}}) {  // unknown saved code: the initial one, no crash
    // Each case needs a newly built map. SetUp does not touch the record, so the saved country is
    // set afresh below.
    TearDown();
    SetUp();
    record.currCountry = c.saved;
    device = c.device;
    map->LoadMap();
    // Stops here if no country was chosen, since the next line dereferences it.
    ASSERT_TRUE(map->currCountry) << c.saved << "/" << c.device;
    EXPECT_EQ(map->currCountry->countryCode, c.expected) << c.saved << "/" << c.device;
  }
}

TEST_F(MapWorldManagerTest, ShowingStartsFromTheSavedPointAndFramesTheCountry) {
  record.currCountry = "GB";
  record.currCountryLevel = 2;
  map->ShowMap(40);  // the given level is only logged
  EXPECT_EQ(map->currLevel, 2);
  const auto& points = map->currCountry->points();
  EXPECT_TRUE(points[1]->done->activeSelf());
  EXPECT_TRUE(points[2]->curr->activeSelf());
  EXPECT_FALSE(points[2]->done->activeSelf());
  EXPECT_TRUE(points[3]->locked->activeSelf());
  // GB stands at x 60 and its point 2 at z 2 * 3 = 6.
  EXPECT_FLOAT_EQ(map->cameraMan->transform().Position().x, 60);
  EXPECT_FLOAT_EQ(map->cameraMan->transform().Position().y, 5);  // the rig keeps its height
  EXPECT_FLOAT_EQ(map->cameraMan->transform().Position().z, 6);
  EXPECT_FLOAT_EQ(map->mapCamera()->transform().localPosition.y, 12);
  EXPECT_FLOAT_EQ(map->mapCursor->transform.Position().y, 1);
  EXPECT_TRUE(map->isMapActive());
  map->HideMap();
  EXPECT_FALSE(map->isMapActive());

  // GB has 4 points, so the last index is 3.
  record.currCountryLevel = 9;
  map->ShowMap(0);
  EXPECT_EQ(map->currLevel, 3);  // clamped to the last point
}

TEST_F(MapWorldManagerTest, AWinWalksOnePointAndSavesIt) {
  record.currCountry = "FR";
  // FR has 3 points, so the step from 0 to 1 stays inside the country and nothing is captured.
  map->ShowMapWin();
  EXPECT_EQ(shown, 0);
  Run(4);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(map->currLevel, 1);
  EXPECT_EQ(record.currCountry, "FR");
  EXPECT_EQ(record.currCountryLevel, 1);
  EXPECT_GE(saves, 1);
}

TEST_F(MapWorldManagerTest, TheLastPointCapturesTheCountryAndTheRoundGoesOn) {
  record.currCountry = "DE";
  // DE has 2 points, so index 1 is its last and the win has no further point to walk to.
  record.currCountryLevel = 1;
  map->ShowMapWin();
  Run(2);
  EXPECT_EQ(shown, 1);  // the player is not left on the map
  EXPECT_EQ(record.capturedCountries, std::vector<std::string>{"DE"});
  EXPECT_EQ(record.currCountry, "GB");  // its neighbour first
  EXPECT_EQ(record.currCountryLevel, 0);
  EXPECT_FALSE(map->isEventFinished());

  record.capturedCountries = {"DE", "GB"};
  // The current country is GB, the last of the list. FR, the only free one, stands before it, so
  // the search must not end at the end of the list.
  map->NextCountry();  // every neighbour taken: the next free country of the list
  EXPECT_EQ(record.currCountry, "FR");
}

TEST_F(MapWorldManagerTest, AMapWithoutCountriesStillLetsTheRoundGoOn) {
  // Replacing the template after SetUp works because the map is not built until it is first shown.
  map->mapTemplate = [](Object& parent) -> Object& { return parent.CreateChild("Empty"); };
  map->ShowMapWin();
  Run(2);
  EXPECT_FALSE(map->currCountry);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace progression::maps

/*
 * Runs the event map from loading its points to paying the finishing reward. ShowMapInfo and
 * ShowMapWin both go through ShowMap, which loads the map, turns a game level into a point index
 * and switches to the map's camera; a win then steps on through NextLevel. The saved start level
 * ties the two numberings together: points are numbered from 1, indices run from 0, and offset()
 * is the level of the first point. Passing the last point raises OnMapFinish and leads to
 * WinReward, which a saved flag limits to one payment.
 */
#include "progression/maps/MapManager.h"

#include <string>

#include <glm/geometric.hpp>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "progression/maps/CameraDrag.h"

namespace progression::maps {

using core::controller::GameController;
using core::save::SaveManager;
using engine::base::Log;

namespace {
// Read-outs for test tools, once per run; kept to the end of the process.
void RegisterWatches() {
  using engine::base::Watch;
  static auto& watches = *new std::vector<Watch::Handle>;
  // A later map finds the list filled and registers nothing; the read-outs look up `inst` on each
  // call, so they follow whichever map is current.
  if (!watches.empty()) return;
  watches.push_back(
      Watch::Number("map.point", [] { return MapManager::inst ? MapManager::inst->currLevel : -1; }));
  watches.push_back(
      Watch::Number("map.active", [] { return MapManager::inst && MapManager::inst->isMapActive(); }));
  watches.push_back(
      Watch::Number("map.started", [] { return SaveManager::Ints.Get(MapManager::kStartLevelKey, 0); }));
  watches.push_back(
      Watch::Number("map.finished", [] { return SaveManager::Flags.Get(MapManager::kFinishedFlag, false); }));
  // The rig's ground position and the camera's distance from it, in world units.
  auto rig = [](int axis) {
    auto* map = MapManager::inst.Get();
    return map && map->cameraMan ? static_cast<double>(map->cameraMan->transform().Position()[axis]) : 0.0;
  };
  watches.push_back(Watch::Number("map.rig.x", [rig] { return rig(0); }));
  watches.push_back(Watch::Number("map.rig.z", [rig] { return rig(2); }));
  watches.push_back(Watch::Number("map.zoom", [] {
    auto* eye = MapManager::inst ? MapManager::inst->mapCamera() : nullptr;
    return eye ? static_cast<double>(glm::length(eye->transform().localPosition)) : 0.0;
  }));
}
}  // namespace

void MapManager::Awake() {
  RegisterWatches();
  // A second manager removes its own object and leaves `inst` with the first.
  if (inst && inst.Get() != this) {
    object().Destroy();
    return;
  }
  inst = engine::scene::Ref<MapManager>(this);
}

int MapManager::offset() { return SaveManager::Ints.Get(kStartLevelKey, 0); }

int MapManager::GamesWin() {
  auto* gc = GameController::Inst();
  // Counts as no wins until the save data has loaded.
  return gc && gc->dataLoaded() ? gc->data().gamesWin : 0;
}

bool MapManager::isEventFinished() const { return SaveManager::Flags.Get(kFinishedFlag, false); }

bool MapManager::isEventStarted() const { return SaveManager::Ints.Get(kStartLevelKey, 0) > 0; }

void MapManager::ShowMapInfo() { ShowMap(GamesWin() + 1); }

void MapManager::ShowMapWin() {
  // The level just won equals the win count. With start level 12 and 12 wins this shows index 0,
  // and NextLevel then moves to index 1, where ShowMapInfo would open for level 13.
  ShowMap(GamesWin());
  SetDragEnabled(false);  // until the scene reloads
  NextLevel();
}

void MapManager::LoadMap() {
  // The lists below are only appended to, so nothing may be gathered when Instantiate reports
  // false.
  if (!Instantiate()) return;
  int counter = 1;
  for (const auto& child : mapContainer->children()) {
    auto* fragment = child->Get<MapFragment>();
    if (!fragment) continue;
    fragments.emplace_back(fragment);
    for (const auto& pointObject : child->children()) {
      auto* point = pointObject->Get<MapPoint>();
      // Inactive points are left out and use up no number, so the numbering has no gaps.
      if (!point || !pointObject->ActiveInHierarchy()) continue;
      points.emplace_back(point);
      fragment->points.emplace_back(point);
      point->number = counter++;
    }
  }
  totalLevels = static_cast<int>(points.size());
  auto* gc = GameController::Inst();
  for (auto& ref : points) {
    MapPoint& point = *ref;
    if (point.text) point.text->text = std::to_string(point.number);
    // Point 1 with offset 12 stands for level 12, point 3 for level 14.
    const int level = point.number + offset() - 1;
    if (gc && gc->IsBossLevel(level) && point.boss) point.boss->SetActive(true);
    if (gc && gc->IsChestLevel(level)) {
      if (point.chest) point.chest->SetActive(true);
      // Chests of levels already won are shown open from the start.
      if (level < GamesWin() + 1) point.OpenChest();
    }
  }
  // The limits rely on the path running toward greater z: points from z = 0 to z = 100 let the rig
  // move between -10 and 105.
  if (cameraMan && !points.empty())
    cameraMan->limitZ = {points.front()->transform().Position().z - 10,
                         points.back()->transform().Position().z + 5};
  Log::Info("Map loaded, total levels: {}, offset: {}", totalLevels, offset());
}

void MapManager::SetCurrLevel(int level, bool init) {
  if (totalLevels == 0) return;  // a map without points has nothing to place
  // Levels past the end stay on the last point, and the negative ones of a level before the
  // event's start go to the first.
  if (level >= totalLevels) {
    Log::Info("Map Over");
    level = totalLevels - 1;
  }
  const int index = level < 0 ? 0 : level;
  // Setting the current index again changes nothing, the cursor included.
  if (index == currLevel) return;
  currLevel = index;
  for (int i = 0; i < totalLevels; ++i) points[static_cast<size_t>(i)]->SetProgress(i < index, i == index);
  if (init) PlaceCursor(*points[static_cast<size_t>(index)], true);
  Log::Info("SetCurrLevel: {}, init: {}", index, init);
}

void MapManager::ShowMap(int level) {
  // Must be read before LoadMap, which can create the container; afterwards a first showing could
  // not be told from a later one.
  const bool first = !mapContainer;
  LoadMap();
  if (!mapContainer) return;
  mapContainer->SetActive(true);
  SetCurrLevel(level - offset(), first);
  SetMainCamera(mapCamera());
  Log::Info("ShowMap: totalLevels: {}, currLevel: {}, given level: {}", totalLevels, currLevel, level);
}

void MapManager::NextLevel() {
  if (currLevel + 1 < totalLevels) {
    // The sequence reports the next index through the callback, which updates the points without
    // placing the cursor, as `init` is false.
    StartRoutine(NextLevelSequence(points, [this](int next) { SetCurrLevel(next, false); }));
    return;
  }
  Log::Info("Map Over");
  OnMapFinish.Raise();
  WinReward();
}

void MapManager::WinReward() {
  if (isEventFinished()) return;  // paid once
  // With the feature off or nothing bound, the parts are skipped but the coins are still given and
  // the event still finishes. Otherwise the list repeats each id five times, 30 entries for the
  // six ids.
  if (core::controller::Flags().CartCustomizerEnabled && giveParts) {
    std::vector<std::string> parts;
    for (const char* id : kRewardParts)
      for (int i = 0; i < kRewardPartsEach; ++i) parts.emplace_back(id);
    giveParts(parts);
  }
  auto* gc = GameController::Inst();
  if (gc) gc->GiveCoins(kRewardCoins);
  if (giveHat) giveHat();
  // Set after the reward is handed out and before the save; from here on the check at the top
  // returns early.
  SaveManager::Flags.Set(kFinishedFlag, true);
  if (gc) gc->Save();
}

}  // namespace progression::maps

#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "progression/maps/MapPoint.h"
#include "progression/maps/MapView.h"

namespace progression::maps {

// The event map: a finite path of points, one per level from the level at which the event began, that pays
// a finishing reward once when its last point is passed. One per scene (`inst`).
class MapManager : public engine::scene::Comp<MapManager, MapView> {
 public:
  static constexpr const char* kStartLevelKey = "event_01_startLevel";
  static constexpr const char* kFinishedFlag = "event01_finished";
  static constexpr const char* kShownFlag = "map_shown";
  static constexpr int kRewardCoins = 3000;
  static constexpr int kRewardPartsEach = 5;
  static inline const char* const kRewardParts[] = {"Railgun",  "Sword7",         "Propeller",
                                                    "Shield01", "RocketLauncher", "Machinegun"};

  static inline engine::scene::Ref<MapManager> inst;

  // The finishing reward's cart parts (with their feature on) and hat; bound by the scene.
  std::function<void(const std::vector<std::string>& parts)> giveParts;
  std::function<void()> giveHat;

  int totalLevels = 0;
  std::vector<engine::scene::Ref<MapFragment>> fragments;
  std::vector<engine::scene::Ref<MapPoint>> points;

  bool isEventFinished() const override;
  bool isEventStarted() const override;
  void ShowMapInfo() override;
  void ShowMapWin() override;

  // The level of the first point.
  static int offset();
  void LoadMap();
  void SetCurrLevel(int level, bool init);
  void ShowMap(int level);
  void NextLevel();
  void WinReward();

  void Awake() override;

 private:
  static int GamesWin();
};

}  // namespace progression::maps

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "progression/maps/Continent.h"
#include "progression/maps/MapCountry.h"
#include "progression/maps/MapView.h"

namespace core::save {
struct SaveGame;
}

namespace progression::maps {

// The world map: countries, each with a path of points, starting in the device's own country. To its
// callers an event that always runs and never finishes. One per scene (`inst`).
class MapWorldManager : public engine::scene::Comp<MapWorldManager, MapView> {
 public:
  static inline engine::scene::Ref<MapWorldManager> inst;

  // The record whose currCountry, currCountryLevel and capturedCountries hold the progress, and how it is
  // saved; both default to the game controller's. Null while no record is loaded.
  std::function<core::save::SaveGame*()> record;
  std::function<void()> save;
  // The device's two-letter region; defaults to the platform's locale.
  std::function<std::string()> deviceCountry;

  std::vector<engine::scene::Ref<Continent>> continents;
  std::vector<engine::scene::Ref<MapCountry>> countries;
  engine::scene::Ref<MapCountry> currCountry;

  bool isEventFinished() const override { return false; }
  bool isEventStarted() const override { return true; }
  void ShowMapInfo() override;
  void ShowMapWin() override;

  void LoadMap();
  // The device's country, matched ignoring case; else the first country. Becomes the current one.
  MapCountry* GetInitialCountry();
  // Matched exactly, case included.
  MapCountry* GetCountry(const std::string& countryCode) const;
  void SetCurrLevel(MapCountry* country, int level, bool init);
  // Always on the saved point; `level` is only logged.
  void ShowMap(int level);
  void NextLevel();
  // The country is captured; the next uncaptured one (its neighbours first) is where the next round starts.
  void NextCountry();

  void Awake() override;

 private:
  core::save::SaveGame* Record() const;
  void StoreProgress(int level);
  void PlaceRig(MapCountry& country, const MapPoint& point);
  engine::scene::Routine CountryOverSequence();
};

}  // namespace progression::maps

/*
 * Runs the world map on top of MapView: it picks the country, marks the points up to the current
 * one and moves on after a win. ShowMap builds the map if needed and places the player from the
 * record; ShowMapWin then lets NextLevel either walk to the next point or close the country.
 * Progress lives in the save record, reached through `record` and written through `save`, while
 * currCountry and currLevel hold what is on screen. The two differ on purpose after NextCountry,
 * which changes only the record.
 */
#include "progression/maps/MapWorldManager.h"

#include <algorithm>
#include <cctype>

#include <glm/geometric.hpp>

#include "core/controller/GameController.h"
#include "core/save/SaveGame.h"
#include "core/services/PrivacyUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/render/Camera.h"
#include "engine/tween/Transforms.h"
#include "progression/maps/CameraDrag.h"

namespace progression::maps {

using engine::base::Log;
using engine::render::Camera;
using engine::scene::Ref;

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// Read-outs for test tools, once per run; kept to the end of the process.
void RegisterWatches() {
  using engine::base::Watch;
  static auto& watches = *new std::vector<Watch::Handle>;
  if (!watches.empty()) return;
  // Looked up on each read, so the watches follow the current scene's manager and fall back to -1,
  // 0 or an empty text when there is none.
  auto live = [] { return MapWorldManager::inst.Get(); };
  watches.push_back(Watch::Number("world.point", [live] { return live() ? live()->currLevel : -1; }));
  watches.push_back(Watch::Number("world.active", [live] { return live() && live()->isMapActive(); }));
  // The rig's ground position and the camera's distance from it, in world units.
  watches.push_back(Watch::Number("world.rig.x", [live] {
    return live() && live()->cameraMan ? live()->cameraMan->transform().Position().x : 0;
  }));
  watches.push_back(Watch::Number("world.rig.z", [live] {
    return live() && live()->cameraMan ? live()->cameraMan->transform().Position().z : 0;
  }));
  watches.push_back(Watch::Number("world.zoom", [live] {
    // The distance is the length of the camera's offset from the rig: (0, 3, -4) reads as 5.
    auto* eye = live() ? live()->mapCamera() : nullptr;
    return eye ? glm::length(eye->transform().localPosition) : 0;
  }));
  watches.push_back(Watch::Text("world.country", [live] {
    auto* map = live();
    return map && map->currCountry ? map->currCountry->countryCode : std::string();
  }));
}

}  // namespace

void MapWorldManager::Awake() {
  RegisterWatches();
  // The first live manager keeps `inst`; a later one destroys itself before it sets anything up.
  if (inst && inst.Get() != this) {
    object().Destroy();
    return;
  }
  inst = Ref<MapWorldManager>(this);
  // The three hooks are filled only when empty, so a scene or a test can set its own before Awake.
  if (!record)
    record = [] {
      auto* gc = core::controller::GameController::Inst();
      return gc && gc->dataLoaded() ? &gc->data() : nullptr;
    };
  if (!save)
    save = [] {
      if (auto* gc = core::controller::GameController::Inst(); gc && gc->dataLoaded()) gc->Save();
    };
  if (!deviceCountry) deviceCountry = core::services::PrivacyUtils::GetLocale;
}

core::save::SaveGame* MapWorldManager::Record() const { return record ? record() : nullptr; }

void MapWorldManager::ShowMapInfo() {
  const auto* r = Record();
  ShowMap(r ? r->gamesWin + 1 : 1);
}

void MapWorldManager::ShowMapWin() {
  const auto* r = Record();
  ShowMap(r ? r->gamesWin : 0);
  // This has to follow ShowMap, because the rig does not exist until the map is built.
  SetDragEnabled(false);  // until the scene reloads
  NextLevel();
}

void MapWorldManager::LoadMap() {
  // Once the map is built this returns at once, so the saved country is read only on the first
  // show.
  if (!Instantiate()) return;
  for (Continent* c : mapContainer->GetAllInChildren<Continent>(true)) continents.emplace_back(c);
  for (MapCountry* c : mapContainer->GetAllInChildren<MapCountry>(true)) countries.emplace_back(c);
  const auto* r = Record();
  const std::string saved = r ? r->currCountry : std::string();
  if (saved.empty()) {
    GetInitialCountry();
    return;
  }
  currCountry = Ref<MapCountry>(GetCountry(saved));
  if (currCountry) return;
  // A record from another map, or edited: the player starts where a new one would.
  Log::Warning("World map: the saved country '{}' is not on the map; taking the initial one", saved);
  GetInitialCountry();
}

MapCountry* MapWorldManager::GetInitialCountry() {
  const std::string code = deviceCountry ? deviceCountry() : std::string();
  Log::Info("userCountryCode: {}", code);
  // A device region of "de" finds the country "DE"; an unknown or empty one falls through to the
  // first in the list.
  for (auto& c : countries)
    if (c && SameIgnoringCase(c->countryCode, code)) return (currCountry = c).Get();
  if (!countries.empty()) currCountry = countries.front();
  return currCountry.Get();
}

MapCountry* MapWorldManager::GetCountry(const std::string& countryCode) const {
  for (const auto& c : countries)
    if (c && c->countryCode == countryCode) return c.Get();
  return nullptr;
}

void MapWorldManager::SetCurrLevel(MapCountry* country, int level, bool init) {
  if (!country) return;
  // Compared before currCountry is overwritten; otherwise the early return below would also skip a
  // change of country at the same index.
  const bool sameCountry = currCountry.Get() == country;
  currCountry = Ref<MapCountry>(country);
  const int n = country->totalLevels();
  if (n == 0) return;  // a country without points has nothing to place
  // With 5 points, level 7 becomes 4, and a negative level becomes 0 below.
  if (level >= n) {
    Log::Info("Map Over");
    level = n - 1;
  }
  const int index = std::max(level, 0);
  Log::Info("SetCurrLevel: {}, currLevel: {}, totalLevels: {}, init: {}", index, currLevel, n, init);
  // currLevel starts at -1, so the first call always gets past this and draws the points, even for
  // index 0.
  if (index == currLevel && sameCountry) return;
  currLevel = index;
  const auto& points = country->points();
  // With 5 points and index 2, points 0 and 1 are done, 2 is current, and 3 and 4 are locked.
  for (int i = 0; i < n; ++i)
    if (auto* p = points[static_cast<size_t>(i)].Get()) p->SetProgress(i < index, i == index);
  if (init && points[static_cast<size_t>(index)]) PlaceRig(*country, *points[static_cast<size_t>(index)]);
}

// Opens the view on the point as the country's own camera frames it. That camera serves as a
// pattern: its holder's rotation goes to the rig and its local offset and rotation to the map
// camera. The rig keeps its height, and without a pattern camera it is only moved.
void MapWorldManager::PlaceRig(MapCountry& country, const MapPoint& point) {
  const glm::vec3 at = point.transform().Position();
  if (mapCursor) mapCursor->transform.SetPosition(at + glm::vec3(0, 1, 0));
  if (!cameraMan) return;
  auto& rig = cameraMan->transform();
  rig.SetPosition({at.x, rig.Position().y, at.z});
  const Camera* reference = country.object().GetInChildren<Camera>(true);
  if (!reference) return;
  if (const auto* holder = reference->transform().parent()) rig.SetRotation(holder->Rotation());
  if (Camera* eye = mapCamera(); eye && eye != reference) {
    eye->transform().localPosition = reference->transform().localPosition;
    eye->transform().localRotation = reference->transform().localRotation;
  }
}

void MapWorldManager::ShowMap(int level) {
  // Read before LoadMap, which sets the container. Only the first show places the rig, so later
  // ones keep the view the player dragged to.
  const bool first = !mapContainer;
  LoadMap();
  if (!mapContainer) return;
  mapContainer->SetActive(true);
  const auto* r = Record();
  SetCurrLevel(currCountry.Get(), r ? r->currCountryLevel : 0, first);
  SetMainCamera(mapCamera());
  Log::Info("ShowMap: country: {}, countryLevels: {}, currLevel: {}, given level: {}",
            currCountry ? currCountry->object().name : std::string("none"),
            currCountry ? currCountry->totalLevels() : 0, currLevel, level);
}

// Country and level are written together, since a level means nothing without its country. With no
// record loaded the step is shown but not kept.
void MapWorldManager::StoreProgress(int level) {
  auto* r = Record();
  if (!r || !currCountry) return;
  r->currCountry = currCountry->countryCode;
  r->currCountryLevel = level;
  if (save) save();
}

void MapWorldManager::NextLevel() {
  // In a country of 5 points, levels 0 to 3 walk on and level 4 ends the country.
  if (currCountry && currLevel + 1 < currCountry->totalLevels()) {
    StartRoutine(NextLevelSequence(currCountry->points(), [this](int next) {
      // No placing here: NextLevelSequence has already moved the cursor and the rig.
      SetCurrLevel(currCountry.Get(), next, false);
      StoreProgress(next);
    }));
    return;
  }
  // The end of a country, or no country at all: the round goes on either way.
  Log::Info("Country Over");
  NextCountry();
  StartRoutine(CountryOverSequence());
}

void MapWorldManager::NextCountry() {
  Log::Info("NextCountry");
  auto* r = Record();
  if (!r || !currCountry) return;
  auto& captured = r->capturedCountries;
  auto isCaptured = [&captured](const MapCountry& c) {
    return std::find(captured.begin(), captured.end(), c.countryCode) != captured.end();
  };
  // When no country is left the player stays in the last one and comes here again after further
  // wins, so the code is added only once.
  if (!isCaptured(*currCountry)) captured.push_back(currCountry->countryCode);
  MapCountry* next = nullptr;
  // The first uncaptured neighbour in list order wins; empty entries and objects that are no
  // country are passed over.
  for (const auto& o : currCountry->neighboringCountries)
    if (auto* c = o ? o->Get<MapCountry>() : nullptr; !next && c && !isCaptured(*c)) next = c;
  const auto at = std::find(countries.begin(), countries.end(), currCountry);
  // Otherwise the list is searched in a circle from the current country. From index 2 of 4 the
  // order is 3, 0, 1, and the current one is never reached.
  for (size_t k = 1; !next && at != countries.end() && k < countries.size(); ++k) {
    auto& c = countries[(static_cast<size_t>(at - countries.begin()) + k) % countries.size()];
    if (c && !isCaptured(*c)) next = c.Get();
  }
  if (!next) {  // every country taken: the last one stays on its last point
    if (save) save();
    return;
  }
  // currCountry is left alone, so CountryOverSequence still finds the finished country's last
  // point.
  r->currCountry = next->countryCode;
  r->currCountryLevel = 0;
  if (save) save();
}

engine::scene::Routine MapWorldManager::CountryOverSequence() {
  co_await engine::scene::Seconds{0.3f};
  // The conditional yields a temporary list that the reference keeps alive, so it stays valid
  // across the waits.
  const auto& points = currCountry ? currCountry->points() : std::vector<Ref<MapPoint>>{};
  if (currLevel >= 0 && currLevel < static_cast<int>(points.size()) && points[static_cast<size_t>(currLevel)])
    engine::tween::PunchScale(points[static_cast<size_t>(currLevel)]->transform(), glm::vec3(0.25f), 0.4f,
                              {.vibrato = 1, .elasticity = 1});
  co_await engine::scene::Seconds{0.75f};
  OnMapShown.Raise();
}

}  // namespace progression::maps

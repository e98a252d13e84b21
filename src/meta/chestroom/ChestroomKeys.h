#pragma once
#include "core/config/RemoteConfigs.h"

namespace platform::prefs {
class Preferences;
}

namespace meta::chestroom {

// The chest room's keys and the count of fights until the next key lies in the arena, both in the
// preference store and flushed at each change. The two keys spell their middle word differently; both
// are stored data and stay as written.
class ChestroomKeys {
 public:
  static constexpr const char* kKeysKey = "Orvane.Optimisation.Chestroom.chestroomKeysKey";
  static constexpr const char* kMissingLevelsKey = "Orvane.Optimization.Chestroom.missingLevelsForKey";
  static constexpr int kMaxKeys = 3;

  ChestroomKeys(platform::prefs::Preferences& prefs, core::config::ChestroomConfig config);

  int Count() const;
  void SetCount(int keys);
  int SpawnCounter() const;
  // A fight at `gamesPlayed` carries a key: the room is on, the first key's count is reached and no
  // fights are still missing.
  bool IsKeyLevel(int gamesPlayed) const;
  // A fight without a key brings the next one closer; it may go below zero.
  void UpdateSpawnCounter();
  // Adds keys up to three; false, and nothing changes, when they would go beyond. A key picked up in the
  // arena (`fromArena`) restarts the count to the next key.
  bool Collect(int qty, bool fromArena);
  // Spends one key; false when none is held.
  bool Consume();
  bool RoomDue() const { return config_.isEnabled && Count() >= kMaxKeys; }

 private:
  platform::prefs::Preferences* prefs_;
  core::config::ChestroomConfig config_;
};

}  // namespace meta::chestroom

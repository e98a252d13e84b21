/*
 * Reads and writes the key count and the fight countdown straight in the preference store, so
 * short-lived copies of this class agree with each other.
 */
#include "meta/chestroom/ChestroomKeys.h"

#include "engine/base/Log.h"
#include "platform/prefs/Preferences.h"

namespace meta::chestroom {

ChestroomKeys::ChestroomKeys(platform::prefs::Preferences& prefs, core::config::ChestroomConfig config)
    : prefs_(&prefs), config_(config) {}

int ChestroomKeys::Count() const { return prefs_->GetInt(kKeysKey, 0); }

void ChestroomKeys::SetCount(int keys) {
  prefs_->SetInt(kKeysKey, keys);
  prefs_->Flush();
}

int ChestroomKeys::SpawnCounter() const { return prefs_->GetInt(kMissingLevelsKey, 0); }

// With an interval of 2, a pickup stores 2; the next two fights have no key and lower it to 1 and
// 0, and the third carries one.
bool ChestroomKeys::IsKeyLevel(int gamesPlayed) const {
  return config_.isEnabled && gamesPlayed >= config_.KeyFirstSpawn && SpawnCounter() <= 0;
}

void ChestroomKeys::UpdateSpawnCounter() {
  prefs_->SetInt(kMissingLevelsKey, SpawnCounter() - 1);
  prefs_->Flush();
}

bool ChestroomKeys::Collect(int qty, bool fromArena) {
  const int held = Count();
  if (held >= kMaxKeys || held + qty > kMaxKeys) {
    engine::base::Log::Warning("Trying to add more than 3 keys");
    return false;
  }
  // Both values are set before the single flush, so they are written out together.
  prefs_->SetInt(kKeysKey, held + qty);
  if (fromArena) prefs_->SetInt(kMissingLevelsKey, config_.KeySpawnInterval);
  prefs_->Flush();
  return true;
}

bool ChestroomKeys::Consume() {
  const int held = Count();
  if (held <= 0) return false;
  SetCount(held - 1);
  return true;
}

}  // namespace meta::chestroom

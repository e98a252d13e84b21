/*
 * Keeps switches as numbers in a store; without one, reads give the default and writes do nothing.
 */
#include "arbo/ArboPreferences.h"

#include "platform/prefs/Preferences.h"

namespace arbo {

bool ArboPreferences::GetBool(const std::string& key, bool defaultValue) const {
  if (!store_) return defaultValue;
  const auto stored = store_->GetNumber(key);
  return stored ? *stored == 1 : defaultValue;
}

void ArboPreferences::SetBool(const std::string& key, bool value) {
  if (store_) store_->SetInt(key, value ? 1 : 0);
}

}  // namespace arbo

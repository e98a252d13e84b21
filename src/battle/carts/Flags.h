#pragma once
#include <string_view>

#include "core/config/FeatureConfiguration.h"
#include "core/config/FeatureManager.h"

namespace battle::carts {

// A feature flag's value, or the fallback while no configuration is registered (tests, tools).
template <class T>
T FlagOr(core::config::Feature<T> core::config::FeatureConfiguration::*flag, T fallback) {
  auto* config = core::config::FeatureManager::Config();
  return config ? static_cast<T>(config->*flag) : fallback;
}

inline bool Flag(core::config::Feature<bool> core::config::FeatureConfiguration::*flag) {
  return FlagOr(flag, false);
}

// Plays a named sound of the scene's bank, when there is one; pitch 0 keeps the sound's own.
void PlaySound(std::string_view name, float pitch = 0);
void StopSound(std::string_view name);

}  // namespace battle::carts

#pragma once
#include "core/config/FeatureConfiguration.h"

namespace core::controller {

// The feature flags in force: the registered holder's, else a local set (every set reads the same items).
const config::FeatureConfiguration& Flags();

// Plays a sound of the scene's bank; nothing when the scene has none.
void PlaySound(const std::string& name);
void StopSound(const std::string& name);

}  // namespace core::controller

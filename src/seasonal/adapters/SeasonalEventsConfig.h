#pragma once
#include <string>
#include <vector>

#include "core/config/RemoteConfigs.h"
#include "seasonal/core/SeasonalEventConfiguration.h"

namespace seasonal::adapters {

// The package's configuration from the game's remote item: the scalars copied, each JSON list read on
// its own.
core::SeasonalEventConfiguration ToPackageConfig(const ::core::config::SeasonalEventsConfig& item);

// An empty text or JSON null gives an empty list quietly; unreadable text an empty list and a warning
// naming the field. One bad field never spoils the others.
template <class T>
std::vector<T> ParseList(const std::string& json, const std::string& field);

}  // namespace seasonal::adapters

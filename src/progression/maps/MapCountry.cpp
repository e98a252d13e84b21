/*
 * Collects a country's points on demand and supplies its display name.
 */
#include "progression/maps/MapCountry.h"

namespace progression::maps {

const std::vector<engine::scene::Ref<MapPoint>>& MapCountry::points() {
  // A flag, not an empty list, marks the search as done, so a country without points is searched
  // once too.
  if (!gathered_) {
    for (MapPoint* point : object().GetAllInChildren<MapPoint>(true)) points_.emplace_back(point);
    gathered_ = true;
  }
  return points_;
}

std::string MapCountry::DisplayName() const { return countryName.empty() ? object().name : countryName; }

}  // namespace progression::maps

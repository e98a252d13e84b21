#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progression/maps/Continent.h"
#include "progression/maps/MapPoint.h"

namespace progression::maps {

// A country of the world map, with its own path of points among its children.
class MapCountry : public engine::scene::Comp<MapCountry> {
 public:
  Continent::Type continent = Continent::Type::Europe;
  std::vector<engine::scene::Ref<engine::scene::Object>> neighboringCountries;
  std::string countryCode;  // ISO two letters as the device reports them ("DE")
  std::string countryName;  // the object's name when left empty

  // Every point among the children, inactive ones too, in hierarchy order; gathered on first use.
  const std::vector<engine::scene::Ref<MapPoint>>& points();
  int totalLevels() { return static_cast<int>(points().size()); }
  std::string DisplayName() const;

 private:
  std::vector<engine::scene::Ref<MapPoint>> points_;
  bool gathered_ = false;
};

}  // namespace progression::maps

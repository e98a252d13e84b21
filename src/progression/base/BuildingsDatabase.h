#pragma once
#include <string>
#include <vector>

namespace progression::base {

// The buildings of the base (assets/base/buildings.json): entry 0 is the deck, the others rooms; each has
// `skinsAmount` looks with an icon and two colours.
struct BuildingsDatabase {
  static constexpr const char* kFile = "base/buildings.json";
  struct Look {
    std::string icon, color, accent;
  };
  struct Building {
    std::string name;
    int price = 0;
    std::vector<Look> looks;
    // The key of its name among the game's texts: "Cabin" is "base.building.cabin".
    std::string TextKey() const;
  };
  int skinsAmount = 3;
  float tileSize = 2;  // world units of a cell
  std::vector<Building> buildings;

  // The building and look of a cell code, or none when the code names no building. A look past the
  // building's count falls back to its last one.
  struct Pick {
    int building = -1, look = -1;
  };
  Pick Find(int code) const;
  // Whether a code names a building of this database; says nothing in the log.
  bool Knows(int code) const {
    const int building = (code - 1) / skinsAmount;
    return code >= 1 && building < static_cast<int>(buildings.size());
  }

  static BuildingsDatabase Load(const std::string& file = kFile);
};

}  // namespace progression::base

#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace progression::maps {

// Names a continent of the world map.
class Continent : public engine::scene::Comp<Continent> {
 public:
  enum class Type { Europe = 0, NorthAmerica = 1, SouthAmerica = 2, Africa = 3, AusOceania = 4, Asia = 5 };

  Type continent = Type::Europe;

  // The member's name ("NorthAmerica"), as written in data files.
  static const char* Name(Type type);
  // False for a name that is no member.
  static bool Parse(const std::string& name, Type& out);
  // The localised text whose key is the member's name; the name itself without a translation.
  static std::string GetDisplayName(Type type);
};

}  // namespace progression::maps

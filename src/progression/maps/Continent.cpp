/*
 * Converts continents to and from their names through one table, whose names also serve as
 * localisation keys.
 */
#include "progression/maps/Continent.h"

#include <array>

#include "engine/ui/Localization.h"

namespace progression::maps {

namespace {
// The order must match the values of Continent::Type, since the enum value is the index here.
constexpr std::array<const char*, 6> kNames = {"Europe", "NorthAmerica", "SouthAmerica",
                                               "Africa", "AusOceania",   "Asia"};
}  // namespace

const char* Continent::Name(Type type) {
  const auto i = static_cast<size_t>(type);
  // A value outside the table gives an empty string, never null.
  return i < kNames.size() ? kNames[i] : "";
}

bool Continent::Parse(const std::string& name, Type& out) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) {
      out = static_cast<Type>(i);
      return true;
    }
  // `out` is left untouched when no name matches.
  return false;
}

std::string Continent::GetDisplayName(Type type) {
  auto& texts = engine::ui::Localization::Get();
  const char* key = Name(type);
  return texts.Has(key) ? texts.Text(key) : std::string(key);
}

}  // namespace progression::maps

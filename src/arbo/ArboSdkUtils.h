#pragma once
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace arbo {

// Readers of one member of an event object. A map that is not an object, an absent member or a null
// value gives the default; so does a value that does not parse as the wanted kind.
struct ArboSdkUtils {
  using Map = engine::json::Value;
  static std::string GetStringFromDictionary(const Map& map, std::string_view key, std::string defaultValue);
  // A boolean as it is; any other value by its text, "true" or "false" in any letter case.
  static bool GetBoolFromDictionary(const Map& map, std::string_view key, bool defaultValue);
  // Numbers, or texts holding one, read the same under every device language.
  static double GetDoubleFromDictionary(const Map& map, std::string_view key, double defaultValue);
  static int GetIntFromDictionary(const Map& map, std::string_view key, int defaultValue);
  // The value's text form: numbers in the shortest exact form with a '.', booleans as "True"/"False".
  static std::string ToInvariantString(const engine::json::Value& value);
  // Without surrounding white space and a leading '+', as number parsing wants it.
  static std::string_view TrimNumber(std::string_view text);
};

}  // namespace arbo

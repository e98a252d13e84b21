#pragma once
#include <map>
#include <string>

#include "engine/json/Json.h"

namespace arbo {

// Texts to typed values: a boolean, else a 32-bit integer, else a single-precision number, else the
// text unchanged; read the same under every device language.
struct ArboDictionaryConverter {
  static engine::json::Value ConvertValues(const std::map<std::string, std::string>& input);
};

}  // namespace arbo

#pragma once
#include <string>
#include <vector>

namespace progression::ranking {

// The countries that rivals' flags are drawn from (assets/ranking/countries.json), and their flags.
class CountryCodes {
 public:
  static constexpr const char* kFile = "ranking/countries.json";
  // Throws an asset error naming the file and entry on a code that is not two letters.
  static std::vector<std::string> Load(const std::string& file = kFile);
  // The emoji flag of a two-letter code (regional indicator letters); empty for anything else.
  static std::string FlagEmoji(const std::string& code);
};

}  // namespace progression::ranking

/*
 * Reads the list of country codes from a JSON asset and turns codes into flag emoji. Load uses
 * FlagEmoji as its validity test, so each code it returns has a flag.
 */
#include "progression/ranking/CountryCodes.h"

#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

namespace progression::ranking {

std::vector<std::string> CountryCodes::Load(const std::string& file) {
  const engine::json::Value root = engine::assets::Assets::ReadJson(file);
  const engine::assets::Reader codes = engine::assets::Reader(file, root).Child("codes");
  std::vector<std::string> out;
  for (size_t i = 0; i < codes.Size(); ++i) {
    const auto& value = codes.At(i).value();
    // A non-string entry becomes an empty code, which then fails the same check as a malformed
    // one.
    std::string code = value.IsString() ? value.AsString() : "";
    if (FlagEmoji(code).empty()) codes.At(i).Fail("", "is not a two-letter country code");
    out.push_back(std::move(code));
  }
  if (out.empty()) codes.Fail("", "lists no country");
  return out;
}

std::string CountryCodes::FlagEmoji(const std::string& code) {
  if (code.size() != 2) return {};
  std::string out;
  for (char c : code) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    // U+1F1E6 plus the letter's place, as UTF-8.
    const int letter = std::toupper(static_cast<unsigned char>(c)) - 'A';
    out += "\xF0\x9F\x87";
    // Only the last byte varies: F gives 0xAB and R gives 0xB7, while Z gives 0xBF, the highest
    // UTF-8 continuation byte.
    out += static_cast<char>(0xA6 + letter);
  }
  return out;
}

}  // namespace progression::ranking

/*
 * Tries each text as a boolean, an integer and a number in turn, keeping the text if none fits.
 */
#include "arbo/ArboDictionaryConverter.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "arbo/ArboSdkUtils.h"

namespace arbo {
namespace {

using engine::json::Value;

// The number must use up the whole trimmed text: "12abc" fails.
template <class N>
bool Whole(std::string_view t, N& out) {
  t = ArboSdkUtils::TrimNumber(t);
  const auto r = std::from_chars(t.data(), t.data() + t.size(), out);
  return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size();
}

Value Convert(const std::string& text) {
  Value probe = Value::MakeObject();
  probe.Set("v", text);
  const bool notBool = ArboSdkUtils::GetBoolFromDictionary(probe, "v", true);
  // Equal answers under opposite defaults mean the text itself decided the boolean.
  if (notBool == ArboSdkUtils::GetBoolFromDictionary(probe, "v", false)) return Value(notBool);
  int32_t i = 0;
  if (Whole(text, i)) return Value(static_cast<int>(i));
  float f = 0;
  // 3000000000 overflows int32_t and becomes a float; "inf" and "nan" parse but stay text.
  if (Whole(text, f) && std::isfinite(f)) return Value(f);
  return Value(text);
}

}  // namespace

Value ArboDictionaryConverter::ConvertValues(const std::map<std::string, std::string>& input) {
  Value out = Value::MakeObject();
  for (const auto& [key, text] : input) out.Set(key, Convert(text));
  return out;
}

}  // namespace arbo

/*
 * Reads event members leniently by going through text. Member finds the value, ToInvariantString
 * writes it out, and the boolean and number readers parse that text, so the number 5 and the
 * string "5" read alike. ParseDouble serves both number readers.
 */
#include "arbo/ArboSdkUtils.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace arbo {
namespace {

using engine::json::Value;

// Folds a non-object map, an absent key and an explicit null into one null pointer, so callers
// need a single test for the default.
const Value* Member(const Value& map, std::string_view key) {
  if (!map.IsObject()) return nullptr;
  const Value* v = map.Find(key);
  return v && !v->IsNull() ? v : nullptr;
}

// The result points into the caller's text, which must outlive it. The casts matter because
// isspace is undefined for negative char values.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// from_chars reads the C locale's form whatever the process locale is.
bool ParseDouble(std::string_view text, double& out) {
  // from_chars accepts neither leading white space nor a '+', so both are removed first.
  text = ArboSdkUtils::TrimNumber(text);
  if (text.empty()) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  // The end check rejects trailing text such as "12abc"; the finite check rejects "inf" and "nan",
  // which from_chars accepts.
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}

}  // namespace

std::string_view ArboSdkUtils::TrimNumber(std::string_view text) {
  text = Trimmed(text);
  // Only one sign is removed: "++5" becomes "+5" and then fails to parse.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

std::string ArboSdkUtils::ToInvariantString(const Value& value) {
  if (value.IsString()) return value.AsString();
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  // Tested before IsNumber, so that integers are written without passing through a double.
  if (value.IsInt()) return std::to_string(value.AsInt());
  if (value.IsNumber()) return fmt::format("{}", value.AsDouble());
  if (value.IsNull()) return "";
  return engine::json::Dump(value);
}

std::string ArboSdkUtils::GetStringFromDictionary(const Map& map, std::string_view key,
                                                  std::string defaultValue) {
  const Value* v = Member(map, key);
  return v ? ToInvariantString(*v) : std::move(defaultValue);
}

bool ArboSdkUtils::GetBoolFromDictionary(const Map& map, std::string_view key, bool defaultValue) {
  const Value* v = Member(map, key);
  if (!v) return defaultValue;
  if (v->IsBool()) return v->AsBool();
  // Kept in a named string because the trimmed view points into it. The number 1 gives "1", which
  // matches neither word and yields the default.
  const std::string text = ToInvariantString(*v);
  const std::string_view t = Trimmed(text);
  if (EqualsIgnoringCase(t, "true")) return true;
  if (EqualsIgnoringCase(t, "false")) return false;
  return defaultValue;
}

double ArboSdkUtils::GetDoubleFromDictionary(const Map& map, std::string_view key, double defaultValue) {
  const Value* v = Member(map, key);
  double out = 0;
  return v && ParseDouble(ToInvariantString(*v), out) ? out : defaultValue;
}

int ArboSdkUtils::GetIntFromDictionary(const Map& map, std::string_view key, int defaultValue) {
  const Value* v = Member(map, key);
  double out = 0;
  if (!v || !ParseDouble(ToInvariantString(*v), out)) return defaultValue;
  // Whole numbers only, within range: "42" and 42.0 read, 42.5 does not.
  if (out != std::trunc(out) || out < std::numeric_limits<int>::min() ||
      out > std::numeric_limits<int>::max())
    return defaultValue;
  // Casting a double that int cannot hold is undefined, so the range check must come first:
  // 2147483648 has already returned the default.
  return static_cast<int>(out);
}

}  // namespace arbo

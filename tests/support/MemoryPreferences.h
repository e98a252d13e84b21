/*
 * Backs the preference interface with one map whose entries hold either a number or a string, so
 * the last Set decides a key's type. Tests may seed or read the map directly, and choose what
 * Flush reports.
 */
#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/Preferences.h"

namespace support {

// A preference store that lives in memory; Flush counts calls and can be made to fail.
class MemoryPreferences : public platform::prefs::Preferences {
 public:
  bool HasKey(std::string_view key) const override { return values.count(std::string(key)) > 0; }
  std::optional<double> GetNumber(std::string_view key) const override {
    auto it = values.find(std::string(key));
    // A value of the other type reads as missing: after SetString("a", "1"), HasKey("a") is true
    // but GetNumber("a") gives nullopt.
    if (it == values.end() || !std::holds_alternative<double>(it->second)) return std::nullopt;
    return std::get<double>(it->second);
  }
  std::optional<std::string> GetString(std::string_view key) const override {
    auto it = values.find(std::string(key));
    if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
  }
  void SetNumber(std::string_view key, double value) override { values[std::string(key)] = value; }
  void SetString(std::string_view key, std::string value) override {
    values[std::string(key)] = std::move(value);
  }
  void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
  void DeleteAll() override { values.clear(); }
  bool Flush() override {
    // Failed flushes count too.
    ++flushes;
    return !failFlush;
  }

  std::map<std::string, std::variant<double, std::string>, std::less<>> values;
  int flushes = 0;
  bool failFlush = false;
};

}  // namespace support

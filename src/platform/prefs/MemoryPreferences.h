#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/Preferences.h"

namespace platform::prefs {

// A preference store that lives in memory only: for tests, benchmarks and a game started without a
// writable data folder. Counts flushes, and can be told to fail them as a full disk would.
class MemoryPreferences final : public Preferences {
 public:
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  std::optional<double> GetNumber(std::string_view key) const override {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<double>(it->second)) return std::nullopt;
    return std::get<double>(it->second);
  }
  std::optional<std::string> GetString(std::string_view key) const override {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
  }
  void SetNumber(std::string_view key, double value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string value) override {
    values_[std::string(key)] = std::move(value);
  }
  void DeleteKey(std::string_view key) override {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
  }
  void DeleteAll() override { values_.clear(); }
  bool Flush() override {
    ++flushes;
    return Flushed(!failFlush);
  }

  int flushes = 0;
  bool failFlush = false;

 private:
  std::map<std::string, std::variant<double, std::string>, std::less<>> values_;
};

}  // namespace platform::prefs

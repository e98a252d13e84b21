#pragma once
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::ui {

using Tokens = std::vector<std::pair<std::string, std::string>>;

// The game's texts by key, from assets/strings/<language>.json (one flat object of key to text). A key
// missing from the current language falls back to English, then to the key itself; each missing key is
// logged once. A table that cannot be read is logged and treated as empty. Named tokens are written
// "{name}": Text("win.coins", {{"coins", "25"}}) turns "Win {coins} coins" into "Win 25 coins".
class Localization {
 public:
  static constexpr const char* kFallback = "en";

  static Localization& Get();

  void SetLanguage(std::string language);
  const std::string& language() const { return language_; }
  // The languages with a table, by file name ("en", "ja", ...).
  std::vector<std::string> Languages() const;

  bool Has(std::string_view key) const;
  std::string Text(std::string_view key, const Tokens& tokens = {});
  // The keys that fell through to the key itself since the last reset, for a check that no raw key shows.
  const std::set<std::string>& MissingKeys() const { return warned_; }

  // Forgets the loaded tables and warnings (tests, or assets that changed on disk).
  void Reset();

  // Replaces each "{name}" whose name is in tokens; other braces stay as they are.
  static std::string Substitute(std::string_view text, const Tokens& tokens);

 private:
  using Table = std::unordered_map<std::string, std::string>;
  const Table& TableOf(const std::string& language) const;

  std::string language_ = kFallback;
  mutable std::unordered_map<std::string, Table> tables_;
  std::set<std::string> warned_;
};

}  // namespace engine::ui

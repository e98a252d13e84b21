#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace seasonal::ui {

// The seasonal UI's language: the game's, normalised to one of twelve codes, English otherwise.
struct SeasonalLocale {
  static constexpr const char* Fallback = "en";
  static const std::set<std::string>& Supported();
  // The game's current language; set by the game's installer.
  static inline std::function<std::string()> Override;

  static std::string Current();
  static std::optional<std::string> Normalize(std::string_view language);
  static std::optional<std::string> FromName(std::string_view value);
  static std::optional<std::string> FromCompactName(std::string_view value);
  static std::optional<std::string> FromCodeOrName(std::string_view code, std::string_view name);
  static void ResetForTests();
};

// "{0}"-style placeholders filled from the arguments; "{0:00}" pads to two digits. A malformed format
// comes back unformatted.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

// The package's per-language key=value tables, loaded once per language for the run.
struct SeasonalStrings {
  static constexpr const char* ResourcesFolder = "seasonal/strings/";
  using Table = std::map<std::string, std::string, std::less<>>;
  static inline std::function<std::optional<std::string>(std::string_view)> ExternalResolver;

  template <class... A>
  static std::string Get(std::string_view key, const A&... args) {
    return GetWith(key, {ToText(args)...});
  }
  static std::string GetWith(std::string_view key, const std::vector<std::string>& args);
  static std::optional<std::string> Lookup(std::string_view lang, std::string_view key);
  static std::optional<Table> Load(std::string_view lang);
  static Table Parse(std::string_view text);
  static void ResetForTests();

 private:
  static std::string ToText(const std::string& s) { return s; }
  static std::string ToText(const char* s) { return s; }
  static std::string ToText(int v) { return std::to_string(v); }
};

// A title with a text per language, inside a theme.
struct LocalisedString {
  struct Entry {
    std::string lang = "en";
    std::string text;
  };
  std::vector<Entry> entries;
  // That language's text, else the last English one, else the first with a text, else the fallback.
  std::string Resolve(std::string_view lang, std::string_view fallback) const;
};

// The countdowns: Short on the entry button, Remaining on the intro and the board. Seconds.
struct SeasonalTimeFormat {
  static std::string Short(double remaining);
  static std::string Remaining(double remaining);
};

}  // namespace seasonal::ui

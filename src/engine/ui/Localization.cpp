/*
 * Finds display texts by key and fills in their tokens. Text tries the current language, then the
 * fallback, through TableOf, which loads a language's file at its first use and caches it in
 * tables_. Changing the language therefore only changes which table is asked first, and files are
 * read again only after Reset.
 */
#include "engine/ui/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace engine::ui {

Localization& Localization::Get() {
  static Localization localization;
  return localization;
}

void Localization::SetLanguage(std::string language) { language_ = std::move(language); }

// The chosen language stays; tables load again at the next lookup.
void Localization::Reset() {
  tables_.clear();
  warned_.clear();
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> out;
  for (const std::string& file : assets::Assets::List("strings", ".json")) {
    const size_t slash = file.find_last_of('/');
    const std::string name = file.substr(slash == std::string::npos ? 0 : slash + 1);
    // Cuts the five characters of ".json".
    out.push_back(name.substr(0, name.size() - 5));
  }
  return out;
}

const Localization::Table& Localization::TableOf(const std::string& language) const {
  if (auto it = tables_.find(language); it != tables_.end()) return it->second;
  // The empty table is stored before the file is read, so a missing or unreadable file is
  // remembered too and not tried again at each lookup.
  Table& table = tables_[language];
  const std::string file = "strings/" + language + ".json";
  try {
    if (!assets::Assets::Exists(file)) return table;
    const json::Value value = assets::Assets::ReadJson(file);
    if (!value.IsObject()) throw assets::AssetError(file + ": expected an object of key to text");
    for (const auto& [key, text] : value.AsObject()) {
      if (!text.IsString()) throw assets::AssetError(file + ": key '" + key + "' is not a text");
      table.emplace(key, text.AsString());
    }
  } catch (const std::exception& e) {
    base::Log::Error("Texts of '{}' not used: {}", language, e.what());
    // Drops the entries read before the error, so a table is either complete or empty.
    table.clear();
  }
  return table;
}

bool Localization::Has(std::string_view key) const {
  const std::string k(key);
  return TableOf(language_).count(k) || TableOf(kFallback).count(k);
}

std::string Localization::Text(std::string_view key, const Tokens& tokens) {
  const std::string k(key);
  for (const std::string& language : {language_, std::string(kFallback)}) {
    const Table& table = TableOf(language);
    if (auto it = table.find(k); it != table.end()) return Substitute(it->second, tokens);
  }
  // insert reports true only for a new key, which limits the warning to one per key until Reset.
  if (warned_.insert(k).second)
    base::Log::Warning("No text for key '{}' in '{}' or '{}'", k, language_, kFallback);
  return Substitute(k, tokens);
}

// Works in one pass from left to right, so braces inside a token's value are not expanded in turn.
// In "Win {coins} coins" the braces are at 4 and 10, the name is "coins", and the scan goes on at
// 11.
std::string Localization::Substitute(std::string_view text, const Tokens& tokens) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('{', i);
    const size_t close = open == std::string_view::npos ? open : text.find('}', open);
    // Without a closing brace the rest is copied as it stands by the append after the loop.
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const std::string* value = nullptr;
    // There is no early exit: if a name is listed twice, the last value wins.
    for (const auto& [n, v] : tokens)
      if (n == name) value = &v;
    out.append(value ? std::string_view(*value) : text.substr(open, close - open + 1));
    i = close + 1;
  }
  out.append(text.substr(std::min(i, text.size())));
  return out;
}

}  // namespace engine::ui

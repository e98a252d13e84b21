#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

namespace {

using engine::assets::Assets;

std::set<std::string> TokensOf(const std::string& text) {
  static const std::regex token(R"(\{[a-zA-Z]+\})");
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

// A key missing from a language shows English there; a token missing or misspelt shows a raw "{name}" or
// drops the number, so every packaged table carries every English key with the same tokens.
TEST(StringTables, EveryLanguageHasEveryEnglishKeyWithItsTokens) {
  const engine::json::Value en = Assets::ReadJson("strings/en.json");
  const auto languages = Assets::List("strings", ".json");
  EXPECT_EQ(languages.size(), 12u);
  for (const std::string& file : languages) {
    const engine::json::Value table = Assets::ReadJson(file);
    ASSERT_TRUE(table.IsObject()) << file;
    for (const auto& [key, english] : en.AsObject()) {
      const engine::json::Value* text = table.Find(key);
      if (!text || !text->IsString()) {
        ADD_FAILURE() << file << " lacks " << key;
        continue;
      }
      EXPECT_FALSE(text->AsString().empty()) << file << " " << key;
      EXPECT_EQ(TokensOf(text->AsString()), TokensOf(english.AsString())) << file << " " << key;
    }
  }
}

}  // namespace

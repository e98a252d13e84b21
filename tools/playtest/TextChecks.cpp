#include "playtest/TextChecks.h"

#include <cctype>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawInterface.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace playtest {

namespace {
using engine::ui::Label;

template <class F>
void ForShownLabels(F&& f) {
  for (auto* scene : engine::ui::EngineScenes())
    for (auto* label : scene->FindComponents<Label>())
      if (label->IsActiveAndEnabled() && !label->text.empty() && label->color.a > 0) f(*label);
}

// Characters that no font has, and those of the last drawn frame that a font has but the glyph textures
// had no room for.
double MissingGlyphs() {
  auto& fonts = engine::ui::Fonts::Get();
  if (!fonts.Available()) return 0;
  double missing = engine::ui::InterfaceGlyphsDropped();
  ForShownLabels([&](Label& l) {
    for (char32_t c : engine::ui::DecodeUtf8(l.text))
      if (c > ' ' && fonts.FaceOf(c) < 0) ++missing;
  });
  return missing;
}

// The English texts that the current language words otherwise, read once per language: a shown label
// that reads one of them was never put through the tables.
const std::unordered_set<std::string>& EnglishTextsTranslatedIn(const std::string& language) {
  static std::string loaded = "-";
  static std::unordered_set<std::string> texts;
  if (language == loaded) return texts;
  loaded = language;
  texts.clear();
  using engine::assets::Assets;
  const engine::json::Value en = Assets::ReadJson("strings/en.json");
  const engine::json::Value own = Assets::ReadJson("strings/" + language + ".json");
  for (const auto& [key, english] : en.AsObject()) {
    const engine::json::Value* text = own.Find(key);
    if (english.IsString() && text && text->IsString() && text->AsString() != english.AsString())
      texts.insert(english.AsString());
  }
  return texts;
}

// Languages not written in Latin letters, where an English word outside the tables stands out.
bool WrittenInOtherLetters(std::string_view language) {
  return language == "ru" || language == "ja" || language == "ko" || language == "zh" || language == "zh-tw";
}

// Menu words are capitals and sentences have several words; a name ("Player932", "ShellShock",
// "soggy_taco") is one word in mixed case or has digits or underscores, and stays as it was given.
bool ReadsAsEnglish(std::string_view text) {
  const auto inWord = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '_'); };
  int words = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (!inWord(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    bool letters = true, capitals = true;
    for (; end < text.size() && inWord(static_cast<unsigned char>(text[end])); ++end) {
      const auto c = static_cast<unsigned char>(text[end]);
      letters = letters && std::isalpha(c);
      capitals = capitals && std::isupper(c);
    }
    if (letters && end - i >= 3 && (capitals || ++words >= 2)) return true;
    i = end;
  }
  return false;
}

std::string EnglishNames() {
  const std::string language = engine::ui::Localization::Get().language();
  if (language == engine::ui::Localization::kFallback) return "none";
  const auto& english = EnglishTextsTranslatedIn(language);
  const bool otherLetters = WrittenInOtherLetters(language);
  std::string names;
  ForShownLabels([&](Label& l) {
    if (!l.key.empty()) return;
    const std::string plain = engine::ui::ParseLinks(l.text).plain;
    if (english.contains(plain) || (otherLetters && ReadsAsEnglish(plain)))
      names += (names.empty() ? "" : ",") + l.object().name + "(" + plain + ")";
  });
  return names.empty() ? "none" : names;
}

std::string CutOffNames() {
  std::string names;
  ForShownLabels([&](Label& l) {
    if (!l.Fits()) names += (names.empty() ? "" : ",") + l.object().name + "(" + l.text + ")";
  });
  return names.empty() ? "none" : names;
}
}  // namespace

std::vector<engine::base::Watch::Handle> RegisterTextChecks() {
  using engine::base::Watch;
  std::vector<Watch::Handle> handles;
  handles.push_back(Watch::Number("ui.missingGlyphs", MissingGlyphs));
  handles.push_back(Watch::Number("ui.cutOff", [] {
    double n = 0;
    ForShownLabels([&](Label& l) { n += !l.Fits(); });
    return n;
  }));
  handles.push_back(Watch::Text("ui.cutOffNames", CutOffNames));
  handles.push_back(Watch::Text("ui.englishNames", EnglishNames));
  return handles;
}

}  // namespace playtest

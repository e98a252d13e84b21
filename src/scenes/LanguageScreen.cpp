/*
 * Picks, keeps and shows the language of the game's texts. One list of codes backs all of it: the
 * start checks the saved code and then the system's against the list, a choice outside it is
 * refused, and the screen makes one button per entry. Only a choice is written to the preferences,
 * so a player who has made none follows the system's language at every start.
 */
#include "scenes/LanguageScreen.h"

#include <algorithm>

#include "core/ui/CurrentLanguageMark.h"
#include "core/ui/ScreenParts.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "platform/android/Bridge.h"
#include "platform/prefs/Preferences.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using core::ui::CurrentLanguageMark;
namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using engine::scene::Object;
using engine::scene::Ref;

// Read at the start and written on a choice; under another key, choices already saved would no
// longer be found.
constexpr const char* kPrefKey = "game_language";

// The system's language as the Android bridge reports it: "zh" with region "TW" or "HK" reads as
// traditional Chinese.
std::string SystemLanguage() {
  // A failed bridge call must not stop the start, so it is logged and read as English.
  try {
    auto locale = platform::android::Bridge::Get().CallStatic("java.util.Locale", "getDefault");
    std::string lang = platform::android::AsString(platform::android::Bridge::Call(locale, "getLanguage"));
    const std::string country =
        platform::android::AsString(platform::android::Bridge::Call(locale, "getCountry"));
    // Only the region is asked for, not the script: MO counts as traditional too, while a region
    // such as SG stays "zh".
    if (lang == "zh" && (country == "TW" || country == "HK" || country == "MO")) return "zh-tw";
    // Java can report Indonesian by its old code "in", which the list does not hold; unmapped, it
    // would end as English.
    if (lang == "in") return "id";
    return lang;
  } catch (const std::exception& e) {
    engine::base::Log::Warning("The system's language could not be read: {}", e.what());
    return "en";
  }
}

bool Known(const std::string& code) {
  const auto& all = GameLanguages();
  return std::any_of(all.begin(), all.end(), [&](const GameLanguage& l) { return l.code == code; });
}

}  // namespace

const std::vector<GameLanguage>& GameLanguages() {
  static const std::vector<GameLanguage> all = {
      {"en", "English"},  {"es", "Español"},          {"fr", "Français"}, {"de", "Deutsch"},
      {"it", "Italiano"}, {"pt", "Português"},        {"ru", "Русский"},  {"ja", "日本語"},
      {"ko", "한국어"},   {"id", "Bahasa Indonesia"}, {"zh", "简体中文"}, {"zh-tw", "繁體中文"}};
  return all;
}

void ApplyStartLanguage() {
  std::string code = platform::prefs::Preferences::Get().GetText(kPrefKey);
  // The system may report a code outside the list, say "pl"; the second Known check then gives
  // English.
  if (!Known(code)) code = SystemLanguage();
  engine::ui::Localization::Get().SetLanguage(Known(code) ? code : "en");
}

void ChooseLanguage(const std::string& code) {
  // Unknown codes stop here, before the texts or the saved value change.
  if (!Known(code)) return;
  engine::ui::Localization::Get().SetLanguage(code);
  auto& prefs = platform::prefs::Preferences::Get();
  prefs.SetString(kPrefKey, code);
  // Flushed at once, so the choice is not lost if the app closes soon after.
  prefs.Flush();
}

Object& BuildLanguageScreen(Object& canvas) {
  Object& layer = kit::Screen(canvas, "LanguageLayer");
  auto& dim = layer.Add<engine::ui::Image>();
  dim.color = {pal::night.r, pal::night.g, pal::night.b, 0.75f};
  Object& card = kit::Card(layer, "LanguageCard", {.size = {960, 0}, .spacing = 30});
  auto& title = kit::Title(card, "", {110, 150});
  title.key = "language.title";
  Object& grid = card.CreateChild("Languages");
  // Twelve languages in two columns make six rows of 130 plus 20 spacing; a thirteenth needs a
  // taller grid.
  grid.Add<engine::ui::Rect>().size = {840, 6 * 150};
  auto& g = grid.Add<engine::ui::Grid>();
  g.cellSize = {410, 130};
  g.spacing = {20, 20};
  g.columns = 2;
  grid.Add<engine::ui::FitGroup>("languageName");
  auto& mark = layer.Add<CurrentLanguageMark>();
  const Ref<Object> self(&layer);
  for (const auto& lang : GameLanguages()) {
    auto& b = kit::Button(grid, "Language_" + lang.code, lang.name, kit::Style::ink,
                          [self, code = lang.code] {
                            ChooseLanguage(code);
                            if (self) self->SetActive(false);
                          },
                          {{410, 130}, 54, {}});
    // Must match the name given to the grid's FitGroup, or the label falls outside the group.
    b.object().GetInChildren<engine::ui::Label>()->fitGroup = "languageName";
    Object& tick = Place(b.object(), "CurrentTick", {1, 0}, {64, 64}, {14, -14});
    tick.Get<engine::ui::Rect>()->overlay = true;  // a badge on the button's corner
    Picture(tick, "icons/check.svg");
    tick.SetActive(false);
    mark.choices.push_back(
        {lang.code, Ref<engine::ui::Image>(b.object().Get<engine::ui::Image>()), Ref<Object>(&tick)});
  }
  auto& close = kit::Button(card, "CloseLanguageButton", "", kit::Style::go, [self] {
    if (self) self->SetActive(false);
  });
  close.object().GetInChildren<engine::ui::Label>()->key = "common.ok";
  layer.SetActive(false);
  return layer;
}

}  // namespace scenes

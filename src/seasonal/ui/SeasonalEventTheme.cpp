/*
 * Loads an event's look from a packaged JSON file and hands out its pictures, colours and titles.
 * One table links each picture role to its key and its member, and serves both reading a file and
 * looking up a role. The resolver turns an id into a path, reads the file and keeps the last
 * result, including a failed one. Errors thrown while reading stop there: callers get null and
 * keep their base look.
 */
#include "seasonal/ui/SeasonalEventTheme.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "seasonal/core/SeasonalEventManager.h"

namespace seasonal::ui {

using engine::assets::Reader;
using engine::ui::Color;
using Role = SeasonalThemeRole;

namespace {
// The member pointer lets Read write and GetSprite read the same string without a switch over
// roles.
struct Field {
  Role role;
  const char* name;
  std::string SeasonalEventTheme::*sprite;
};
// A new picture role needs a row here, otherwise its key is not read and its lookup finds nothing.
// AccentColor has no row because it is a colour. Keys can differ from role names: PanelBackground
// is read from "popupBackground".
constexpr Field kFields[] = {
    {Role::PanelBackground, "popupBackground", &SeasonalEventTheme::popupBackground},
    {Role::HeaderBackground, "headerBackground", &SeasonalEventTheme::headerBackground},
    {Role::DayBadge, "dayBadge", &SeasonalEventTheme::dayBadge},
    {Role::FlameIcon, "flameIcon", &SeasonalEventTheme::flameIcon},
    {Role::LockIcon, "lockIcon", &SeasonalEventTheme::lockIcon},
    {Role::ProgressBarBackground, "progressBarBackground", &SeasonalEventTheme::progressBarBackground},
    {Role::ProgressBarFill, "progressBarFill", &SeasonalEventTheme::progressBarFill},
    {Role::TokenIcon, "tokenIcon", &SeasonalEventTheme::tokenIcon},
    {Role::ClockIcon, "clockIcon", &SeasonalEventTheme::clockIcon},
    {Role::EventImage, "eventImage", &SeasonalEventTheme::eventImage},
    {Role::BundleArt, "bundleArt", &SeasonalEventTheme::bundleArt},
    {Role::EntryButtonProgressBarBackground, "entryProgressBarBackground",
     &SeasonalEventTheme::entryProgressBarBackground},
    {Role::EntryButtonProgressBarFill, "entryProgressBarFill", &SeasonalEventTheme::entryProgressBarFill},
    {Role::GetInButton, "getInButton", &SeasonalEventTheme::getInButton},
    {Role::EntryButtonIcon, "entryButtonIcon", &SeasonalEventTheme::entryButtonIcon},
    {Role::RecoverButton, "recoverButton", &SeasonalEventTheme::recoverButton},
    {Role::ChestClosed, "chestClosed", &SeasonalEventTheme::chestClosed},
    {Role::ChestOpen, "chestOpen", &SeasonalEventTheme::chestOpen},
};

const Field* FieldOf(Role role) {
  for (const auto& f : kFields)
    if (f.role == role) return &f;
  return nullptr;
}

// Only a missing key gives the fallback; a wrong value is an error. [0, 0.5, 1, 1] is accepted,
// while [0, 128, 255, 255] fails at 128. The size is checked before the loop because the loop
// reads exactly four elements.
Color ReadColor(const Reader& r, const char* key, Color fallback) {
  if (!r.Has(key)) return fallback;
  Reader c = r.Child(key);
  if (c.Size() != 4) c.Fail("", "expected [r, g, b, a] from 0 to 1");
  float v[4];
  for (size_t i = 0; i < 4; ++i) {
    // A value that is not a number becomes -1, so the range check below rejects it as well.
    v[i] = static_cast<float>(c.value().AsArray()[i].IsNumber() ? c.value().AsArray()[i].AsDouble() : -1);
    if (v[i] < 0 || v[i] > 1) c.Fail("", "expected [r, g, b, a] from 0 to 1");
  }
  return {v[0], v[1], v[2], v[3]};
}

// A missing key gives a string without entries, which is how a theme leaves a title unset. Entries
// keep the order of the file.
LocalisedString ReadTitle(const Reader& r, const char* key) {
  LocalisedString s;
  if (!r.Has(key)) return s;
  Reader list = r.Child(key);
  for (size_t i = 0; i < list.Size(); ++i)
    s.entries.push_back({list.At(i).String("lang"), list.At(i).String("text")});
  return s;
}

// The last lookup's result. Null together with a set s_cachedId means that id was tried and gave
// no theme.
std::shared_ptr<const SeasonalEventTheme> s_cached;
std::optional<std::string> s_cachedId;
}  // namespace

// A role without a picture row gives an empty string, the same as a picture that is not set.
std::string SeasonalEventTheme::GetSprite(Role role) const {
  const Field* f = FieldOf(role);
  return f ? this->*(f->sprite) : "";
}

// The view points at a string literal of the table, so it stays valid for the whole run.
std::optional<std::string_view> SeasonalEventTheme::FieldName(Role role) {
  const Field* f = FieldOf(role);
  if (!f) return std::nullopt;
  return f->name;
}

SeasonalEventTheme SeasonalEventTheme::Read(const std::string& file) {
  const auto json = engine::assets::Assets::ReadJson(file);
  Reader r(file, json);
  SeasonalEventTheme t;
  t.themeId = r.String("themeId");
  for (const auto& f : kFields) {
    t.*(f.sprite) = r.String(f.name, "");
    // A named picture must be packaged, so a misspelt path fails the whole theme on loading and
    // doesn't turn up later as a blank image. An absent or empty one is fine.
    if (!(t.*(f.sprite)).empty() && !engine::assets::Assets::Exists(t.*(f.sprite)))
      r.Fail(f.name, "no such picture");
  }
  // The fallbacks repeat the struct's defaults and must change with them. Unset has alpha 0, so
  // SetThemeColor leaves the widget's own colour.
  t.accentColor = ReadColor(r, "accentColor", BrandGreen);
  t.secondaryTextColor = ReadColor(r, "secondaryTextColor", Unset);
  t.progressFillColor = ReadColor(r, "progressFillColor", BrandGreen);
  t.dayLabelColor = ReadColor(r, "dayLabelColor", Unset);
  t.lockIconColor = ReadColor(r, "lockIconColor", Unset);
  t.entryProgressFillColor = ReadColor(r, "entryProgressFillColor", BrandGreen);
  t.introTitle = ReadTitle(r, "introTitle");
  t.streakTitle = ReadTitle(r, "streakTitle");
  t.streakSubtitle = ReadTitle(r, "streakSubtitle");
  return t;
}

// "winter" passes; "a/b", "a\b" and "../a" don't, nor does "v1..2", as two dots are refused
// anywhere. A zero byte is refused because a path used as a C string would end there.
bool SeasonalThemeResolver::IsPlainId(std::string_view id) {
  return !id.empty() && id.find('/') == std::string_view::npos && id.find('\\') == std::string_view::npos &&
         id.find("..") == std::string_view::npos && id.find('\0') == std::string_view::npos;
}

// Only one theme is kept, so switching between two ids reads the files again each time. A caller's
// shared pointer keeps its theme alive after the cache moves on.
std::shared_ptr<const SeasonalEventTheme> SeasonalThemeResolver::Resolve(const std::string& themeId) {
  if (themeId.empty()) return nullptr;
  if (s_cachedId && *s_cachedId == themeId) return s_cached;
  // Stored before loading, so a failure is remembered too: asking for the same bad id every time
  // neither reads the file nor logs again.
  s_cachedId = themeId;
  s_cached.reset();
  const std::string path = std::string(ResourcesFolder) + themeId + ".json";
  if (IsPlainId(themeId) && engine::assets::Assets::Exists(path)) {
    try {
      s_cached = std::make_shared<const SeasonalEventTheme>(SeasonalEventTheme::Read(path));
    } catch (const std::exception& e) {
      // s_cached is still null here, so a broken file logs its own error and then the general
      // warning below.
      engine::base::Log::Warning("[SeasonalEvents] {}", e.what());
    }
  }
  if (!s_cached)
    engine::base::Log::Warning(
        "[SeasonalEvents] No theme '{}' among the packaged themes: the base look is used.", themeId);
  return s_cached;
}

std::shared_ptr<const SeasonalEventTheme> SeasonalThemeResolver::ResolveActive() {
  auto* service = core::SeasonalEventManager::Service();
  if (!service || !service->Config()) return nullptr;
  return Resolve(service->Config()->themeId);
}

// Forgets the id along with the theme; with the id left in place, the next Resolve of it would
// return null without reading the file.
void SeasonalThemeResolver::ResetForTests() {
  s_cached.reset();
  s_cachedId.reset();
}

// A null target is allowed here and in SetThemeSprite, so callers can pass on an optional widget
// unchecked.
void SetThemeColor(engine::ui::Graphic* graphic, Color color) {
  if (graphic && color.a > 0) graphic->color = color;
}

void SetThemeSprite(engine::ui::Image* image, const std::string& sprite) {
  if (image && !sprite.empty()) image->texture = sprite;
}

}  // namespace seasonal::ui

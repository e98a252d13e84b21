/*
 * Checks the seasonal data files against each other and stops at the first mistake by throwing.
 * Themes are read first, then the store catalogue, the launcher icons and the string tables.
 * Nothing that is read is kept, so the check can be repeated without changing the event.
 */
#include "seasonal/adapters/SeasonalContent.h"

#include "engine/assets/Assets.h"
#include "seasonal/adapters/SeasonalGameAdapters.h"
#include "seasonal/core/SeasonalAppIcon.h"
#include "seasonal/ui/SeasonalEventTheme.h"
#include "seasonal/ui/SeasonalStrings.h"

namespace seasonal::adapters {

using engine::assets::AssetError;
using engine::assets::Assets;

void CheckSeasonalContent() {
  for (const auto& file : Assets::List(ui::SeasonalThemeResolver::ResourcesFolder, ".json")) {
    const auto theme = ui::SeasonalEventTheme::Read(file);
    // Cuts the folder and the five letters of ".json" off the path: "a/b/winter.json" has 15
    // characters and its last slash at 3, so 15 - 3 - 6 = 6 characters remain, "winter".
    const std::string stem = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 6);
    if (theme.themeId != stem)
      throw AssetError("Malformed asset " + file + ", key themeId: expected '" + stem + "'");
  }
  // The result is dropped, since reading the catalogue is itself the check.
  StoreService::ReadCatalogue();
  // Every theme has its launcher entry, and every entry's picture exists.
  const char* launcher = "launcher-icons.json";
  const auto icons = Assets::ReadJson(launcher);
  for (const auto& file : Assets::List(ui::SeasonalThemeResolver::ResourcesFolder, ".json")) {
    const std::string id = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 6);
    if (!icons.Find(core::SeasonalAppIcon::AndroidName(id)))
      throw AssetError("Malformed asset " + std::string(launcher) + ", key " + id + ": missing");
  }
  engine::assets::Reader entries(launcher, icons);
  if (icons.IsObject())
    for (const auto& [name, value] : icons.AsObject())
      if (!Assets::Exists(entries.String(name))) entries.Fail(name, "no such picture");
  const std::string folder = ui::SeasonalStrings::ResourcesFolder;
  const auto english = ui::SeasonalStrings::Parse(Assets::ReadText(folder + "en.txt"));
  for (const auto& lang : ui::SeasonalLocale::Supported()) {
    const std::string file = folder + lang + ".txt";
    if (!Assets::Exists(file)) throw AssetError("Missing asset " + file);
    const auto table = ui::SeasonalStrings::Parse(Assets::ReadText(file));
    // English is the measure: a key it lacks passes unnoticed in another table, while an empty
    // text counts as missing.
    for (const auto& [key, text] : english)
      if (table.find(key) == table.end() || table.at(key).empty())
        throw AssetError("Malformed asset " + file + ", key " + key + ": missing");
  }
}

}  // namespace seasonal::adapters

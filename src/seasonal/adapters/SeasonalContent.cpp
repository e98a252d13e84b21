#include "seasonal/adapters/SeasonalContent.h"

#include "engine/assets/Assets.h"
#include "seasonal/adapters/SeasonalGameAdapters.h"
#include "seasonal/ui/SeasonalEventTheme.h"
#include "seasonal/ui/SeasonalStrings.h"

namespace seasonal::adapters {

using engine::assets::AssetError;
using engine::assets::Assets;

void CheckSeasonalContent() {
  for (const auto& file : Assets::List(ui::SeasonalThemeResolver::ResourcesFolder, ".json")) {
    const auto theme = ui::SeasonalEventTheme::Read(file);
    const std::string stem = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 6);
    if (theme.themeId != stem)
      throw AssetError("Malformed asset " + file + ", key themeId: expected '" + stem + "'");
  }
  StoreService::ReadCatalogue();
  const std::string folder = ui::SeasonalStrings::ResourcesFolder;
  const auto english = ui::SeasonalStrings::Parse(Assets::ReadText(folder + "en.txt"));
  for (const auto& lang : ui::SeasonalLocale::Supported()) {
    const std::string file = folder + lang + ".txt";
    if (!Assets::Exists(file)) throw AssetError("Missing asset " + file);
    const auto table = ui::SeasonalStrings::Parse(Assets::ReadText(file));
    for (const auto& [key, text] : english)
      if (table.find(key) == table.end() || table.at(key).empty())
        throw AssetError("Malformed asset " + file + ", key " + key + ": missing");
  }
}

}  // namespace seasonal::adapters

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "battle/carts/SkinCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "meta/inventory/CartPart.h"
#include "meta/offers/StarterPack.h"
#include "progression/base/BuildingsDatabase.h"
#include "progression/maps/WorldMapContent.h"
#include "scenes/ContentCheck.h"

namespace {

using engine::assets::AssetError;
using engine::assets::Assets;

TEST(ContentCheck, EveryPackagedFileReads) { EXPECT_NO_THROW(scenes::CheckContent()); }

// Looks, countries, continents and cart parts are named through the text tables; a name without an English
// text would show its raw key in every language (the tables' own test holds the other eleven to English).
TEST(ContentCheck, EveryLookCountryAndContinentHasAnEnglishName) {
  using battle::carts::SkinCatalog;
  using battle::carts::SkinType;
  using progression::maps::Continent;
  const engine::json::Value en = Assets::ReadJson("strings/en.json");
  const auto expectText = [&](const std::string& key, const std::string& what) {
    const engine::json::Value* text = en.Find(key);
    EXPECT_TRUE(text && text->IsString() && !text->AsString().empty()) << what << ": no text for " << key;
  };
  const SkinCatalog& catalog = SkinCatalog::Get();
  for (int k = 1; k < SkinCatalog::kKinds; ++k) {
    const auto type = static_cast<SkinType>(k);
    ASSERT_GT(catalog.Count(type), 1) << "kind " << k << " fell back to its plain look";
    for (const auto& def : catalog.Of(type)) expectText(SkinCatalog::TextKeyOf(type, def), def.name);
  }
  for (const auto& country : progression::maps::WorldMapContent::Load().countries)
    expectText("country." + country.code, country.name);
  for (int c = 0; c <= static_cast<int>(Continent::Type::Asia); ++c)
    expectText(Continent::Name(static_cast<Continent::Type>(c)), "continent");
  const auto parts = meta::inventory::CartPartCatalog::Load();
  for (const auto& part : parts.parts()) expectText(part.TextKey(), part.id);
  // The starter pack's promo lines are keys of the tables, as the remote configuration names them.
  const meta::offers::StarterPackConfig starter;
  for (const auto& promo : starter.promoString) expectText(promo, "starter promo");
  expectText("starter.bestseller", "starter promo");
  // The build panel shows every room's name in the player's language.
  const auto buildings = progression::base::BuildingsDatabase::Load().buildings;
  for (size_t b = 1; b < buildings.size(); ++b) expectText(buildings[b].TextKey(), buildings[b].name);
}

// Each broken file is its own fault, named with its key; the start stops at the first, the command line
// lists them all and exits 1.
TEST(ContentCheck, EachBrokenFileIsNamedWithItsKey) {
  namespace fs = std::filesystem;
  const fs::path packaged = Assets::Root();
  // Its own folder per run: other checkouts may run this test at the same time.
  const fs::path copy = fs::temp_directory_path() / ("inkcart-content-check-" + std::to_string(getpid()));
  fs::remove_all(copy);
  fs::copy(packaged, copy, fs::copy_options::recursive);
  std::ofstream(copy / "arenas" / "flat.json") << R"({"ground": 3})";
  std::ofstream(copy / "Prefabs" / "ExtraBlueprints" / "Extra Cart 1.json")
      << R"({"name": "E", "pieces": [{"chain": "S", "count": 1, "from": [0, 0], "to": [1, 0]}]})";
  engine::json::Value skins = Assets::ReadJson("shop/skins.json");
  skins.AsObject()[0].second.AsArray()[3].Set("solids", engine::json::Parse(R"([{"mesh": "jewel"}])"));
  std::ofstream(copy / "shop" / "skins.json") << engine::json::Dump(skins);
  Assets::SetRoot(copy);
  const std::vector<std::string> faults = scenes::ContentFaults();
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_NE(faults[0].find("Prefabs/ExtraBlueprints/Extra Cart 1.json, key pieces[0].count"),
            std::string::npos)
      << faults[0];
  EXPECT_NE(faults[1].find("arenas/flat.json"), std::string::npos) << faults[1];
  EXPECT_NE(faults[2].find("shop/skins.json, key hats[3].solids[0].mesh: unknown solid \"jewel\" (the hat "
                           "\"Crown\")"),
            std::string::npos)
      << faults[2];
  try {
    scenes::CheckContent();
    ADD_FAILURE() << "a broken arena passed";
  } catch (const AssetError& e) {
    EXPECT_EQ(e.what(), faults[0]);
  }
  std::ostringstream out, err;
  EXPECT_EQ(app::CheckContent(out, err), 1);
  EXPECT_EQ(err.str(), "inkcart: " + faults[0] + "\ninkcart: " + faults[1] + "\ninkcart: " + faults[2] +
                           "\ninkcart: 3 faults in " + copy.string() + "\n");
  Assets::SetRoot(packaged);
  fs::remove_all(copy);
  std::ostringstream cleanOut, cleanErr;
  EXPECT_EQ(app::CheckContent(cleanOut, cleanErr), 0);
  EXPECT_EQ(cleanErr.str(), "");
  EXPECT_NE(cleanOut.str().find("every packaged data file"), std::string::npos);
}

}  // namespace

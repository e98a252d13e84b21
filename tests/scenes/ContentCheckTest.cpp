#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "battle/carts/SkinCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "meta/inventory/CartPart.h"
#include "meta/offers/StarterPack.h"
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
}

TEST(ContentCheck, ABrokenFileIsNamedWithItsKey) {
  namespace fs = std::filesystem;
  const fs::path packaged = Assets::Root();
  // Its own folder per run: other checkouts may run this test at the same time.
  const fs::path copy = fs::temp_directory_path() / ("inkcart-content-check-" + std::to_string(getpid()));
  fs::remove_all(copy);
  fs::copy(packaged, copy, fs::copy_options::recursive);
  std::ofstream(copy / "arenas" / "flat.json") << R"({"ground": 3})";
  Assets::SetRoot(copy);
  try {
    scenes::CheckContent();
    ADD_FAILURE() << "a broken arena passed";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("arenas/flat.json"), std::string::npos) << e.what();
  }
  Assets::SetRoot(packaged);
  fs::remove_all(copy);
}

}  // namespace

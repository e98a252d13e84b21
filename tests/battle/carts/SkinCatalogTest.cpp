#include "battle/carts/SkinCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

namespace battle::carts {
namespace {

using engine::assets::Assets;

TEST(SkinCatalogIconsTest, EveryPackagedLookHasItsOwnPictureWithTheColourPlaceholders) {
  const auto catalog = SkinCatalog::FromJson(Assets::ReadJson("shop/skins.json"), "skins.json");
  for (SkinType type : {SkinType::hat, SkinType::character, SkinType::wheel, SkinType::ball}) {
    std::set<std::string> icons;
    for (const auto& def : catalog.Of(type)) {
      ASSERT_TRUE(Assets::Exists(def.icon)) << def.name << ": " << def.icon;
      // Without the body placeholder the tile could not show the look's colour.
      const std::string svg = Assets::ReadText(def.icon);
      EXPECT_NE(svg.find("#FF00FF"), std::string::npos) << def.icon;
      EXPECT_EQ(svg.find("<text"), std::string::npos) << def.icon;
      EXPECT_EQ(svg.find("filter"), std::string::npos) << def.icon;
      icons.insert(def.icon);
    }
    // Looks that share a shape share a picture; the packaged kinds have a shape each.
    EXPECT_EQ(icons.size(), catalog.Of(type).size()) << static_cast<int>(type);
  }
  for (const auto& def : catalog.Of(SkinType::flag)) EXPECT_TRUE(def.icon.empty()) << def.name;
}

TEST(SkinCatalogIconsTest, AMissingPictureNamesTheFileTheKeyAndThePicture) {
  const std::filesystem::path packaged = Assets::Root();
  const auto empty = std::filesystem::temp_directory_path() / "skin-catalog-no-icons";
  std::filesystem::create_directories(empty);
  Assets::SetRoot(empty);
  const auto json = engine::json::Parse(R"({"hats": [{"name": "X", "shape": "cap"}]})");
  std::string error;
  try {
    SkinCatalog::FromJson(json, "skins.json");
  } catch (const engine::assets::AssetError& e) {
    error = e.what();
  }
  Assets::SetRoot(packaged);
  EXPECT_NE(error.find("skins.json"), std::string::npos) << error;
  EXPECT_NE(error.find("shape"), std::string::npos) << error;
  EXPECT_NE(error.find("icons/looks/hat-cap.svg"), std::string::npos) << error;
}

}  // namespace
}  // namespace battle::carts

/*
 * Checks the catalogue of looks in two ways: that the packaged file is complete and has its
 * pictures, and that broken input is reported precisely. The same JSON can be read strictly, where
 * the first fault is thrown as an AssetError, or forgivingly, where faults are collected and plain
 * looks fill the gaps. The tests compare both paths, because the forgiving reader has to report
 * the very text that the strict one throws.
 */
#include "battle/carts/SkinCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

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
      // Stops the test here when a picture is missing, because the next step reads that file.
      ASSERT_TRUE(Assets::Exists(def.icon)) << def.name << ": " << def.icon;
      // Without the body placeholder the tile could not show the look's colour.
      const std::string svg = Assets::ReadText(def.icon);
      EXPECT_NE(svg.find("#FF00FF"), std::string::npos) << def.icon;
      EXPECT_EQ(svg.find("<text"), std::string::npos) << def.icon;
      // The search covers the whole text of the picture, so the word fails the check even inside
      // an id or a comment.
      EXPECT_EQ(svg.find("filter"), std::string::npos) << def.icon;
      icons.insert(def.icon);
    }
    // Looks that share a shape share a picture; the packaged kinds have a shape each.
    EXPECT_EQ(icons.size(), catalog.Of(type).size()) << static_cast<int>(type);
  }
  // Flags are described by bands of colour and have no picture, which is why they are left out of
  // the loop above.
  for (const auto& def : catalog.Of(SkinType::flag)) EXPECT_TRUE(def.icon.empty()) << def.name;
}

TEST(SkinCatalogIconsTest, AMissingPictureNamesTheFileTheKeyAndThePicture) {
  // The asset root is shared by the whole process. It is kept here and put back before the checks,
  // so later tests read the packaged files again.
  const std::filesystem::path packaged = Assets::Root();
  const auto empty = std::filesystem::temp_directory_path() / "skin-catalog-no-icons";
  std::filesystem::create_directories(empty);
  Assets::SetRoot(empty);
  // The look itself is sound and just its picture is absent. The path expected below is made from
  // the kind and the shape: a hat shaped "cap" leads to hat-cap.svg.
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

// One catalogue around a hat; the wheel, ball and character stay whole.
engine::json::Value WithHat(const std::string& hat) {
  // The argument is inserted as raw JSON behind a sound first hat. That makes it the second in the
  // list, which is why the keys expected from it begin with hats[1].
  return engine::json::Parse(R"({"hats": [{"name": "Cap", "shape": "cap", "color": "#1E88F7", "solids": [
      {"mesh": "sphere", "size": [0.4], "color": "color"}]}, )" +
                             hat + R"(],
    "characters": [{"name": "Kid", "shape": "kid", "bones": {"torso": [], "head": []}}],
    "wheels": [{"name": "Classic", "shape": "classic", "solids": []}],
    "balls": [{"name": "Bead", "shape": "bead", "solids": []}],
    "flags": [{"name": "Home", "bands": ["#FFFFFF"]}]})");
}

// A broken look names the file, the look and its field; the game keeps the look in its place with its
// name and price and the plain look, and keeps every other look.
TEST(SkinCatalogTest, ABrokenLookIsNamedAndKeepsItsPlaceWithThePlainLook) {
  // Holds the raw JSON of one hat, the key that the error has to name and a piece of the reason it
  // has to give.
  struct Case {
    const char* hat;
    const char* key;
    const char* says;
  };
  // Each row breaks one thing and keeps the same name, price and shape, so the checks after the
  // loop's reading step fit every row.
  const Case cases[] = {
      {R"({"name": "Teapot", "shape": "tophat", "price": 90, "solids": [{"mesh": "teapot", "color": "color"}]})",
       "hats[1].solids[0].mesh", "unknown solid \"teapot\""},
      {R"({"name": "Teapot", "shape": "tophat", "price": 90, "solids": [{"size": [1], "color": "accent"}]})",
       "hats[1].solids[0].mesh", ""},
      {R"({"name": "Teapot", "shape": "tophat", "price": 90, "solids": [{"mesh": "box"}]})",
       "hats[1].solids[0].color", ""},
      {R"({"name": "Teapot", "shape": "tophat", "price": 90, "solids": [{"mesh": "box", "color": "teal"}]})",
       "hats[1].solids[0].color", "#RRGGBB"},
      {R"({"name": "Teapot", "shape": "tophat", "price": 90, "color": "#12", "solids": []})", "hats[1].color",
       "expected a colour"},
      {R"({"name": "Teapot", "shape": "tophat", "price": 90})", "hats[1]", "solids"},
      {R"({"name": "Teapot", "shape": "tophat", "price": 90, "solids": [{"mesh": "box", "color": "white",
          "repeat": {"count": 0}}]})",
       "hats[1].solids[0].repeat.count", "expected 1 to 64"},
  };
  for (const Case& c : cases) {
    const engine::json::Value json = WithHat(c.hat);
    std::string error;
    try {
      // The strict reader runs first, because its message is the expected value for the forgiving
      // one.
      SkinCatalog::FromJson(json, "shop/skins.json");
    } catch (const engine::assets::AssetError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find("shop/skins.json"), std::string::npos) << c.hat << "\n" << error;
    EXPECT_NE(error.find(c.key), std::string::npos) << c.hat << "\n" << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.hat << "\n" << error;
    EXPECT_NE(error.find("the hat \"Teapot\""), std::string::npos) << c.hat << "\n" << error;

    std::vector<std::string> faults;
    const SkinCatalog game = SkinCatalog::Forgiving(json, "shop/skins.json", faults);
    // Compares the complete list: exactly one fault, worded the same as the strict error.
    EXPECT_EQ(faults, std::vector<std::string>{error});
    // The broken hat still counts, so the positions of looks in the list do not shift. The next
    // line indexes the second hat and needs this to hold.
    ASSERT_EQ(game.Count(SkinType::hat), 2) << c.hat;
    const SkinDef& kept = game.Of(SkinType::hat)[1];
    EXPECT_EQ(kept.name, "Teapot");
    EXPECT_EQ(kept.price, 90);
    EXPECT_EQ(kept.shape, "tophat");
    EXPECT_TRUE(kept.solids.empty());  // the plain hat: a bare head
    // The sound hat before it keeps its one solid, so a fault stays with the look that has it.
    EXPECT_EQ(game.Of(SkinType::hat)[0].solids.size(), 1u);
  }
}

// A file that does not read as a whole leaves one plain look of each kind, each with something to show.
TEST(SkinCatalogTest, AFileThatDoesNotReadLeavesThePlainLooks) {
  std::vector<std::string> faults;
  // The hat list is empty and the other kinds are absent, yet one fault is reported: the reader
  // gives up on the file as a whole instead of naming every gap.
  const SkinCatalog game =
      SkinCatalog::Forgiving(engine::json::Parse(R"({"hats": []})"), "shop/skins.json", faults);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("shop/skins.json, key hats"), std::string::npos) << faults[0];
  // Turns plain numbers into kinds, so it relies on the kinds being numbered without gaps up to
  // kKinds.
  for (int k = 1; k < SkinCatalog::kKinds; ++k) EXPECT_EQ(game.Count(static_cast<SkinType>(k)), 1) << k;
  const SkinDef& rider = game.Of(SkinType::character)[0];
  // Joined with "or" inside the negation, so a single empty body part is enough to fail.
  EXPECT_FALSE(rider.leg.empty() || rider.torso.empty() || rider.arm.empty() || rider.head.empty());
  EXPECT_FALSE(game.Of(SkinType::wheel)[0].solids.empty());
  EXPECT_FALSE(game.Of(SkinType::ball)[0].solids.empty());
}

}  // namespace
}  // namespace battle::carts

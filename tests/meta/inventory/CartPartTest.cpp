/*
 * These tests cover the part catalogue, from the packaged data and its validation to the counts a
 * player holds and the grade shown for a rarity. The catalogue defines which ids exist and their
 * order, while an Inventory changes counts in a map that its caller owns. Validation errors must
 * carry both the file name and the offending key, so that a broken data file can be found from the
 * message alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/config/RemoteConfigs.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "meta/inventory/CartPart.h"
#include "meta/inventory/Inventory.h"
#include "meta/inventory/RewardItem.h"

using namespace meta::inventory;

namespace {

TEST(CartPartTest, WeaponTypes) {
  for (int t = 0; t <= 14; ++t) {
    const auto type = static_cast<CartPartType>(t);
    // Types 9 and 11 lie between weapons but are none, so a plain range check on the enum would be
    // wrong. Inserting a value in the middle of the enum shifts these numbers.
    const bool weapon = (t >= 3 && t <= 8) || t == 10 || t == 12;
    EXPECT_EQ(CartPart::IsWeapon(type), weapon) << t;
  }
}

TEST(CartPartTest, PackagedCatalogueHoldsTheConfiguredPartsWithIconsAndModels) {
  const auto catalog = CartPartCatalog::Load();
  EXPECT_GE(catalog.Size(), 25);
  // The ids come from the default config, so a gun added there without a catalogue entry fails
  // here.
  std::vector<std::string> named = core::config::CartCustomizerConfig{}.bundleGuns;
  named.push_back("Jet");
  for (const auto& id : named) EXPECT_NE(catalog.Find(id), nullptr) << id;
  std::map<std::string, std::string> icons;  // each part has an icon of its own
  for (const auto& part : catalog.parts()) {
    EXPECT_TRUE(engine::assets::Assets::Exists(part.icon)) << part.id;
    EXPECT_FALSE(part.name.empty()) << part.id;
    // The map is keyed by icon, so emplace reports false as soon as a second part uses the same
    // path.
    EXPECT_TRUE(icons.emplace(part.icon, part.id).second) << part.id << " shares " << part.icon;
  }
}

TEST(CartPartTest, BadEntriesNameTheFileAndKey) {
  struct Case {
    const char* json;
    const char* key;
  };
  // The first two entries have no model either, yet their message must still name the type or the
  // icon. The rarity case shows that 0.5 is refused even though the entry has a model.
  const std::vector<Case> cases{
      {R"({"parts": [{"id": "A", "type": "Laser", "name": "A", "icon": "icons/coin.svg"}]})", "type"},
      {R"({"parts": [{"id": "A", "type": "Jet", "name": "A", "icon": "icons/none.svg"}]})", "icon"},
      {R"({"parts": [{"id": "A", "type": "Jet", "name": "A", "icon": "icons/coin.svg", "rarity": 0.5,
           "model": [{"mesh": "box"}]}]})",
       "rarity"},
      {R"({"parts": [{"id": "A", "type": "Jet", "name": "A", "icon": "icons/coin.svg"}]})", "model"},
      {R"({"parts": [{"id": "A", "type": "Jet", "name": "A", "icon": "icons/coin.svg",
           "model": [{"mesh": "box", "color": "blue"}]}]})",
       "color"},
  };
  for (const Case& c : cases) {
    try {
      CartPartCatalog::FromJson(engine::json::Parse(c.json), "inventory/test.json");
      // Reached only when the bad entry was accepted. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << c.json;
    } catch (const engine::assets::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("inventory/test.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
}

TEST(InventoryTest, CountsLiveInTheGivenRecordAndNeverGoBelowZero) {
  const CartPartCatalog catalog({{.id = "Jet"}, {.id = "Crate"}, {.id = "Sword7"}});
  std::map<std::string, int> record{{"Sword7", 1}};
  Inventory inv(catalog, record);
  EXPECT_FALSE(inv.Add("Laser", 2));
  // An id outside the catalogue must not leave an entry behind, not even one with a zero count.
  EXPECT_FALSE(record.contains("Laser"));
  EXPECT_TRUE(inv.Add("Crate", 2));
  EXPECT_TRUE(inv.Add("Crate", 1));
  EXPECT_EQ(record["Crate"], 3);
  EXPECT_TRUE(inv.Consume("Sword7"));
  EXPECT_FALSE(inv.Consume("Sword7"));
  // Jet is in the catalogue but has no entry in the record, which counts as none held.
  EXPECT_FALSE(inv.Consume("Jet"));
  // The used up part keeps its entry at 0, and Restore then raises it to 1.
  EXPECT_EQ(record["Sword7"], 0);
  inv.Restore("Sword7");
  EXPECT_EQ(inv.Count("Sword7"), 1);
  std::vector<std::string> held;
  for (auto* p : inv.Held()) held.push_back(p->id);
  EXPECT_EQ(held, (std::vector<std::string>{"Crate", "Sword7"}));  // catalogue order
}

}  // namespace

namespace {

TEST(RewardItemTest, RarityGradeRoundsHalvesToEven) {
  // The grade is the rarity less one, rounded. 1.5 gives 0.5 and goes to 0, while 2.5 gives 1.5
  // and goes to 2; rounding halves up would turn the first into 1.
  const std::vector<std::pair<float, int>> cases{{1, 0}, {2, 1}, {1.5f, 0}, {2.5f, 2}, {3.4f, 2}, {1.2f, 0}};
  for (auto [rarity, grade] : cases)
    EXPECT_EQ(meta::inventory::RewardItem::RarityGrade(rarity), grade) << rarity;
}

}  // namespace

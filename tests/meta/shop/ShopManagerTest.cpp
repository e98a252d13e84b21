/*
 * Checks the shop's rules against a small catalog and the packaged one. ShopManager writes unlocks
 * and selections into the player's SaveGame, while money and messages go through two callbacks, so
 * the tests can count charges and announcements without a bank or a screen. A purchase has to
 * withdraw the price before anything is unlocked; when it is refused, the record stays as it was.
 * The last tests load SkinCatalog by itself, once from the real file and once from a broken entry.
 */
#include "meta/shop/ShopManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

namespace meta::shop {
namespace {

using battle::carts::SkinCatalog;
using core::save::SaveGame;

// Three hats (free, 100, 200), two characters, one wheel, ball and flag; flags cost 50. The shop's rules
// do not look at the solids, so every look is bare.
SkinCatalog SmallCatalog() {
  // An entry's place in its array is its index in the shop: hat 1 costs 100, hat 2 costs 200,
  // character 1 costs 300. An entry without a price is free.
  const auto json = engine::json::Parse(R"({
    "hats": [{"name": "A", "shape": "cap", "solids": []}, {"name": "B", "shape": "crown", "price": 100, "solids": []},
             {"name": "C", "shape": "fez", "price": 200, "solids": []}],
    "characters": [{"name": "Kid", "shape": "kid", "bones": {"torso": [], "head": []}},
                   {"name": "Bot", "shape": "robot", "price": 300, "bones": {"torso": [], "head": []}}],
    "wheels": [{"name": "W", "shape": "classic", "solids": []}],
    "balls": [{"name": "B", "shape": "bead", "solids": []}],
    "flags": [{"name": "F", "bands": ["#FFFFFF"]}, {"name": "G", "price": 50, "bands": ["#000000", "#FF0000"]}]
  })");
  return SkinCatalog::FromJson(json, "test.json");
}

// Each test builds its own ShopManager, because the configuration is given at construction;
// record, coins and callbacks start fresh for each one.
struct ShopManagerTest : testing::Test {
  SaveGame record;
  SkinCatalog catalog = SmallCatalog();
  int coins = 1000;
  int charged = 0;
  std::vector<std::pair<int, int>> announced;  // index, spins
  // Refuses without touching the coins when they fall short, and accepts an exact sum. The running
  // total in charged reveals a second payment that a look at the result alone would miss.
  ShopManager::Withdraw pay = [this](int price) {
    if (coins < price) return false;
    coins -= price;
    charged += price;
    return true;
  };
  ShopManager::Announce tell = [this](const ShopItem& item, int spins) {
    announced.push_back({item.index, spins});
  };
};

TEST_F(ShopManagerTest, UnlockGrowsAShortListWithLockedEntries) {
  record.unlockedHats = {true, false};
  ShopManager shop(record, catalog);
  shop.Unlock(SkinType::hat, 4);
  // Index 4 needs five entries, so the gaps at 2 and 3 are filled as locked. The later unlock of 1
  // changes its entry in place and keeps the length.
  EXPECT_EQ(record.unlockedHats, (std::vector<bool>{true, false, false, false, true}));
  shop.Unlock(SkinType::hat, 1);
  EXPECT_EQ(record.unlockedHats, (std::vector<bool>{true, true, false, false, true}));
  EXPECT_TRUE(shop.FindItemByIndex(SkinType::hat, 1)->unlocked);
  EXPECT_EQ(shop.FindItemByIndex(SkinType::hat, 9), nullptr);
}

// Only the event map's own prize hat, and only with the cart customizer on, reads "special".
TEST(ShopSpecialTest, OnlyThePrizeHatWithTheCustomizerOnIsSpecial) {
  const ShopItem hat2{.type = SkinType::hat, .index = 2};
  const ShopItem hat3{.type = SkinType::hat, .index = 3};
  const ShopItem ball2{.type = SkinType::ball, .index = 2};
  EXPECT_TRUE(ShowsSpecial(hat2, 2, true));
  EXPECT_FALSE(ShowsSpecial(hat2, 2, false));
  EXPECT_FALSE(ShowsSpecial(hat3, 2, true));
  EXPECT_FALSE(ShowsSpecial(ball2, 2, true));
  // A prize index of -1 stands for no prize, so no hat matches it, not even index 0.
  EXPECT_FALSE(ShowsSpecial(ShopItem{.type = SkinType::hat, .index = 0}, -1, true));
}

TEST_F(ShopManagerTest, TickerCountsLockedNonFlagItemsBelowTheCoinsAndHidesWhileTheTabIsLocked) {
  ShopManager shop(record, catalog, {.unlockShopTabAtLevelX = 2});
  struct Case {
    int coins, wins, expected;
  };
  for (const Case& c : std::vector<Case>{
           {100, 5, 0},   // exactly the price does not count
           {101, 5, 1},   // the 100 hat; the 50 flag never counts
           {301, 5, 3},   // two hats and the character
           {1000, 1, -1}  // the shop tab is still locked
       }) {
    record.gamesWin = c.wins;
    // The price must be strictly below the coins, although pay accepts an exact sum. The wins are
    // set on the record after the shop is built, so the count has to read them afresh.
    EXPECT_EQ(shop.TickerCount(c.coins), c.expected) << c.coins << " coins, " << c.wins << " wins";
  }
}

TEST_F(ShopManagerTest, BuyingPaysOnceUnlocksAndAnnouncesWithoutRoulette) {
  ShopManager shop(record, catalog);
  coins = 150;
  EXPECT_FALSE(shop.TryToUnlock(SkinType::hat, 2, pay, tell));  // 200 is more than 150
  EXPECT_EQ(coins, 150);
  // The refused purchase must not even lengthen the list: it still holds one entry.
  EXPECT_EQ(record.unlockedHats.size(), 1u);
  EXPECT_TRUE(shop.TryToUnlock(SkinType::hat, 1, pay, tell));
  EXPECT_FALSE(shop.TryToUnlock(SkinType::hat, 1, pay, tell));  // owned: no second charge
  EXPECT_EQ(coins, 50);
  // A direct purchase announces 0 spins; a random one, tested below, announces 7.
  EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{1, 0}}));
  shop.SetSkin(SkinType::hat, 1);
  EXPECT_EQ(record.currHat, 1);
  EXPECT_TRUE(shop.IsSelected(*shop.FindItemByIndex(SkinType::hat, 1)));
}

TEST_F(ShopManagerTest, BuyRandomChargesTheTabsPriceOnlyWhenEnabledAndNotAlreadyPaid) {
  ShopManager off(record, catalog);
  // The random shop is off unless configured, and then neither coins nor the record may change.
  EXPECT_EQ(off.BuyRandom(SkinType::hat, false, pay, tell), nullptr);
  EXPECT_EQ(charged, 0);

  ShopManager shop(record, catalog, {.randomShopEnabled = true});
  // The draw costs the tab's fixed price, 100, even if it lands on the hat that costs 200 by
  // itself.
  EXPECT_EQ(shop.RandomPrice(1), 100);
  const ShopItem* first = shop.BuyRandom(SkinType::hat, false, pay, tell);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(charged, 100);
  const ShopItem* second = shop.BuyRandom(SkinType::hat, true, pay, tell);  // a paid reward button
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(charged, 100);
  // Hat 0 is already owned, so two draws must give hats 1 and 2 in some order and leave none for a
  // third.
  EXPECT_NE(first->index, second->index);
  EXPECT_EQ(shop.BuyRandom(SkinType::hat, false, pay, tell), nullptr);  // none left: nothing charged
  EXPECT_EQ(charged, 100);
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[0].second, 7);
}

TEST_F(ShopManagerTest, RandomPricesFallBackToTheDefaultsPastAShortRemoteList) {
  ShopManager shop(record, catalog, {.randomShopFixPrice = {0, 10}});
  // Index 1 comes from the configured list, 4 is past its end and takes the default, and 9 is past
  // the defaults as well, which gives 0.
  EXPECT_EQ(shop.RandomPrice(1), 10);
  EXPECT_EQ(shop.RandomPrice(4), 400);
  EXPECT_EQ(shop.RandomPrice(9), 0);
}

TEST(SkinCatalogTest, ThePackagedLooksDifferInShapeWithinEachKind) {
  const auto catalog = SkinCatalog::FromJson(engine::assets::Assets::ReadJson("shop/skins.json"), "skins");
  struct Case {
    SkinType type;
    int atLeast;
  };
  for (const Case& c : std::vector<Case>{
           {SkinType::hat, 20}, {SkinType::character, 10}, {SkinType::wheel, 12}, {SkinType::ball, 12}}) {
    std::set<std::string> shapes;
    // The set drops repeated shapes, so recoloured copies of one shape count once.
    for (const auto& def : catalog.Of(c.type)) shapes.insert(def.shape);
    EXPECT_GE(static_cast<int>(shapes.size()), c.atLeast) << static_cast<int>(c.type);
    EXPECT_EQ(catalog.Of(c.type).front().price, 0);  // a new player's look is free
  }
  // 66 flags give indexes 0 to 65; a shorter list would leave the top of the enemies' range
  // without a flag.
  EXPECT_EQ(catalog.Count(SkinType::flag), 66);  // enemies draw flags 53 … 65
}

TEST(SkinCatalogTest, ABrokenEntryNamesTheFileAndKey) {
  const auto json = engine::json::Parse(R"({"hats": [{"name": "X", "shape": "teapot"}]})");
  try {
    SkinCatalog::FromJson(json, "skins.json");
    // Reached only when nothing was thrown. The entry also lacks solids, yet the message has to
    // name shape.
    FAIL() << "accepted an unknown shape";
  } catch (const engine::assets::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("skins.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("shape"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace meta::shop

/*
 * Checks that a feature flag is a live view of a configuration item: a test swaps the item with
 * RemoteConfigsLoader::Replace and asks the same flag object again. A read can fail by throwing,
 * and the tests fix which ways of asking turn that into a default and which pass it on. The last
 * tests cover lookup by name and which configuration FeatureManager hands out. The items are
 * static and outlive a test, so the fixture puts the defaults back afterwards.
 */
#include "core/config/Feature.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <typeindex>

#include "core/config/FeatureConfiguration.h"
#include "core/config/FeatureManager.h"
#include "core/config/RemoteConfigsLoader.h"

namespace core::config {
namespace {

class FeatureTest : public ::testing::Test {
 protected:
  // Without this, an item replaced by one test, or set to null, would still be there when the next
  // one expects the built-in values.
  void TearDown() override { RemoteConfigsLoader::ResetToDefaults(); }
};

TEST_F(FeatureTest, AFailedReadGivesTheTypesDefaultThroughConversionAndFailsThroughValue) {
  auto fail = []() -> int { throw std::runtime_error("item absent"); };
  Feature<int> number(fail);
  Feature<std::vector<int>> list([]() -> std::vector<int> { throw std::runtime_error("item absent"); });
  // The conversion catches the exception and gives T's empty value, 0 or an empty list. Value and
  // IsEnabled let it through, and ToString answers with the text null.
  EXPECT_EQ(static_cast<int>(number), 0);
  EXPECT_TRUE(static_cast<std::vector<int>>(list).empty());
  EXPECT_THROW(number.Value(), std::runtime_error);
  EXPECT_THROW(number.IsEnabled(), std::runtime_error);
  EXPECT_EQ(number.ToString(), "null");
}

TEST_F(FeatureTest, AnAbsentItemFailsTheReadOfEveryFlagOnIt) {
  FeatureConfiguration flags;
  // A null pointer removes the whole item. The flag then has nothing to read: its conversion gives
  // false, Value throws a logic_error, and the lookup by name must answer false rather than let
  // that exception out.
  RemoteConfigsLoader::Replace<GeneralConfig>(nullptr);
  EXPECT_FALSE(flags.BossFight);
  EXPECT_THROW(flags.BossFight.Value(), std::logic_error);
  EXPECT_FALSE(flags.GetFeatureIsEnabled("BossFight"));
}

TEST_F(FeatureTest, AFlagWithoutAFunctionIsRefusedByParameterName) {
  try {
    Feature<bool> f(nullptr);
    // Reached only if the constructor accepts the empty function; the refusal has to come at
    // construction, not at the first read.
    FAIL() << "accepted an empty function";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "valueFunc");
  }
}

TEST_F(FeatureTest, TextFormsOfValues) {
  EXPECT_EQ(Feature<bool>([] { return true; }).ToString(), "True");
  EXPECT_EQ(Feature<float>([] { return 0.5f; }).ToString(), "0.5");
  EXPECT_EQ(Feature<std::vector<int>>([] { return std::vector<int>{1, 2}; }).ToString(), "[1, 2]");
}

struct FlagCount {
  std::set<std::string> names;
  std::map<std::type_index, int> byType;
  // T is deduced from the flag that Describe passes, so one template tallies all value types. A
  // name listed twice is kept once in the set, which makes the set smaller than kCount.
  template <class T>
  void operator()(const char* name, Feature<T>&) {
    names.insert(name);
    ++byType[typeid(T)];
  }
};

TEST_F(FeatureTest, TheTableHasEveryFlagOnceWithItsType) {
  FlagCount count;
  FeatureConfiguration flags;
  flags.Describe(count);
  EXPECT_EQ(count.names.size(), FeatureConfiguration::kCount);
  // The seven counts add up to 156. Adding a flag to the table means raising the number of its
  // type here.
  EXPECT_EQ(count.byType[typeid(bool)], 69);
  EXPECT_EQ(count.byType[typeid(int)], 46);
  EXPECT_EQ(count.byType[typeid(float)], 28);
  EXPECT_EQ(count.byType[typeid(std::string)], 1);
  EXPECT_EQ(count.byType[typeid(std::vector<int>)], 9);
  EXPECT_EQ(count.byType[typeid(std::vector<std::string>)], 2);
  EXPECT_EQ(count.byType[typeid(std::vector<float>)], 1);
}

TEST_F(FeatureTest, FlagsReadTheirOwnItemAndFieldLive) {
  FeatureConfiguration a, b;
  EXPECT_TRUE(a.BossFight);
  EXPECT_FALSE(a.BattleTimerDesign);
  EXPECT_EQ(a.InkPrices.Value().size(), 12u);
  EXPECT_FLOAT_EQ(a.matchTargetWinRate, 0.7f);

  GeneralConfig general;
  general.BattleTimerDesign = true;  // not what the flag of that name reads
  RemoteConfigsLoader::Replace(std::make_shared<const GeneralConfig>(general));
  EXPECT_FALSE(a.BattleTimerDesign);
  RemoteConfigsLoader::Replace(std::make_shared<const BattleTimerDesign>(BattleTimerDesign{true}));
  EXPECT_TRUE(a.BattleTimerDesign);

  UpgradesConfig upgrades;
  upgrades.InkStart = 25;
  RemoteConfigsLoader::Replace(std::make_shared<const UpgradesConfig>(upgrades));
  // Both objects were built before the item was replaced and both see 25, so neither keeps a copy
  // of the value.
  EXPECT_EQ(a.InkStart, 25);
  EXPECT_EQ(b.InkStart, 25);
}

TEST_F(FeatureTest, TheFirstHolderKeepsItsConfigurationAndFlagsWorkWithoutOne) {
  // With no manager registered Config is null, while Flags still gives a configuration that can be
  // read.
  EXPECT_EQ(FeatureManager::Config(), nullptr);
  EXPECT_TRUE(FeatureManager::Flags().BossFight);
  auto mine = std::make_shared<FeatureConfiguration>();
  FeatureManager first(mine);
  {
    // The second manager is destroyed at the end of this block. Its going must not clear the
    // registration of the first, which the check after the block confirms.
    FeatureManager second;
    EXPECT_FALSE(second.IsRegistered());
    EXPECT_EQ(FeatureManager::Config(), mine.get());
  }
  EXPECT_EQ(&FeatureManager::Flags(), mine.get());
}

TEST_F(FeatureTest, LookupByName) {
  FeatureConfiguration flags;
  auto setsLength = [](int n) {
    SetsConfig s;
    s.setsLength = n;
    RemoteConfigsLoader::Replace(std::make_shared<const SetsConfig>(s));
  };
  EXPECT_TRUE(flags.GetFeatureIsEnabled("BossFight"));
  // A whole-number flag counts as enabled when it is above zero, so 0 and -2 both turn it off.
  EXPECT_TRUE(flags.GetFeatureIsEnabled("SetsLength"));
  setsLength(0);
  EXPECT_FALSE(flags.GetFeatureIsEnabled("SetsLength"));
  setsLength(-2);
  EXPECT_FALSE(flags.GetFeatureIsEnabled("SetsLength"));
  // None of these counts as enabled. The win rate is 0.7, yet being above zero is not enough for a
  // float; text and lists give false too, and bossfight shows that case matters.
  for (const char* name : {"matchTargetWinRate", "LQUrl", "InkPrices", "bossfight", "simulateNoConsent", ""})
    EXPECT_FALSE(flags.GetFeatureIsEnabled(name)) << name;
  EXPECT_EQ(flags.ValueText("unlockQuestTabAtLevelX"), "10");
  EXPECT_EQ(flags.ValueText("nope"), std::nullopt);
}

}  // namespace
}  // namespace core::config

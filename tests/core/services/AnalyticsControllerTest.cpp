#include "core/services/AnalyticsController.h"

#include "core/controller/ControllerFixture.h"

namespace core::services {
namespace {

TEST(AnalyticsLevelName, BucketsFromOneHundredOn) {
  const std::pair<int, const char*> cases[] = {{-3, "-3"},          {99, "99"},       {100, "100-200"},
                                               {199, "100-200"},    {200, "200-500"}, {999, "500-1000"},
                                               {4999, "2000-5000"}, {5000, "5000+"}};
  for (auto [level, name] : cases) EXPECT_EQ(AnalyticsController::GetLevelName(level), name) << level;
  EXPECT_EQ(AnalyticsController::JoinMultipliers({1.5f, 2, 3}), "1.5/2/3");
}

class TabEventsTest : public controller::testing::ControllerFixture {};

TEST_F(TabEventsTest, FirstOpensAreSentOnceAndPlayersFromBeforeSendNoneForTheSeededTabs) {
  auto& analytics = AnalyticsController::Instance();
  analytics.TabFirstOpen("shop");
  analytics.TabFirstOpen("shop");
  analytics.TabFirstOpen("");
  EXPECT_EQ(Events(), std::vector<std::string>{"tab_first_open"});

  prefs.values.clear();
  analytics.SeedTabFirstOpenFlags(2);
  for (const char* tab : {"shop", "quests", "bank"}) analytics.TabFirstOpen(tab);
  analytics.TabFirstOpen("leagues");
  EXPECT_EQ(Events().size(), 2u);

  prefs.values.clear();
  analytics.SeedTabFirstOpenFlags(1);
  EXPECT_EQ(prefs.values.size(), 1u);  // only the seed mark
}

}  // namespace
}  // namespace core::services

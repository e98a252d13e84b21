/*
 * Checks what analytics sends: level buckets, joined multipliers, placement names, the order of
 * event properties and the first opening of tabs. The tab tests run on the controller fixture,
 * which collects sent events and keeps stored flags in prefs.values. Clearing that map makes the
 * controller forget which tabs were opened, while the collected events keep adding up through the
 * test.
 */
#include "core/services/AnalyticsController.h"

#include "core/controller/ControllerFixture.h"

namespace core::services {
namespace {

TEST(AnalyticsLevelName, BucketsFromOneHundredOn) {
  // Below 100 a level goes out as its own number, negatives included. A bucket includes its lower
  // bound and not its upper one: 199 is still "100-200", 200 already "200-500".
  const std::pair<int, const char*> cases[] = {{-3, "-3"},          {99, "99"},       {100, "100-200"},
                                               {199, "100-200"},    {200, "200-500"}, {999, "500-1000"},
                                               {4999, "2000-5000"}, {5000, "5000+"}};
  for (auto [level, name] : cases) EXPECT_EQ(AnalyticsController::GetLevelName(level), name) << level;
  EXPECT_EQ(AnalyticsController::JoinMultipliers({1.5f, 2, 3}), "1.5/2/3");
}

class TabEventsTest : public controller::testing::ControllerFixture {};

TEST(AnalyticsPlacements, RewardedVideoPlacementsGoOutByTheirMembersNames) {
  using RVType = AnalyticsController::RVType;
  const std::pair<RVType, const char*> cases[] = {{RVType::upgrade_speed, "upgrade_speed"},
                                                  {RVType::triplecoin, "triplecoin"},
                                                  {RVType::skipQuest, "skipQuest"},
                                                  {RVType::upg_atk, "upg_atk"},
                                                  {RVType::extraCoinsBank, "extraCoinsBank"}};
  for (auto [type, name] : cases) EXPECT_EQ(AnalyticsController::Placement(type), name);
  // The numbers are pinned too, so a member inserted ahead of these would fail here although the
  // names stay right.
  EXPECT_EQ(static_cast<int>(RVType::unknown), 19);
  EXPECT_EQ(static_cast<int>(RVType::extraCoinsBank), 24);
}

// The log lists each event's properties in the order the event names them, not sorted by key; a key
// set again keeps its place.
TEST_F(TabEventsTest, PropertiesAreWrittenInTheirListedOrder) {
  AnalyticsController::Instance().TabUnlocked("quests", 10);
  const auto lines = EventLines("tab_unlocked");
  ASSERT_EQ(lines.size(), 1u);
  // Only the last position needs the check against npos: npos is the largest size_t, so an earlier
  // key that is missing would already break the rising order.
  const auto id = lines[0].find("\"tab_ID\""), at = lines[0].find("\"tab_unlockAtWin\"");
  const auto lvl = lines[0].find("\"tab_playerLvl\""), session = lines[0].find("\"tab_session\"");
  ASSERT_NE(session, std::string::npos) << lines[0];
  EXPECT_TRUE(id < at && at < lvl && lvl < session) << lines[0];

  OrvanePellix::Properties props{{"zeta", 1}, {"alpha", 2}};
  props["zeta"] = 3;
  props["beta"] = 4;
  std::vector<std::string> keys;
  for (const auto& [key, value] : props) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "beta"}));
  EXPECT_EQ(props.Find("zeta")->AsInt(), 3);
}

TEST_F(TabEventsTest, FirstOpensAreSentOnceAndPlayersFromBeforeSendNoneForTheSeededTabs) {
  auto& analytics = AnalyticsController::Instance();
  analytics.TabFirstOpen("shop");
  analytics.TabFirstOpen("shop");
  analytics.TabFirstOpen("");
  EXPECT_EQ(Events(), std::vector<std::string>{"tab_first_open"});

  // With the flags gone "shop" would be sent again, but seeding marks it, "quests" and "bank" as
  // opened. Only "leagues" goes out, which makes two events with the "shop" from above.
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

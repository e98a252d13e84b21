/*
 * Checks that arbitration keeps a single pending notification and that an opening from a
 * notification is reported once, whether its link came at launch or during the run. An in-memory
 * service takes the place of the platform's, and a virtual clock fixes the time. Links are turned
 * into identifiers, held until the first arbitration and then passed to subscribers. Service,
 * manager, launch data and clock are shared by the whole process, so the fixture resets them
 * around each test.
 */
#include "progression/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include "platform/links/DeepLinks.h"
#include "platform/notify/LocalNotifications.h"

namespace progression::notifications {
namespace {

using platform::notify::LocalNotifications;
using platform::notify::MemoryNotifications;

class NotificationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto service = std::make_unique<MemoryNotifications>();
    // The raw pointer is taken before the move, which hands ownership to LocalNotifications. It is
    // good only while that service stays installed.
    memory = service.get();
    LocalNotifications::Install(std::move(service));
    NotificationManager::Get().Reset();
    LocalNotifications::ClearLaunchData();
    engine::time::Clock::SetVirtual(engine::time::DateTime::FromCivil(2026, 12, 29, 10));
  }
  void TearDown() override {
    LocalNotifications::Install(nullptr);
    LocalNotifications::ClearLaunchData();
    engine::time::Clock::UseReal();
  }
  MemoryNotifications* memory = nullptr;
};

TEST_F(NotificationManagerTest, EveryArbitrationReplacesThePendingOne) {
  auto& manager = NotificationManager::Get();
  manager.ArbitrateNotifications();  // no quests, no league in scene: the reminder
  // Stops the test when nothing is pending, as the lines below look inside it.
  ASSERT_TRUE(memory->pending);
  EXPECT_EQ(memory->pending->data, "daily_reminder");
  EXPECT_EQ(memory->pending->title, "Daily Reminder");
  EXPECT_DOUBLE_EQ(memory->delay, 300);
  manager.ArbitrateNotifications();
  // Both calls reached the service, so the second schedules anew even though the choice is the
  // same.
  EXPECT_EQ(memory->scheduled, 2);
  EXPECT_TRUE(manager.isInitialized());
}

TEST_F(NotificationManagerTest, AnOpeningFromANotificationIsReportedOnce) {
  std::vector<std::string> opened;
  // Declared after the vector it captures by reference, so it is destroyed first.
  auto subscription = NotificationManager::Get().OnNotificationOpened.Subscribe(
      [&opened](const std::string& data) { opened.push_back(data); });
  LocalNotifications::SetLaunchLink("inkcart://notification/quests_update");
  NotificationManager::Get().ArbitrateNotifications();
  NotificationManager::Get().Reset();  // even a second set-up in the run does not report it again
  NotificationManager::Get().ArbitrateNotifications();
  EXPECT_EQ(opened, std::vector<std::string>{"quests_update"});
}

// A click while the game runs comes as a link: before the run's first schedule it waits like one at
// start, after it it is reported at once; other links and malformed identifiers are not reported.
TEST_F(NotificationManagerTest, AClickWhileTheGameRunsIsReportedLikeOneAtStart) {
  auto& links = platform::links::DeepLinks::Get();
  // The link hub is shared too, but the fixture does not cover it, so this test resets it at both
  // ends.
  links.Reset();
  auto& manager = NotificationManager::Get();
  // Has to come before the first delivery for the manager to hear of it.
  manager.ListenForLinks();
  std::vector<std::string> opened;
  auto subscription =
      manager.OnNotificationOpened.Subscribe([&opened](const std::string& data) { opened.push_back(data); });
  links.Deliver("inkcart://notification/league_overtake");
  EXPECT_TRUE(opened.empty());
  manager.ArbitrateNotifications();
  EXPECT_EQ(opened, std::vector<std::string>{"league_overtake"});
  // The first of these three has another host and the second a semicolon in its identifier, so
  // only the third adds to the list.
  links.Deliver("inkcart://shop/daily_reminder");
  links.Deliver("inkcart://notification/a;b");
  links.Deliver("inkcart://notification/daily_reminder");
  EXPECT_EQ(opened, (std::vector<std::string>{"league_overtake", "daily_reminder"}));
  manager.ArbitrateNotifications();  // each click is reported once
  EXPECT_EQ(opened.size(), 2u);
  links.Reset();
}

// Runs without the fixture, so it clears the launch data itself.
TEST(LocalNotificationsTest, OnlyWellFormedNotificationLinksOpenTheGameWithAnIdentifier) {
  struct Case {
    std::string link, data;
  };
  for (const Case& c :
       {Case{"inkcart://notification/league_finished", "league_finished"},
        Case{"inkcart://notification/", ""}, Case{"inkcart://notification/../../etc", ""},
        Case{"inkcart://notification/a b", ""}, Case{"inkcart://shop/quests_update", ""}, Case{"", ""}}) {
    // Without this, a refused link could show the identifier left by the case before it.
    LocalNotifications::ClearLaunchData();
    LocalNotifications::SetLaunchLink(c.link);
    EXPECT_EQ(LocalNotifications::LaunchData(), c.data) << c.link;
  }
  LocalNotifications::ClearLaunchData();
  EXPECT_EQ(LocalNotifications::LinkFor("daily_reminder"), "inkcart://notification/daily_reminder");
  // Identifiers are checked on the way out as well: a malformed one yields no link at all.
  EXPECT_EQ(LocalNotifications::LinkFor("x;rm"), "");
}

}  // namespace
}  // namespace progression::notifications

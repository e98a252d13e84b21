#include "progression/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include "platform/notify/LocalNotifications.h"

namespace progression::notifications {
namespace {

using platform::notify::LocalNotifications;
using platform::notify::MemoryNotifications;

class NotificationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto service = std::make_unique<MemoryNotifications>();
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
  ASSERT_TRUE(memory->pending);
  EXPECT_EQ(memory->pending->data, "daily_reminder");
  EXPECT_EQ(memory->pending->title, "Daily Reminder");
  EXPECT_DOUBLE_EQ(memory->delay, 300);
  manager.ArbitrateNotifications();
  EXPECT_EQ(memory->scheduled, 2);
  EXPECT_TRUE(manager.isInitialized());
}

TEST_F(NotificationManagerTest, AnOpeningFromANotificationIsReportedOnce) {
  std::vector<std::string> opened;
  auto subscription = NotificationManager::Get().OnNotificationOpened.Subscribe(
      [&opened](const std::string& data) { opened.push_back(data); });
  LocalNotifications::SetLaunchLink("inkcart://notification/quests_update");
  NotificationManager::Get().ArbitrateNotifications();
  NotificationManager::Get().Reset();  // even a second set-up in the run does not report it again
  NotificationManager::Get().ArbitrateNotifications();
  EXPECT_EQ(opened, std::vector<std::string>{"quests_update"});
}

TEST(LocalNotificationsTest, OnlyWellFormedNotificationLinksOpenTheGameWithAnIdentifier) {
  struct Case {
    std::string link, data;
  };
  for (const Case& c :
       {Case{"inkcart://notification/league_finished", "league_finished"},
        Case{"inkcart://notification/", ""}, Case{"inkcart://notification/../../etc", ""},
        Case{"inkcart://notification/a b", ""}, Case{"inkcart://shop/quests_update", ""}, Case{"", ""}}) {
    LocalNotifications::ClearLaunchData();
    LocalNotifications::SetLaunchLink(c.link);
    EXPECT_EQ(LocalNotifications::LaunchData(), c.data) << c.link;
  }
  LocalNotifications::ClearLaunchData();
  EXPECT_EQ(LocalNotifications::LinkFor("daily_reminder"), "inkcart://notification/daily_reminder");
  EXPECT_EQ(LocalNotifications::LinkFor("x;rm"), "");
}

}  // namespace
}  // namespace progression::notifications

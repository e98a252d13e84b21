/*
 * Follows a privacy choice on its round trip: Privacy hands the presenter a callback, and calling
 * it stores the choice, raises the change signal and runs the close callback. Preferences are kept
 * in memory, so a second Privacy over the same store shows what was persisted.
 */
#include "platform/sdk/Privacy.h"

#include <gtest/gtest.h>

#include "support/MemoryPreferences.h"

namespace platform::sdk {
namespace {

struct ChoiceScreen : PrivacyPresenter {
  // Held instead of called, so that a test can look at the state while the screen is still open.
  std::function<void(ConsentChoice)> pending;
  ConsentChoice shownWith;
  void ShowPrivacyChoice(const ConsentChoice& current, std::function<void(ConsentChoice)> onChosen) override {
    shownWith = current;
    pending = std::move(onChosen);
  }
};

TEST(PrivacyTest, SettingsCloseAfterTheChoiceWhichIsStoredAndRaised) {
  support::MemoryPreferences prefs;
  Privacy privacy(&prefs);
  EXPECT_FALSE(privacy.HasChosen());
  EXPECT_EQ(privacy.Current(), ConsentChoice{});  // nothing is consented until the player says so

  ChoiceScreen screen;
  privacy.SetPresenter(&screen);
  int closed = 0, raised = 0;
  // Adds 1 only for a choice with analytics on, so a count of 1 shows that the signal carried the
  // new value.
  auto sub = privacy.changed.Subscribe([&](const ConsentChoice& c) { raised += c.analytics ? 1 : 0; });
  privacy.ShowSettings([&] { ++closed; });
  EXPECT_EQ(closed, 0);
  screen.pending({.ads = false, .analytics = true});
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(raised, 1);
  EXPECT_GE(prefs.flushes, 1);
  EXPECT_EQ(Privacy(&prefs).Current(), (ConsentChoice{.ads = false, .analytics = true}));
}

TEST(PrivacyTest, WithoutAScreenSettingsCloseAtOnceAndAFailedStoreStillKeepsTheChoiceForTheRun) {
  support::MemoryPreferences prefs;
  prefs.failFlush = true;
  Privacy privacy(&prefs);
  bool closed = false;
  privacy.ShowSettings([&] { closed = true; });
  EXPECT_TRUE(closed);
  privacy.Choose({.ads = true, .analytics = true});
  EXPECT_TRUE(privacy.Current().ads);
}

}  // namespace
}  // namespace platform::sdk

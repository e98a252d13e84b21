/*
 * Opens the two debugger screens on a test rig and reads what they would show. RecordingScreen
 * stands in for the real widgets: it keeps headers, values, toggles and buttons by label, so a
 * test can press them by calling the stored function. The rig supplies preferences, network and
 * plug-in, and needs the network and a few frames before the screens are set up.
 */
#include "scenes/ArboDebuggerScreen.h"

#include <gtest/gtest.h>

#include <map>

#include "arbo/ArboTestRig.h"
#include "platform/device/Clipboard.h"
#include "support/RecordingScreen.h"

namespace core::debug {
namespace {

using RecordingScreen = support::RecordingScreen;

TEST(ArboDebuggerScreenTest, DebugModeIsStoredSentAtOnceAndShownAfterARestart) {
  arbo::testing::ArboTestRig rig;
  rig.Network();
  rig.Frames(3);
  ArboDebuggerScreen screen;
  RecordingScreen first;
  screen.SetupScreen(first);
  EXPECT_EQ(first.headers, (std::vector<std::string>{"Status", "Debug Settings"}));
  EXPECT_EQ(first.values["ARBO Initialized"], "Yes");
  EXPECT_FALSE(first.toggles["Enable Debug Mode"].first);
  // A toggle is kept as the value shown and its handler, so this call is the player's tap. It has
  // to store the switch and reach the plug-in in the same moment, with no restart.
  first.toggles["Enable Debug Mode"].second(true);
  EXPECT_EQ(rig.prefs.GetInt(arbo::ArboPreferences::DebugModeKey), 1);
  EXPECT_TRUE(rig.Plugin().VerboseLogging());
  EXPECT_EQ(rig.Plugin().Parameters().back(),
            (std::pair<std::string, std::string>{"diagnostic_sampling_percentage", "100"}));
  // A refresh shows the stored switches again, whoever changed them.
  rig.prefs.SetInt(arbo::ArboPreferences::DebugModeKey, 0);
  first.RefreshWidgets();
  EXPECT_FALSE(first.toggles["Enable Debug Mode"].first);
  rig.prefs.SetInt(arbo::ArboPreferences::DebugModeKey, 1);
  first.RefreshWidgets();
  EXPECT_TRUE(first.toggles["Enable Debug Mode"].first);

  first.buttons["Copy SDK Info"]();
  EXPECT_NE(platform::device::Clipboard::Text().find("ARBO plug-in stand-in"), std::string::npos);

  // The preferences outlive the restart. Verbose logging is checked before a screen is set up
  // again, so it must come from the start-up code and not from the screen.
  rig.Restart();
  rig.Network();
  rig.Frames(3);
  EXPECT_TRUE(rig.Plugin().VerboseLogging()) << "the stored switch is applied at start";
  RecordingScreen second;
  screen.SetupScreen(second);
  EXPECT_TRUE(second.toggles["Enable Debug Mode"].first);
}

TEST(ArboDebuggerScreenTest, WithoutThePlugInItShowsNoAndCopiesNothing) {
  arbo::testing::ArboTestRig rig(true, {.installed = false});
  rig.Network();
  rig.Frames(3);
  // A known text goes in first, since an unchanged clipboard is the proof that the button copied
  // nothing.
  platform::device::Clipboard::SetText("before");
  RecordingScreen shown;
  ArboDebuggerScreen().SetupScreen(shown);
  EXPECT_EQ(shown.values["ARBO Initialized"], "No");
  shown.buttons["Copy SDK Info"]();
  EXPECT_EQ(platform::device::Clipboard::Text(), "before");
}

TEST(ArboDebuggerScreenTest, ContextScreenShowsItsSettingsButNeverTheKey) {
  arbo::testing::ArboTestRig rig;
  rig.Network();
  rig.Frames(3);
  RecordingScreen shown;
  ArboContextSDKDebuggerScreen().SetupScreen(shown);
  EXPECT_EQ(shown.values["Initialized"], "No");
  EXPECT_EQ(shown.values["Enabled"], "Yes");
  EXPECT_EQ(shown.values["Delay"], "150 ms");
  EXPECT_EQ(shown.values["Golden Signals"], "{}");
  // Goes through all the values shown instead of picking known labels, so a row added later is
  // checked for the key as well.
  for (const auto& [label, value] : shown.values)
    EXPECT_EQ(value.find("test-key"), std::string::npos) << label;
  shown.buttons["Copy Golden Signals"]();
  EXPECT_EQ(platform::device::Clipboard::Text(), "{}");
}

}  // namespace
}  // namespace core::debug

/*
 * Checks what two debug screens list and what their toggle and buttons do. A test rig starts the
 * plug-in, and a recording screen catches each widget by its label so that the test can call its
 * handler as a tap would. Results are then read from the rig's preferences, the plug-in and the
 * process-wide clipboard.
 */
#include "core/debug/ArboDebuggerScreen.h"

#include <gtest/gtest.h>

#include <map>

#include "arbo/ArboTestRig.h"
#include "platform/device/Clipboard.h"

namespace core::debug {
namespace {

// Keeps what a screen puts up, by label, with the toggles and buttons to work them.
struct RecordingScreen : services::Screen {
  std::vector<std::string> headers;
  // Widgets are keyed by label, so a second one with the same label replaces the first. Reading an
  // absent label with [] adds an empty entry, and calling an empty handler throws.
  std::map<std::string, std::string> values;
  std::map<std::string, std::pair<bool, std::function<void(bool)>>> toggles;
  std::map<std::string, std::function<void()>> buttons;

  void Label(const std::string& text) override { headers.push_back(text); }
  // Only the caption is kept; the function that supplies live text is never called.
  void Label(const std::string& text, std::function<std::string()>) override { headers.push_back(text); }
  void Label(const std::string& label, const std::string& value, bool) override { values[label] = value; }
  void Button(const std::string& label, std::function<void()> onClick) override { buttons[label] = onClick; }
  void ButtonWithIntegerInput(const std::string&, int, std::function<void(int)>,
                              std::function<int()>) override {}
  void Toggle(const std::string& text, bool value, std::function<void(bool)> onChange) override {
    // The bool is the value at the time the screen was set up. Running the handler doesn't change
    // it, so seeing a new state takes another SetupScreen on a fresh recorder.
    toggles[text] = {value, onChange};
  }
  void OpenFoldout(const std::string&, bool) override {}
  void CloseFoldout() override {}
  void RefreshWidgets() override {}
};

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
  // One flip must do three things: store the preference, turn on verbose logging and send the
  // sampling parameter, which must be the last one sent.
  first.toggles["Enable Debug Mode"].second(true);
  EXPECT_EQ(rig.prefs.GetInt(arbo::ArboPreferences::DebugModeKey), 1);
  EXPECT_TRUE(rig.Plugin().VerboseLogging());
  EXPECT_EQ(rig.Plugin().Parameters().back(),
            (std::pair<std::string, std::string>{"diagnostic_sampling_percentage", "100"}));

  first.buttons["Copy SDK Info"]();
  EXPECT_NE(platform::device::Clipboard::Text().find("ARBO plug-in stand-in"), std::string::npos);

  // The stored preference outlives the restart, so verbose logging must come back without anyone
  // touching the toggle.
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
  // A known text goes in first, because the clipboard may still hold what an earlier test copied;
  // finding it unchanged proves the button wrote nothing.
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
  // Searches every value rather than one known row, so a row added later that prints the key fails
  // too, and the message names its label.
  for (const auto& [label, value] : shown.values)
    EXPECT_EQ(value.find("test-key"), std::string::npos) << label;
  shown.buttons["Copy Golden Signals"]();
  EXPECT_EQ(platform::device::Clipboard::Text(), "{}");
}

}  // namespace
}  // namespace core::debug

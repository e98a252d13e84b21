/*
 * Moves a save out of a running game and back in, through the player's panel and through the debug
 * screen, and checks the clipboard, the stored preferences and the balance after the scene
 * reloads. The tests set coins through gc, save, and feed texts to one of the two screens; then
 * they run frames to see whether the load counter rises. Two kinds of time are involved:
 * Clock::Advance moves the date that decides expiry, and Frames lets the delays before a reload
 * run out.
 */
#include <gtest/gtest.h>

#include "core/controller/ControllerFixture.h"
#include "core/debug/SaveView.h"
#include "engine/time/DateTime.h"
#include "platform/device/Clipboard.h"
#include "scenes/VESKDebugger.h"
#include "support/RecordingScreen.h"

namespace core::debug {
namespace {
using engine::time::Clock;

// The save panel and the game's debug screen on a running game scene.
class SaveTransferTest : public controller::testing::ControllerFixture {
 protected:
  void SetUp() override {
    // Set before the fixture's own SetUp, so whatever reads the clock while the scene starts
    // already sees the fixed date.
    Clock::SetVirtual(engine::time::DateTime::FromCivil(2026, 12, 29, 12, 0, 0));
    ControllerFixture::SetUp();
    StartGame();
  }
  void TearDown() override {
    // The reverse of SetUp: the fixture is taken down while the virtual date still holds, then the
    // real clock returns so that later tests don't inherit it.
    ControllerFixture::TearDown();
    Clock::UseReal();
  }
  // A save panel on the current scene, with its field and three status lines.
  SaveView& Panel() {
    // The panel's objects go into whichever scene is active at the call, so StartGame must have
    // run first.
    auto& scene = engine::scene::Engine::Get().Active();
    auto& holder = scene.Create("SaveHolder");
    auto& view = holder.Add<SaveView>();
    view.panel = &scene.Create("Panel");
    view.textInput = &scene.Create("Field").Add<engine::ui::TextInput>();
    // 1 << 20 is 1048576, enough for a whole export; a cut text would no longer equal the
    // clipboard's.
    view.textInput->maxLength = 1u << 20;
    view.txtCopied = &scene.Create("Copied");
    view.txtImportFailed = &scene.Create("Failed");
    view.txtImportSuccess = &scene.Create("Success");
    return view;
  }
  // Joins the names of the active status lines in a fixed order, so a result of "failed " also
  // proves that the other two are hidden.
  static std::string Shown(const SaveView& v) {
    std::string out;
    if (v.txtCopied->activeSelf()) out += "copied ";
    if (v.txtImportFailed->activeSelf()) out += "failed ";
    if (v.txtImportSuccess->activeSelf()) out += "success ";
    return out;
  }
};

TEST_F(SaveTransferTest, AnImportReloadsAfterTwoSecondsAndASaveInBetweenCannotUndoIt) {
  gc->SetCoins(777);
  gc->Save();
  auto& view = Panel();
  view.OnExportClicked();
  const std::string text = platform::device::Clipboard::Text();
  EXPECT_EQ(view.textInput->text(), text);
  EXPECT_EQ(Shown(view), "copied ");

  gc->SetCoins(5);  // progress after the export, lost by the import
  gc->Save();
  view.textInput->SetText(text);
  view.OnImportClicked();
  EXPECT_EQ(view.textInput->text(), "Import successful!");
  EXPECT_EQ(Shown(view), "success ");
  const int before = loads;
  // At 60 frames a second this stops short of the two-second wait, so the Save below falls between
  // the import and the reload.
  Frames(100);  // 1.67 s
  gc->Save();   // the old scene saves its record once more
  EXPECT_EQ(loads, before);
  // 100 + 60 frames are 2.67 s, more than 2 + 0.45 = 2.45 s.
  Frames(60);  // past 2 s and the reload's own 0.45 s
  EXPECT_EQ(loads, before + 1);
  // 777 and not 5: the Save made during the wait did not replace the imported record.
  EXPECT_EQ(gc->Coins(), 777);
}

TEST_F(SaveTransferTest, RefusesAnExpiredOrPlainTextAndChangesNothing) {
  gc->SetCoins(300);
  gc->Save();
  auto& view = Panel();
  view.OnExportClicked();
  const std::string scrambled = platform::device::Clipboard::Text();
  // Taken from the manager directly to get the unscrambled form, which this panel refuses although
  // the debug screen accepts it.
  const std::string plain = save::SaveManager::Get().ExportSave(false);
  gc->SetCoins(40);
  gc->Save();
  // Taken after the last Save, so a refused import that wrote anything would show up in the
  // comparison below.
  const std::string stored = prefs.GetText("MySettings");

  Clock::Advance(86400 + 60);
  for (const std::string& text : {scrambled, plain, std::string("not a save")}) {
    view.textInput->SetText(text);
    view.OnImportClicked();
    EXPECT_EQ(view.textInput->text(), "Import failed!");
    EXPECT_EQ(Shown(view), "failed ");
  }
  const int before = loads;
  // 200 frames are 3.33 s, longer than the 2.45 s a successful import would need to reload.
  Frames(200);
  EXPECT_EQ(loads, before);
  EXPECT_EQ(prefs.GetText("MySettings"), stored);
  EXPECT_EQ(gc->Coins(), 40);
}

TEST_F(SaveTransferTest, DebugScreenSetsBalancesExportsPlainAndImportsOnASecondPress) {
  VESKDebugger screen;
  support::RecordingScreen shown;
  screen.SetupScreen(shown);
  EXPECT_EQ(shown.headers, (std::vector<std::string>{"Save management", "Stats edit", "Misc",
                                                     "Inventory Editor", "Web page"}));

  shown.inputs["Set Coins"]("250");
  EXPECT_EQ(gc->Coins(), 250);
  // Input that is not a plain number is ignored, and the field goes on showing the balance in
  // force.
  shown.inputs["Set Coins"]("lots");
  shown.inputs["Set Skipits"]("3x");
  EXPECT_EQ(gc->Coins(), 250);
  EXPECT_EQ(shown.fields["Set Coins"](), "250");
  shown.inputs["Set Skipits"]("4");
  EXPECT_EQ(shown.fields["Set Skipits"](), "4");
  gc->Save();  // the screen's setters leave the saving to the game

  shown.buttons["Export Save"]();
  EXPECT_EQ(shown.captions["Export Save"]->title, "copied do clipboard");
  EXPECT_EQ(shown.fields["Import"](), "Save exported successfully, copied do clipboard");
  const std::string plain = platform::device::Clipboard::Text();
  EXPECT_EQ(plain.front(), '{');

  // A text that can't be read is refused on the first press, without the question a readable one
  // gets.
  shown.inputs["Import"]("garbage");
  EXPECT_EQ(shown.captions["Import"]->title, "Import failed");
  EXPECT_EQ(shown.fields["Import"](), "Save import failed");
  const int before = loads;
  Clock::Advance(3 * 86400);  // a plain text never expires
  shown.inputs["Import"](plain);
  EXPECT_EQ(shown.captions["Import"]->title, "Press again to replace the record");
  shown.inputs["Import"](plain);
  EXPECT_EQ(shown.captions["Import"]->title, "Imported");
  EXPECT_EQ(shown.fields["Import"](), "Save imported successfully");
  // 40 frames are 0.67 s: this screen reloads without the panel's two-second wait, so only the
  // reload's own 0.45 s has to pass.
  Frames(40);
  EXPECT_EQ(loads, before + 1);
  EXPECT_EQ(gc->Coins(), 250);
}

// Any object was a record to the plain import: "{}" wiped the player's progress with no question and
// no copy.
TEST_F(SaveTransferTest, APlainImportAsksFirstAndKeepsTheRecordItReplaces) {
  VESKDebugger screen;
  support::RecordingScreen shown;
  screen.SetupScreen(shown);
  gc->SetCoins(777);
  gc->Save();
  const std::string stored = prefs.GetText(save::SaveManager::kKey);
  shown.inputs["Import"]("{}");
  EXPECT_EQ(shown.captions["Import"]->title, "Press again to replace the record");
  Frames(40);
  EXPECT_EQ(gc->Coins(), 777) << "one press changes nothing";
  // The confirmation belongs to one exact text. "{}" is still waiting for its second press here,
  // and that must not count as consent to a different record.
  shown.inputs["Import"](R"({"Coins": 5})");  // another text asks again
  EXPECT_EQ(shown.captions["Import"]->title, "Press again to replace the record");
  shown.inputs["Import"](R"({"Coins": 5})");
  EXPECT_EQ(shown.captions["Import"]->title, "Imported");
  // The replaced record is kept character for character under a key of its own.
  EXPECT_EQ(prefs.GetText(save::SaveManager::kBeforeImportKey), stored);
  Frames(40);
  EXPECT_EQ(gc->Coins(), 5);
}

}  // namespace
}  // namespace core::debug

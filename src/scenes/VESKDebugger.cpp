/*
 * Fills a debug panel screen with buttons that act on the save store, the game controller and the
 * inventory. The callbacks look those up when they run and do nothing if the controller or
 * inventory is absent. Export and import share one message string, which the import field reads
 * back through its getter. Import is the one action that may need two presses, and the text
 * waiting for its second press is kept in the object between them.
 */
#include "scenes/VESKDebugger.h"

#include <charconv>
#include <memory>
#include <optional>

#include "core/controller/GameController.h"
#include "core/controller/SampleWebView.h"
#include "core/debug/CPUtime.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveText.h"
#include "engine/base/Log.h"
#include "meta/inventory/InventoryManager.h"
#include "platform/device/Clipboard.h"

namespace core::debug {

namespace {
using controller::GameController;
using engine::base::Log;
using services::DebugButtonWithInputField;

// The field's integer; nullopt for anything else, so a stray text changes nothing.
std::optional<int> IntegerOf(const std::string& text) {
  // from_chars takes a minus but no plus, so one leading plus is skipped first. "+250" gives 250
  // and "-5" gives -5. "12a" stops before the end, "+" leaves nothing to read and a number too big
  // for int sets ec, so these three give nullopt.
  int n = 0;
  const char* first = text.data() + (!text.empty() && text[0] == '+');
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, n);
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return n;
}
}  // namespace

void VESKDebugger::SetupScreen(services::Screen& screen) {
  // A button's callback changes its own caption; the handle exists only once the button is made.
  auto exportButton = std::make_shared<DebugButtonWithInputField*>(nullptr);
  // The callback is made before the call returns the button, so it can't capture the button
  // itself. It holds a shared cell instead, which is filled right after and lives as long as the
  // callback does.
  auto importButton = std::make_shared<DebugButtonWithInputField*>(nullptr);

  screen.Label("Save management");
  // The record as it is in memory; the live coins and upgrades are copied in by the game's own saves.
  screen.Button("Save", [] {
    // Without loaded data there is nothing to write, and the press is ignored.
    if (auto* gc = GameController::Inst(); gc && gc->loadedData())
      save::SaveManager::Get().Save(gc->loadedData());
  });
  *exportButton = &screen.Button("Export Save", [this, exportButton] {
    platform::device::Clipboard::SetText(save::SaveManager::Get().ExportSave(false));
    importFieldValue_ = "Save exported successfully, copied do clipboard";
    if (*exportButton) (*exportButton)->SetTitle("copied do clipboard");
  });
  *importButton = &screen.ButtonWithInput(
      "Import", "paste import data here and press import",
      [this, importButton](const std::string& text) {
        if (*importButton) Import(text, **importButton);
      },
      [this] { return importFieldValue_; });

  screen.Label("Stats edit");
  screen.ButtonWithInput(
      "Set Coins", "Value",
      [](const std::string& text) {
        auto* gc = GameController::Inst();
        // Text that isn't a whole integer leaves the coins as they were, rather than setting them
        // to 0.
        if (auto n = IntegerOf(text); n && gc) gc->SetCoins(*n);
      },
      [] {
        auto* gc = GameController::Inst();
        return gc ? std::to_string(gc->Coins()) : std::string();
      });
  screen.ButtonWithInput(
      "Set Skipits", "Value",
      [](const std::string& text) {
        auto* gc = GameController::Inst();
        if (auto n = IntegerOf(text); n && gc) gc->SetSkipits(*n);
      },
      [] {
        auto* gc = GameController::Inst();
        return gc ? std::to_string(gc->Skipits()) : std::string();
      });

  screen.Label("Misc");
  screen.Button("Test button", [] { Log::Info("TestButton pressed"); });
  // The frame-time read-out in the corner of the game's screen.
  screen.Toggle("Frame time", CPUtime::OverlayShown(), [](bool on) { CPUtime::ShowOverlay(on); });

  screen.Label("Inventory Editor");
  screen.ButtonWithInput(
      "Add CartPart (by ID)", "Jet",
      [](const std::string& id) {
        auto* inventory = meta::inventory::InventoryManager::Inst();
        if (!inventory) return;
        inventory->AddPartToInv(id, 1, false);
        inventory->Init();
      },
      [] { return std::string(); });

  screen.Label("Web page");
  screen.Button("Load LQ", [] {
    Log::Info("Load LQ pressed");
    if (auto* page = controller::SampleWebView::Inst()) page->OpenWebView();
  });
}

// With "A" in the field, the first press stores it and returns; the second finds it equal to the
// stored text and imports. Changing the field to a readable "B" in between asks again, for "B".
// Text that doesn't read as a record without error gets no question: ImportSave decides on it, and
// its result picks the message.
void VESKDebugger::Import(const std::string& text, DebugButtonWithInputField& button) {
  const save::ReadRecord read = save::ReadStoredText(text);
  if (text != confirming_ && read.record && read.error.empty()) {
    confirming_ = text;
    button.SetTitle("Press again to replace the record");
    importFieldValue_ = text;  // kept in the field for the second press
    return;
  }
  // Cleared before the outcome is known, so after a success or a failure the same readable text
  // has to be confirmed afresh.
  confirming_.clear();
  if (save::SaveManager::Get().ImportSave(text, false)) {
    Log::Info("Save imported successfully");
    button.SetTitle("Imported");
    importFieldValue_ = "Save imported successfully";
    if (auto* gc = GameController::Inst()) gc->ReloadScene();
  } else {
    Log::Error("Save import failed");
    button.SetTitle("Import failed");
    importFieldValue_ = "Save import failed";
  }
}

void AddGameDebuggerScreen() { services::CustomDebugger::AddOnce<VESKDebugger>(); }

}  // namespace core::debug

#pragma once
#include <string>

#include "core/services/CustomDebugger.h"

namespace core::debug {

// The game's screen of the SDK's debug panel: save, export and import the record, set coins and
// skip-its, add a cart part. Its buttons act on the game controller of the scene at the time of the press.
class VESKDebugger : public services::CustomDebugger {
 public:
  std::string GetTitle() const override { return "VESK Debugger"; }
  int GetOrderIndex() const override { return 0; }
  void SetupScreen(services::Screen& screen) override;

  const std::string& importFieldValue() const { return importFieldValue_; }

 private:
  void Import(const std::string& text, services::DebugButtonWithInputField& button);

  std::string importFieldValue_;  // what the import field shows after an export or import
  // A plain text replaces the whole record: the first press of a readable one only asks, the second
  // press with the same text imports it (the record it replaces is kept by the save store).
  std::string confirming_;
};

// Adds the screen to the panel once per process, ahead of the other screens of the same order.
void AddGameDebuggerScreen();

}  // namespace core::debug

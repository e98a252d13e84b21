/*
 * Moves the save record out to the clipboard and back in from a text field, showing one of three
 * status labels for the outcome. An accepted import also starts a routine that reloads the scene
 * after a short wait, so that the game starts again from the new record.
 */
#include "core/debug/SaveView.h"

#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "platform/device/Clipboard.h"

namespace core::debug {

void SaveView::Awake() {
  watches_.push_back(engine::base::Watch::Text("savepanel.status", [this] {
    // The status is read from the labels themselves, so there is no separate state to keep in
    // step.
    auto on = [](const engine::scene::Ref<engine::scene::Object>& o) { return o && o->activeSelf(); };
    return on(txtImportSuccess) ? "success" : on(txtImportFailed) ? "failed" : on(txtCopied) ? "copied" : "";
  }));
}

void SaveView::Show() {
  if (textInput) textInput->SetText("");
  if (panel) panel->SetActive(true);
}

void SaveView::Hide() {
  if (panel) panel->SetActive(false);
}

void SaveView::OnExportClicked() {
  const std::string text = save::SaveManager::Get().ExportSave(true);
  platform::device::Clipboard::SetText(text);
  if (textInput) textInput->SetText(text);
  ShowOnly(txtCopied);
}

void SaveView::OnImportClicked() {
  const std::string text = textInput ? textInput->text() : std::string();
  if (save::SaveManager::Get().ImportSave(text, true)) {
    ShowOnly(txtImportSuccess);
    if (textInput) textInput->SetText("Import successful!");
    // Saves made before the reload write nothing: the record they hold was replaced by the import.
    StartRoutine(ReloadLater());
  } else {
    ShowOnly(txtImportFailed);
    if (textInput) textInput->SetText("Import failed!");
    engine::base::Log::Info("Import failed!");
  }
}

void SaveView::ShowOnly(engine::scene::Ref<engine::scene::Object>& status) {
  // Labels are told apart by the address of the member, so `status` must be one of these three and
  // not a copy of one.
  for (auto* text : {&txtCopied, &txtImportFailed, &txtImportSuccess})
    if (*text) (*text)->SetActive(text == &status);
}

engine::scene::Routine SaveView::ReloadLater() {
  co_await engine::scene::RealSeconds{kReloadDelay};
  // Looked up after the wait, since a pointer taken before it might no longer be valid.
  if (auto* gc = controller::GameController::Inst()) gc->ReloadScene();
}

}  // namespace core::debug

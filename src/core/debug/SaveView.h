#pragma once
#include <vector>

#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/TextInput.h"

namespace core::debug {

// The in-game save panel: exports the record in its scrambled form to the clipboard and imports such a
// text back. Sits on an object that stays active, so the reload after an import outlives a closed panel.
class SaveView : public engine::scene::Comp<SaveView> {
 public:
  SaveView() = default;
  SaveView(const SaveView&) = delete;  // one per scene (or run): never part of a copied tree

  static constexpr float kReloadDelay = 2;  // real seconds from an accepted import to the reload

  engine::scene::Ref<engine::scene::Object> panel;
  engine::scene::Ref<engine::ui::TextInput> textInput;
  engine::scene::Ref<engine::scene::Object> txtCopied;
  engine::scene::Ref<engine::scene::Object> txtImportFailed;
  engine::scene::Ref<engine::scene::Object> txtImportSuccess;

  void Awake() override;
  void Show();  // empties the field, then shows the panel
  void Hide();
  void OnExportClicked();
  void OnImportClicked();

  template <class V>
  void Describe(V& v) {
    v("panel", panel);
    v("TextInput", textInput);
    v("txtCopied", txtCopied);
    v("txtImportFailed", txtImportFailed);
    v("txtImportSuccess", txtImportSuccess);
  }

 private:
  std::vector<engine::base::Watch::Handle> watches_;  // "savepanel.status": copied, failed, success or ""
  void ShowOnly(engine::scene::Ref<engine::scene::Object>& status);
  engine::scene::Routine ReloadLater();
};

}  // namespace core::debug

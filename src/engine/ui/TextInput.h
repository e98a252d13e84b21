#pragma once
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace engine::ui {

// A one-line text field. A click selects it and starts the platform's text entry (the on-screen
// keyboard, or the window's text events); typed text, Backspace and Return come through Input. Return
// or a press elsewhere ends the entry and raises onSubmit. The label (a child) shows the text, or the
// placeholder while empty.
class TextInput : public scene::Comp<TextInput, Control> {
 public:
  scene::Ref<Label> label;
  std::string placeholder;
  size_t maxLength = 24;   // code points
  size_t shownLength = 0;  // code points the label shows before an ellipsis; 0: all (for pasted texts)
  scene::Event<const std::string&> onChanged;
  scene::Event<const std::string&> onSubmit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool editing() const { return editing_; }

  bool Selectable() const override { return true; }
  void OnSelect(bool selected) override;
  void Update(float) override;
  void OnDisable() override;

  template <class V>
  void Describe(V& v) {
    v("label", label);
  }

 private:
  void Show();
  std::string text_;
  bool editing_ = false;
};

}  // namespace engine::ui

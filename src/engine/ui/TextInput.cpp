/*
 * Edits a string from the input system's typed text while selected, and mirrors it to a label.
 * Edits go through SetText, which limits the length, refreshes the label and raises onChanged only
 * for a real change.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

namespace {
// Drops the last code point of UTF-8 text.
void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    const auto last = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Continuation bytes look like 10xxxxxx, so the loop ends after removing a lead byte: "é"
    // loses two bytes, "a" one.
    if ((last & 0xC0) != 0x80) break;
  }
}
}  // namespace

void TextInput::SetText(std::string text) {
  while (DecodeUtf8(text).size() > maxLength) PopCodePoint(text);
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onChanged.Raise(text_);
}

void TextInput::Show() {
  Label* l = label.Get();
  if (!l) return;
  if (text_.empty() && !editing_) {
    l->text = placeholder;
    return;
  }
  size_t end = 0, points = 0;
  while (end < text_.size() && (shownLength == 0 || points < shownLength)) {
    ++end;
    while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) ++end;
    ++points;
  }
  l->text = end < text_.size() ? text_.substr(0, end) + "…" : text_;
}

void TextInput::OnSelect(bool selected) {
  if (selected == editing_) return;
  // Set before Show, which hides the placeholder of an empty field only while editing.
  editing_ = selected;
  input::Input::Get().SetTextInput(selected);
  Show();
  if (!selected) onSubmit.Raise(text_);
}

void TextInput::OnDisable() {
  // Goes through OnSelect so that the platform's text entry is switched off too; this also raises
  // onSubmit.
  if (editing_) OnSelect(false);
}

void TextInput::Update(float) {
  if (!editing_) return;
  input::Input& in = input::Input::Get();
  if (!in.Text().empty()) SetText(text_ + in.Text());
  if (in.KeyDown("Backspace") && !text_.empty()) {
    std::string shorter = text_;
    PopCodePoint(shorter);
    SetText(shorter);
  }
  if (in.KeyDown("Return")) OnSelect(false);
}

}  // namespace engine::ui

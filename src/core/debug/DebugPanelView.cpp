/*
 * Builds the debug panel's object names and fixed-width rows; Line puts a start-aligned label on a
 * row made by Stacked.
 */
#include "core/debug/DebugPanelView.h"

namespace core::debug {

// Signs become words so that "+5" and "-5" get different names, DebugPlus5 and DebugMinus5; other
// punctuation and blanks are dropped.
std::string NameOf(const std::string& label) {
  std::string out = "Debug";
  for (char c : label) {
    if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    if (c == '+') out += "Plus";
    if (c == '-') out += "Minus";
  }
  return out;
}

Object& Stacked(Object& parent, std::string name, float height) {
  auto& o = parent.CreateChild(std::move(name));
  o.Add<Rect>().size = {kWidth, height};
  return o;
}

Label& Line(Object& parent, const std::string& text, engine::ui::Color color) {
  auto& o = Stacked(parent, "Line", 64);
  auto& label = o.Add<Label>(text, 44);
  label.color = color;
  label.horizontal = engine::ui::Align::start;
  label.shrinkToFit = true;
  label.minFontSize = 24;
  return label;
}

}  // namespace core::debug

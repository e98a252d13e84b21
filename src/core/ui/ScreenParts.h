#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/kit/Kit.h"

namespace core::ui {
class SkipitButton;
}

// Small layout helpers shared by the screens and their views.
namespace core::ui::parts {

// A reward button's icon says what it takes: its video icon, or a skipit in the same place while the
// player holds skipits and one would be spent instead.
void PayLooks(core::ui::SkipitButton& reward, engine::scene::Object& button);

// A child object with a rect anchored at `anchor` (fractions of the parent), of `size` design units.
inline engine::scene::Object& Place(engine::scene::Object& parent, std::string name, glm::vec2 anchor,
                                    glm::vec2 size, glm::vec2 position = {}) {
  auto& o = parent.CreateChild(std::move(name));
  o.Add<engine::ui::Rect>().At(anchor, size, position);
  return o;
}

// Moves a placed rect's anchor to the middle of its parent's height, `fromCentre` design units below it
// (above when negative; the rect's pivot is kept), so a screen's parts keep their spacing on a taller
// screen instead of spreading to its edges.
inline engine::ui::Rect& FromCentre(engine::scene::Object& o, float fromCentre) {
  auto& rect = *o.Get<engine::ui::Rect>();
  rect.anchorMin.y = rect.anchorMax.y = 0.5f;
  rect.position.y = fromCentre;
  return rect;
}

// An icon that lets taps through to what lies under it.
inline engine::ui::Image& Picture(engine::scene::Object& o, const std::string& icon) {
  auto& image = o.Add<engine::ui::Image>();
  image.texture = icon;
  image.raycastTarget = false;
  return image;
}

// A rounded backing that lets taps through, with an outline when `outline` is above 0.
inline engine::ui::Image& Backing(engine::scene::Object& o, engine::ui::Color color, float radius,
                                  float outline = 0) {
  auto& image = o.Add<engine::ui::Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.outlineWidth = outline;
  image.outlineColor = engine::ui::kit::palette::outline;
  image.raycastTarget = false;
  return image;
}

// A bar that only shows a value: a dark rounded track and a fill of `fillColor` up to the value.
inline engine::ui::Slider& ValueBar(engine::scene::Object& parent, std::string name, glm::vec2 size,
                                    engine::ui::Color fillColor) {
  auto& o = parent.CreateChild(std::move(name));
  o.Add<engine::ui::Rect>().size = size;
  Backing(o, engine::ui::Darker(engine::ui::kit::palette::night, 0.1f), size.y / 2, 6);
  auto& fill = o.CreateChild("Fill");
  auto& fillRect = fill.Add<engine::ui::Rect>();
  Backing(fill, fillColor, size.y / 2);
  auto& slider = o.Add<engine::ui::Slider>();
  slider.interactable = false;
  slider.fill = engine::scene::Ref<engine::ui::Rect>(&fillRect);
  return slider;
}

// One line of type in its own box, shrunk to fit down to `minScale` of its size; white type gets the
// heavy outline.
inline engine::ui::Label& TextBox(engine::scene::Object& parent, std::string name, std::string text,
                                  float size, glm::vec2 anchor, glm::vec2 box, glm::vec2 position = {},
                                  engine::ui::Color color = engine::ui::kit::palette::white,
                                  float minScale = 0.4f) {
  auto& o = Place(parent, std::move(name), anchor, box, position);
  auto& label = o.Add<engine::ui::Label>(std::move(text), size);
  label.color = color;
  label.outlineWidth = color == engine::ui::kit::palette::white ? 8 : 0;
  label.outlineColor = engine::ui::kit::palette::outline;
  label.shrinkToFit = true;
  label.minFontSize = size * minScale;
  return label;
}

// The menus' caption: shrinks to half its size at most, and wraps over lines when asked.
inline engine::ui::Label& Caption(engine::scene::Object& parent, std::string name, std::string text,
                                  float size, glm::vec2 anchor, glm::vec2 box, glm::vec2 position = {},
                                  engine::ui::Color color = engine::ui::kit::palette::white,
                                  bool wrap = false) {
  auto& label = TextBox(parent, std::move(name), std::move(text), size, anchor, box, position, color, 0.5f);
  label.wrap = wrap;
  return label;
}

// A full-screen dim that swallows presses behind a dialog.
inline void Dim(engine::scene::Object& screen) {
  auto& o = screen.CreateChild("Dim");
  o.Add<engine::ui::Rect>().Fill(-200, -400, -200, -400);
  auto& image = o.Add<engine::ui::Image>();
  image.color = engine::ui::kit::palette::night;
  image.color.a = 0.72f;
}

// Shows the current language's text of `key` from now on, following a change of language at once.
inline engine::ui::Label& Keyed(engine::ui::Label& label, std::string key, engine::ui::Tokens tokens = {}) {
  label.key = std::move(key);
  label.tokens = std::move(tokens);
  return label;
}
inline engine::ui::Button& Keyed(engine::ui::Button& button, std::string key) {
  if (auto* label = button.object().GetInChildren<engine::ui::Label>(true)) Keyed(*label, std::move(key));
  return button;
}

// The text of `key` in the current language, for a text that code puts together or changes.
inline std::string Tr(std::string_view key, const engine::ui::Tokens& tokens = {}) {
  return engine::ui::Localization::Get().Text(key, tokens);
}

}  // namespace core::ui::parts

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

struct PlaceDef {
  std::string name;
  glm::vec2 anchor{0.5f};  // fractions of the parent
  glm::vec2 size{0};       // design units
  glm::vec2 position{0};   // design units from the anchor
};
// A child object with a rect anchored in its parent.
inline engine::scene::Object& Place(engine::scene::Object& parent, PlaceDef def) {
  auto& o = parent.CreateChild(std::move(def.name));
  o.Add<engine::ui::Rect>().At(def.anchor, def.size, def.position);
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

struct BarDef {
  std::string name;
  glm::vec2 size{0};
  engine::ui::Color fill = engine::ui::kit::palette::go;
};
// A bar that only shows a value: a dark rounded track and a fill of `fill` up to the value.
inline engine::ui::Slider& ValueBar(engine::scene::Object& parent, BarDef def) {
  auto& o = parent.CreateChild(std::move(def.name));
  o.Add<engine::ui::Rect>().size = def.size;
  Backing(o, engine::ui::Darker(engine::ui::kit::palette::night, 0.1f), def.size.y / 2, 6);
  auto& fill = o.CreateChild("Fill");
  auto& fillRect = fill.Add<engine::ui::Rect>();
  Backing(fill, def.fill, def.size.y / 2);
  auto& slider = o.Add<engine::ui::Slider>();
  slider.interactable = false;
  slider.fill = engine::scene::Ref<engine::ui::Rect>(&fillRect);
  return slider;
}

struct CaptionDef {
  std::string name;
  std::string text;
  std::string key;  // shown in place of `text` when set, from the first frame on
  float size = 60;
  glm::vec2 anchor{0.5f};  // of the box, as Place's
  glm::vec2 box{0};
  glm::vec2 position{0};
  engine::ui::Color color = engine::ui::kit::palette::white;
  bool wrap = false;
  float minScale = 0;  // the smallest the type shrinks to, of `size`; 0 for the helper's own
};

// One line of type in its own box, shrunk to fit down to 0.4 of its size unless `minScale` says
// otherwise; white type gets the heavy outline.
inline engine::ui::Label& TextBox(engine::scene::Object& parent, CaptionDef def) {
  auto& o = Place(
      parent, {.name = std::move(def.name), .anchor = def.anchor, .size = def.box, .position = def.position});
  auto& label = o.Add<engine::ui::Label>(std::move(def.text), def.size);
  label.color = def.color;
  label.outlineWidth = def.color == engine::ui::kit::palette::white ? 8 : 0;
  label.outlineColor = engine::ui::kit::palette::outline;
  label.shrinkToFit = true;
  label.minFontSize = def.size * (def.minScale > 0 ? def.minScale : 0.4f);
  label.wrap = def.wrap;
  if (!def.key.empty()) label.SetKey(std::move(def.key));
  return label;
}

// The menus' caption: a text box that shrinks to half its size at most.
inline engine::ui::Label& Caption(engine::scene::Object& parent, CaptionDef def) {
  if (def.minScale <= 0) def.minScale = 0.5f;
  return TextBox(parent, std::move(def));
}

// The menus' caption: shrinks to half its size at most, and wraps over lines when asked.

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
  label.SetKey(std::move(key), std::move(tokens));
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

#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"

// Small layout helpers shared by the screens.
namespace scenes {

// A child object with a rect anchored at `anchor` (fractions of the parent), of `size` design units.
inline engine::scene::Object& Place(engine::scene::Object& parent, std::string name, glm::vec2 anchor,
                                    glm::vec2 size, glm::vec2 position = {}) {
  auto& o = parent.CreateChild(std::move(name));
  o.Add<engine::ui::Rect>().At(anchor, size, position);
  return o;
}

// An icon that lets taps through to what lies under it.
inline engine::ui::Image& Picture(engine::scene::Object& o, const std::string& icon) {
  auto& image = o.Add<engine::ui::Image>();
  image.texture = icon;
  image.raycastTarget = false;
  return image;
}

// A full-screen dim that swallows presses behind a dialog.
inline void Dim(engine::scene::Object& screen) {
  auto& o = screen.CreateChild("Dim");
  o.Add<engine::ui::Rect>().Fill(-200, -400, -200, -400);
  auto& image = o.Add<engine::ui::Image>();
  image.color = engine::ui::kit::palette::night;
  image.color.a = 0.72f;
}

}  // namespace scenes

#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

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

}  // namespace scenes

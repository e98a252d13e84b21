#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Object.h"

namespace scenes {

// The drawing screen's right-hand column under the top panel: settings and the seasonal event stack
// from the top in the order they are added, so none covers another, and a slot whose contents are all
// hidden takes no room. It ends above the cart's weapon, which reaches the right edge.
engine::scene::Object& SideColumn(engine::scene::Object& drawLayer);
// A slot of `size` design units at the foot of the column.
engine::scene::Object& SideSlot(engine::scene::Object& drawLayer, std::string name, glm::vec2 size);
// The left-hand column under the enemy preview, beside the cart's rear wheel: the starter offer, the map,
// the base and the offer wall, stacked the same way.
engine::scene::Object& LeftSlot(engine::scene::Object& drawLayer, std::string name, glm::vec2 size);

}  // namespace scenes

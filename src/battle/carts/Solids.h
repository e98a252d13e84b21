#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "battle/carts/CartPartType.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"

namespace battle::carts {

// The colours a look's solids take by their paint.
struct SolidPalette {
  glm::vec4 main{1}, accent{1}, side{1};
};

// One solid of a content list: "mesh", "size", "offset", "angle", "color" and the optional "tilt",
// "scale", "sides", "rings", "radius", "shade", "light" and "repeat" ({"count", "radius", "phase", "turn",
// "around": "y", "step"}). A look (`paints`) names its colour "color", "accent", "side", "dark", "white" or
// "#RRGGBB" and must give it; a part's is "#RRGGBB", white when left out. Throws
// engine::assets::AssetError naming the file and key.
PartShape ReadSolid(const engine::assets::Reader& r, bool paints);
// The list under `key`; an empty list when `key` is absent and `required` is false.
std::vector<PartShape> ReadSolids(const engine::assets::Reader& r, std::string_view key, bool paints,
                                  bool required);

// The solids faceted in their colours, each copy placed where it stands.
void AppendSolids(engine::render::Mesh& into, const std::vector<PartShape>& solids,
                  const SolidPalette& palette = {});

}  // namespace battle::carts

#pragma once
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "progression/maps/FixedLook.h"

// Pieces the level maps are built from.
namespace scenes {

using progression::maps::FixedLook;

inline glm::vec4 Rgb(uint32_t hex) {
  return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1};
}

// A child showing a mesh in one colour (0xRRGGBB).
inline engine::scene::Object& Solid(engine::scene::Object& parent, std::string name,
                                    engine::render::MeshPtr mesh, uint32_t color, glm::vec3 at,
                                    bool shadow = false) {
  auto& o = parent.CreateChild(std::move(name));
  o.transform.localPosition = at;
  auto& r =
      o.Add<engine::render::MeshRenderer>(std::move(mesh), engine::render::Material{.color = Rgb(color)});
  r.blobShadow = shadow;
  return o;
}

// The player's pawn that walks the maps.
engine::scene::Object& BuildMapCursor(engine::scene::Object& parent);

}  // namespace scenes

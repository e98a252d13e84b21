#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::render {

// Shapes made in code, centred on the origin unless said otherwise. Sizes in world units; segment
// counts are clamped to sensible minimums.
class MeshBuilder {
 public:
  static Mesh Box(glm::vec3 size);
  // A box whose edges are rounded with the given radius (clamped to half the smallest side).
  static Mesh RoundedBox(glm::vec3 size, float radius, int segments = 3);
  static Mesh Sphere(float radius, int segments = 16, int rings = 10);
  // Along y.
  static Mesh Cylinder(float radius, float height, int segments = 16);
  // Base at -height/2, apex at +height/2.
  static Mesh Cone(float radius, float height, int segments = 16);
  // Along y; height is the whole length, caps included.
  static Mesh Capsule(float radius, float height, int segments = 16);
  // A simple polygon in the x-y plane (either winding), extruded along z from -depth/2 to depth/2.
  static Mesh Extrude(const std::vector<glm::vec2>& polygon, float depth);
  // In the x-z plane facing up, cells along x and z.
  static Mesh PlaneGrid(glm::vec2 size, glm::ivec2 cells);
  // Faceted, seeded shapes for scenery.
  static Mesh Rock(uint64_t seed, float radius);
  static Mesh Tree(uint64_t seed, float height);

  // Triangles (index triples) of a simple polygon by ear clipping; empty when degenerate.
  static std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon);
};

}  // namespace engine::render

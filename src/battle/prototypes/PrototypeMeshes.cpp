/*
 * Supplies simple shapes under fixed shared names and puts them on objects as single-colour
 * renderers. Solid takes the shape as a function and calls it itself, so callers pass Ball, not
 * Ball().
 */
#include "battle/prototypes/PrototypeMeshes.h"

namespace battle::prototypes {

MeshRenderer& Solid(Object& o, MeshPtr (*make)(), glm::vec4 color, Shading shading) {
  return o.Add<MeshRenderer>(make(), Material{.shading = shading, .color = color});
}

MeshPtr Box1() {
  return Mesh::Shared("prototype box", [] { return MeshBuilder::RoundedBox({1, 1, 1}, 0.12f); });
}
// The radius of 0.5 makes the ball one unit across, so an object's scale is its diameter.
MeshPtr Ball() {
  return Mesh::Shared("prototype ball", [] { return MeshBuilder::Sphere(0.5f, 14, 9); });
}
MeshPtr Disc() {
  return Mesh::Shared("prototype disc", [] {
    std::vector<glm::vec2> circle;
    // Twenty corners 18° apart run from 0° to 342°; the first is not repeated at 360°.
    for (int i = 0; i < 20; ++i) {
      const float a = glm::radians(18.0f * static_cast<float>(i));
      circle.push_back({std::cos(a), std::sin(a)});
    }
    return MeshBuilder::Extrude(circle, 0.02f);
  });
}
MeshPtr Arrow() {
  return Mesh::Shared("prototype arrow", [] {
    // The outline points along +x, from the tail at -0.4 to the tip at 0.45.
    return MeshBuilder::Extrude({{-0.4f, -0.12f},
                                 {0.1f, -0.12f},
                                 {0.1f, -0.3f},
                                 {0.45f, 0},
                                 {0.1f, 0.3f},
                                 {0.1f, 0.12f},
                                 {-0.4f, 0.12f}},
                                0.1f);
  });
}

}  // namespace battle::prototypes

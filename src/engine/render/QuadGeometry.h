#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine::render {

class LineRenderer;
class ParticleSystem;
class SpriteRenderer;

struct QuadVertex {
  glm::vec3 position;
  glm::vec2 uv;  // 0,0 at the image's top left
  glm::vec4 color;
};

// Where a camera stands and how it is turned: what camera-facing geometry faces.
struct ViewBasis {
  glm::vec3 position, right, up, forward;
  bool orthographic;
};

// Triangles, in world space, of what faces the camera: lines, particles and sprites.
class QuadGeometry {
 public:
  static void AddQuad(std::vector<QuadVertex>& out, glm::vec3 centre, glm::vec3 halfRight, glm::vec3 halfUp,
                      glm::vec4 color);
  // Round joins and caps: a disc at every point and a band along every segment.
  static void AddLine(std::vector<QuadVertex>& out, const LineRenderer& line, const ViewBasis& view);
  static void AddSprite(std::vector<QuadVertex>& out, const SpriteRenderer& sprite, const ViewBasis& view);
  static void AddParticles(std::vector<QuadVertex>& out, const ParticleSystem& system, const ViewBasis& view);
};

}  // namespace engine::render

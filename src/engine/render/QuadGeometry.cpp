#include "engine/render/QuadGeometry.h"

#include <cmath>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace engine::render {

namespace {

void AddTriangle(std::vector<QuadVertex>& out, const QuadVertex& a, const QuadVertex& b,
                 const QuadVertex& c) {
  out.insert(out.end(), {a, b, c});
}

}  // namespace

void QuadGeometry::AddQuad(std::vector<QuadVertex>& out, glm::vec3 centre, glm::vec3 halfRight,
                           glm::vec3 halfUp, glm::vec4 color) {
  const QuadVertex bl{centre - halfRight - halfUp, {0, 1}, color},
      br{centre + halfRight - halfUp, {1, 1}, color};
  const QuadVertex tl{centre - halfRight + halfUp, {0, 0}, color},
      tr{centre + halfRight + halfUp, {1, 0}, color};
  AddTriangle(out, bl, br, tr);
  AddTriangle(out, bl, tr, tl);
}

void QuadGeometry::AddLine(std::vector<QuadVertex>& out, const LineRenderer& line, const ViewBasis& view) {
  constexpr int kCapSegments = 12;
  constexpr float kTurn = 6.2831853f;
  const float r = line.width * 0.5f;
  const glm::mat4 toWorld = line.worldSpace ? glm::mat4(1) : line.transform().WorldMatrix();
  std::vector<glm::vec3> points;
  for (glm::vec3 p : line.Positions()) points.push_back(glm::vec3(toWorld * glm::vec4(p, 1)));
  const glm::vec2 uv(0.5f);
  const glm::vec4 c = line.color;
  for (glm::vec3 p : points)
    for (int k = 0; k < kCapSegments; ++k) {
      const float a0 = kTurn * k / kCapSegments, a1 = kTurn * (k + 1) / kCapSegments;
      AddTriangle(out, {p, uv, c}, {p + (view.right * std::cos(a0) + view.up * std::sin(a0)) * r, uv, c},
                  {p + (view.right * std::cos(a1) + view.up * std::sin(a1)) * r, uv, c});
    }
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec3 a = points[i], b = points[i + 1];
    const glm::vec3 look = view.orthographic ? view.forward : (a + b) * 0.5f - view.position;
    const glm::vec3 side = glm::cross(b - a, look);
    if (glm::length(side) < 1e-6f) continue;  // a segment along the view: its discs cover it
    const glm::vec3 s = glm::normalize(side) * r;
    const QuadVertex a0{a - s, uv, c}, a1{a + s, uv, c}, b0{b - s, uv, c}, b1{b + s, uv, c};
    AddTriangle(out, a0, b0, b1);
    AddTriangle(out, a0, b1, a1);
  }
}

void QuadGeometry::AddSprite(std::vector<QuadVertex>& out, const SpriteRenderer& sprite,
                             const ViewBasis& view) {
  const scene::Transform& t = sprite.transform();
  if (sprite.faceCamera) {
    const glm::vec3 scale = glm::abs(t.LossyScale());
    AddQuad(out, t.Position(), view.right * sprite.size.x * 0.5f * scale.x,
            view.up * sprite.size.y * 0.5f * scale.y, sprite.color);
    return;
  }
  const glm::mat4 m = t.WorldMatrix();
  AddQuad(out, glm::vec3(m[3]), glm::vec3(m[0]) * sprite.size.x * 0.5f,
          glm::vec3(m[1]) * sprite.size.y * 0.5f, sprite.color);
}

void QuadGeometry::AddParticles(std::vector<QuadVertex>& out, const ParticleSystem& system,
                                const ViewBasis& view) {
  for (const Particle& p : system.Particles()) {
    const float half = system.SizeOf(p) * 0.5f;
    AddQuad(out, p.position, view.right * half, view.up * half, system.ColorOf(p));
  }
}

}  // namespace engine::render

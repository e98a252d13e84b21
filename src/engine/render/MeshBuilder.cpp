#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Random.h"
#include "engine/render/Color.h"

namespace engine::render {

namespace {

constexpr float kPi = glm::pi<float>();

void AddQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (glm::vec3 p : {a, b, c, d}) m.vertices.push_back({p, normal});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution about y from a profile of (radius, y) points, bottom to top.
Mesh Lathe(const std::vector<glm::vec2>& profile, int segments) {
  Mesh m;
  segments = std::max(segments, 3);
  for (size_t i = 0; i < profile.size(); ++i) {
    const glm::vec2 prev = profile[i > 0 ? i - 1 : i];
    const glm::vec2 next = profile[i + 1 < profile.size() ? i + 1 : i];
    const glm::vec2 tangent = next - prev;
    const glm::vec2 n2 =
        glm::length(tangent) > 0 ? glm::normalize(glm::vec2(tangent.y, -tangent.x)) : glm::vec2(1, 0);
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * kPi * s / segments;
      const glm::vec3 dir(std::cos(a), 0, -std::sin(a));
      m.vertices.push_back({dir * profile[i].x + glm::vec3(0, profile[i].y, 0),
                            glm::normalize(dir * n2.x + glm::vec3(0, n2.y, 0))});
    }
  }
  const auto row = static_cast<uint32_t>(segments + 1);
  for (uint32_t i = 0; i + 1 < profile.size(); ++i)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      const uint32_t a = i * row + s, b = a + 1, c = a + row, d = c + 1;
      m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
    }
  return m;
}

void AddDisc(Mesh& m, float radius, float y, bool up, int segments) {
  const auto centre = static_cast<uint32_t>(m.vertices.size());
  const glm::vec3 normal(0, up ? 1 : -1, 0);
  m.vertices.push_back({{0, y, 0}, normal});
  for (int s = 0; s <= segments; ++s) {
    const float a = 2 * kPi * s / segments;
    m.vertices.push_back({{radius * std::cos(a), y, -radius * std::sin(a)}, normal});
  }
  for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
    const uint32_t a = centre + 1 + s, b = a + 1;
    if (up) {
      m.indices.insert(m.indices.end(), {centre, a, b});
    } else {
      m.indices.insert(m.indices.end(), {centre, b, a});
    }
  }
}

float Hash(glm::vec3 p, uint64_t seed) {
  const glm::ivec3 q = glm::ivec3(glm::round(p * 1000.0f));
  uint64_t h = seed * 0x9E3779B97F4A7C15ull;
  for (int c : {q.x, q.y, q.z}) h = (h ^ static_cast<uint32_t>(c)) * 0x100000001B3ull;
  h ^= h >> 29;
  return static_cast<float>(h % 10007) / 10007.0f;
}

double Area(const std::vector<glm::vec2>& p) {
  double a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    a += double(p[j].x) * p[i].y - double(p[i].x) * p[j].y;
  return a / 2;
}

bool Inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

}  // namespace

Mesh MeshBuilder::Box(glm::vec3 size) {
  const glm::vec3 h = size * 0.5f;
  Mesh m;
  AddQuad(m, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {1, 0, 0});
  AddQuad(m, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {-1, 0, 0});
  AddQuad(m, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {0, 1, 0});
  AddQuad(m, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {0, -1, 0});
  AddQuad(m, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {0, 0, 1});
  AddQuad(m, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {0, 0, -1});
  return m;
}

Mesh MeshBuilder::RoundedBox(glm::vec3 size, float radius, int segments) {
  const glm::vec3 half = size * 0.5f;
  const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  const glm::vec3 inner = half - glm::vec3(r);
  segments = std::max(segments, 1);
  // Grid coordinates along one axis: dense in the two rounded bands, one span across the flat middle.
  auto samples = [&](float h) {
    std::vector<float> out;
    for (int k = 0; k <= segments; ++k) out.push_back(-h + r - r * std::cos(0.5f * kPi * k / segments));
    for (int k = segments; k >= 0; --k) out.push_back(h - r + r * std::cos(0.5f * kPi * k / segments));
    return out;
  };
  Mesh m;
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const std::vector<float> us = samples(half[u]), vs = samples(half[v]);
    for (float sign : {1.0f, -1.0f}) {
      const auto base = static_cast<uint32_t>(m.vertices.size());
      for (float fv : vs)
        for (float fu : us) {
          glm::vec3 q(0);
          q[axis] = sign * half[axis];
          q[u] = fu;
          q[v] = fv;
          const glm::vec3 p = glm::clamp(q, -inner, inner);
          const glm::vec3 d = q - p;
          const glm::vec3 n = glm::length(d) > 0 ? glm::normalize(d) : glm::vec3(0);
          m.vertices.push_back({r > 0 ? p + n * r : q, n});
        }
      const auto nu = static_cast<uint32_t>(us.size()), nv = static_cast<uint32_t>(vs.size());
      for (uint32_t j = 0; j + 1 < nv; ++j)
        for (uint32_t i = 0; i + 1 < nu; ++i) {
          const uint32_t a = base + j * nu + i, b = a + 1, c = a + nu, d = c + 1;
          if (sign > 0) {
            m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
          } else {
            m.indices.insert(m.indices.end(), {a, d, b, a, c, d});
          }
        }
    }
  }
  return m;
}

Mesh MeshBuilder::Sphere(float radius, int segments, int rings) {
  rings = std::max(rings, 2);
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float a = -0.5f * kPi + kPi * i / rings;
    profile.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  Mesh m = Lathe(profile, segments);
  for (Vertex& v : m.vertices) v.normal = glm::normalize(v.position);
  return m;
}

Mesh MeshBuilder::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  Mesh m = Lathe({{radius, -h}, {radius, h}}, segments);
  for (Vertex& v : m.vertices) v.normal = glm::normalize(glm::vec3(v.position.x, 0, v.position.z));
  AddDisc(m, radius, h, true, segments);
  AddDisc(m, radius, -h, false, segments);
  return m;
}

Mesh MeshBuilder::Cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  Mesh m = Lathe({{radius, -h}, {0.0f, h}}, segments);
  AddDisc(m, radius, -h, false, segments);
  return m;
}

Mesh MeshBuilder::Capsule(float radius, float height, int segments) {
  const float straight = std::max(0.0f, height * 0.5f - radius);
  const int rings = std::max(segments / 2, 2);
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float a = -0.5f * kPi + 0.5f * kPi * i / rings;
    profile.push_back({radius * std::cos(a), radius * std::sin(a) - straight});
  }
  for (int i = 0; i <= rings; ++i) {
    const float a = 0.5f * kPi * i / rings;
    profile.push_back({radius * std::cos(a), radius * std::sin(a) + straight});
  }
  Mesh m = Lathe(profile, segments);
  for (Vertex& v : m.vertices) {
    const glm::vec3 core(0, std::clamp(v.position.y, -straight, straight), 0);
    v.normal = glm::normalize(v.position - core);
  }
  return m;
}

std::vector<uint32_t> MeshBuilder::Triangulate(const std::vector<glm::vec2>& polygon) {
  std::vector<uint32_t> out;
  if (polygon.size() < 3 || std::abs(Area(polygon)) < 1e-9) return out;
  std::vector<uint32_t> left(polygon.size());
  for (uint32_t i = 0; i < left.size(); ++i) left[i] = i;
  if (Area(polygon) < 0) std::reverse(left.begin(), left.end());
  size_t guard = left.size() * left.size();
  while (left.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < left.size() && !clipped; ++i) {
      const uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                     ic = left[(i + 1) % left.size()];
      const glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) continue;  // reflex
      bool empty = true;
      for (uint32_t k : left)
        if (k != ia && k != ib && k != ic && Inside(polygon[k], a, b, c)) empty = false;
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      left.erase(left.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) break;  // self-intersecting: keep what was clipped
  }
  if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
  return out;
}

Mesh MeshBuilder::Extrude(const std::vector<glm::vec2>& polygon, float depth) {
  Mesh m;
  const std::vector<uint32_t> tris = Triangulate(polygon);
  if (tris.empty()) return m;
  const float h = depth * 0.5f;
  // Triangulate returns counter-clockwise triples: front (+z) as they are, back reversed.
  for (float side : {1.0f, -1.0f}) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (glm::vec2 p : polygon) m.vertices.push_back({{p.x, p.y, side * h}, {0, 0, side}});
    for (size_t i = 0; i < tris.size(); i += 3) {
      if (side > 0) {
        m.indices.insert(m.indices.end(), {base + tris[i], base + tris[i + 1], base + tris[i + 2]});
      } else {
        m.indices.insert(m.indices.end(), {base + tris[i], base + tris[i + 2], base + tris[i + 1]});
      }
    }
  }
  const bool ccw = Area(polygon) > 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if (!ccw) std::swap(a, b);
    const glm::vec2 e = b - a;
    if (glm::length(e) <= 0) continue;
    const glm::vec3 n = glm::normalize(glm::vec3(e.y, -e.x, 0));
    AddQuad(m, {a, -h}, {b, -h}, {b, h}, {a, h}, n);
  }
  return m;
}

Mesh MeshBuilder::PlaneGrid(glm::vec2 size, glm::ivec2 cells) {
  cells = glm::max(cells, glm::ivec2(1));
  Mesh m;
  for (int j = 0; j <= cells.y; ++j)
    for (int i = 0; i <= cells.x; ++i)
      m.vertices.push_back(
          {{size.x * (float(i) / cells.x - 0.5f), 0, size.y * (float(j) / cells.y - 0.5f)}, {0, 1, 0}});
  const auto row = static_cast<uint32_t>(cells.x + 1);
  for (uint32_t j = 0; j < static_cast<uint32_t>(cells.y); ++j)
    for (uint32_t i = 0; i < static_cast<uint32_t>(cells.x); ++i) {
      const uint32_t a = j * row + i, b = a + 1, c = a + row, d = c + 1;
      m.indices.insert(m.indices.end(), {a, c, d, a, d, b});
    }
  return m;
}

Mesh MeshBuilder::Rock(uint64_t seed, float radius) {
  Mesh m = Sphere(radius, 7, 5);
  for (Vertex& v : m.vertices) {
    const float k = 0.75f + 0.45f * Hash(v.position, seed);
    v.position *= glm::vec3(k, k * 0.7f, k);
    v.position.y = std::max(v.position.y, -0.2f * radius);  // a flat base to sit on
  }
  m.Facet();
  return m;
}

Mesh MeshBuilder::Tree(uint64_t seed, float height) {
  base::Random random(seed);
  Mesh m;
  const float trunkHeight = height * 0.35f;
  Mesh trunk = Cylinder(height * 0.05f, trunkHeight, 6);
  trunk.SetColor(Rgb(0x8A5A3B));
  m.Append(trunk, glm::translate(glm::mat4(1), {0, trunkHeight * 0.5f, 0}));
  const int tiers = 2 + random.Range(0, 2);
  const glm::vec4 green = random.Chance(0.5f) ? Rgb(0x4CC93F) : Rgb(0x3DAE52);
  for (int t = 0; t < tiers; ++t) {
    const float f = 1.0f - 0.25f * t;
    Mesh cone = Cone(height * 0.28f * f, height * 0.45f * f, 7);
    cone.SetColor(green * glm::vec4(glm::vec3(1.0f + 0.08f * t), 1));
    const float y = trunkHeight + height * 0.18f * t + height * 0.2f * f;
    m.Append(cone,
             glm::rotate(glm::translate(glm::mat4(1), {0, y, 0}), random.Range(0.0f, 2 * kPi), {0, 1, 0}));
  }
  m.Facet();
  return m;
}

}  // namespace engine::render

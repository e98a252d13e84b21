/*
 * Holds triangle geometry and the operations to combine, recolour and facet it. Each constructed
 * or copied mesh takes a fresh id, so data cached by id is not mistaken for that of its source.
 * Editing comes first: DrawnBounds caches its result, and the editing methods do not reset it.
 */
#include "engine/render/Mesh.h"

#include <map>

namespace engine::render {

namespace {
uint64_t NextId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace

Mesh::Mesh() : id_(NextId()) {}
Mesh::Mesh(const Mesh& other) : vertices(other.vertices), indices(other.indices), id_(NextId()) {}
Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  vertices = other.vertices;
  indices = other.indices;
  id_ = NextId();
  // The cached box belonged to the old vertices.
  drawnBounds_.reset();
  return *this;
}

glm::vec3 Mesh::BoundsMin() const {
  if (vertices.empty()) return glm::vec3(0);
  glm::vec3 m = vertices[0].position;
  for (const Vertex& v : vertices) m = glm::min(m, v.position);
  return m;
}

glm::vec3 Mesh::BoundsMax() const {
  if (vertices.empty()) return glm::vec3(0);
  glm::vec3 m = vertices[0].position;
  for (const Vertex& v : vertices) m = glm::max(m, v.position);
  return m;
}

// An empty mesh gets a zero box at the origin.
const Mesh::Bounds& Mesh::DrawnBounds() const {
  if (!drawnBounds_) drawnBounds_ = Bounds{BoundsMin(), BoundsMax()};
  return *drawnBounds_;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
  const auto base = static_cast<uint32_t>(vertices.size());
  // Keeps normals perpendicular under uneven scale; it needs an invertible matrix.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices.push_back(v);
  }
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    // Mirroring reverses the winding, so the last two corners swap to keep the outside facing out:
    // with base 4, triangle 0, 1, 2 becomes 4, 6, 5.
    indices.push_back(base + other.indices[i + (mirrored ? 2 : 1)]);
    indices.push_back(base + other.indices[i + (mirrored ? 1 : 2)]);
  }
}

void Mesh::SetColor(glm::vec4 color) {
  for (Vertex& v : vertices) v.color = color;
}

void Mesh::Facet() {
  std::vector<Vertex> flat;
  flat.reserve(indices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle without area has no direction, and normalising zero would give NaN, so it keeps
    // its first corner's normal.
    const glm::vec3 normal = glm::length(n) > 0 ? glm::normalize(n) : a.normal;
    a.normal = b.normal = c.normal = normal;
    flat.insert(flat.end(), {a, b, c});
  }
  vertices = std::move(flat);
  // No vertex is shared any more, so the indices simply count up: two triangles on 4 shared
  // vertices end with 6 of each.
  indices.resize(vertices.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint32_t>(i);
}

std::shared_ptr<const Mesh> Mesh::Shared(const std::string& key, const std::function<Mesh()>& make) {
  // Held weakly: a long session keeps the looks now on screen, not every skin it has ever shown.
  static std::map<std::string, std::weak_ptr<const Mesh>> cache;
  // A new key gets an empty slot, which locks to null just like an expired one. Map references
  // survive insertions, so make may itself call Shared with other keys.
  auto& slot = cache[key];
  if (auto held = slot.lock()) return held;
  auto mesh = std::make_shared<const Mesh>(make());
  slot = mesh;
  return mesh;
}

}  // namespace engine::render

#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::render {

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec4 color{1};  // multiplied by the material's colour
};

// Triangles in object space. Immutable once shared: the renderer uploads each mesh once, keyed by id,
// and keeps the upload for the rest of the run.
class Mesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
  // A plainer stand-in of the same size and colours, drawn in its place while the mesh's box spans fewer
  // than coarseBelowPx pixels of the screen: small on screen, the full mesh's triangles would each cover a
  // pixel or less. Set before the mesh is shared; a copy, which may be edited, goes without.
  std::shared_ptr<const Mesh> coarse;
  float coarseBelowPx = 0;

  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);
  Mesh(Mesh&&) noexcept = default;
  Mesh& operator=(Mesh&&) noexcept = default;

  uint64_t id() const { return id_; }
  size_t TriangleCount() const { return indices.size() / 3; }
  glm::vec3 BoundsMin() const;
  glm::vec3 BoundsMax() const;
  struct Bounds {
    glm::vec3 min{0}, max{0};
  };
  // BoundsMin and BoundsMax kept from the first call: as with the renderer's upload, a mesh is not edited
  // once it is drawn.
  const Bounds& DrawnBounds() const;

  // Appends another mesh, transformed (normals by the inverse transpose).
  void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1));
  void SetColor(glm::vec4 color);
  // Gives every triangle its own vertices and face normal: the faceted low-poly look.
  void Facet();

  // The mesh made for `key`, shared by everything that shows it; made again once nothing holds it.
  static std::shared_ptr<const Mesh> Shared(const std::string& key, const std::function<Mesh()>& make);

 private:
  uint64_t id_;
  mutable std::optional<Bounds> drawnBounds_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine::render

#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <tuple>
#include <vector>

#include "engine/render/Material.h"

namespace engine::scene {
class Scene;
class Object;
}  // namespace engine::scene

namespace engine::render {

class Camera;
class Environment;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;

// One mesh renderer's per-instance values, as the mesh program reads them.
struct MeshInstance {
  glm::mat4 model;
  glm::vec4 tint;
  glm::vec4 emission;  // rgb emission, a the hit flash
  glm::vec4 params;    // x cracks
};

struct MeshDraw {
  const MeshRenderer* renderer;
  uint32_t layerBit;
  bool transparent;
  Shading shading;
  bool mirrored;
  uint64_t meshId;
  MeshInstance data;
  glm::vec3 worldMin, worldMax;  // the mesh's box in world space, axis-aligned
  // Solid before blended, then shading, winding and mesh: equal keys share one instanced call.
  auto Key() const { return std::tuple(transparent, shading, mirrored, meshId); }
};

struct BlobShadow {
  glm::vec4 centreRadius;  // world units: where the disc lies, and its radius
  float strength;          // darkness at the centre, 0..1
};

// What a frame draws, gathered once from the scenes for every camera: enabled components of active
// objects only. Holds pointers into the scenes, so it lives no longer than the frame.
struct DrawList {
  std::vector<Camera*> cameras;  // by ascending depth
  std::vector<MeshDraw> meshes;  // sorted by key
  std::vector<BlobShadow> shadows;
  std::vector<const LineRenderer*> lines;
  std::vector<const SpriteRenderer*> sprites;
  std::vector<const ParticleSystem*> particles;
  const Environment* environment = nullptr;  // the last scene's that has one

  static DrawList Gather(const std::vector<scene::Scene*>& scenes);
  // The environment to draw with: the gathered one, else the defaults.
  const Environment& Look() const;
};

uint32_t LayerBit(const scene::Object& object);

}  // namespace engine::render

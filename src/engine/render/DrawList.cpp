/*
 * Flattens the scenes into one sorted list of what to draw. Gather picks the cameras and the
 * environment first, then the meshes, then the shadows: GatherShadows reads both the environment's
 * strength and the world boxes that GatherMeshes stored. Lines, sprites and particles are
 * collected as they are found.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine::render {

namespace {

struct Box {
  glm::vec3 min{0}, max{0};
};

Box WorldBox(const Mesh& mesh, const glm::mat4& model) {
  const glm::vec3 lo = mesh.DrawnBounds().min, hi = mesh.DrawnBounds().max;
  // Starts inside out, so the first corner replaces both ends.
  Box box{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the corner: i = 5 takes hi.x, lo.y, hi.z. All eight are needed because
    // a rotation can make any of them the extreme.
    const glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    const glm::vec3 p = glm::vec3(model * glm::vec4(corner, 1));
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

template <class T>
void Collect(const std::vector<scene::Scene*>& scenes, std::vector<const T*>& out) {
  for (scene::Scene* s : scenes)
    for (T* c : s->FindComponents<T>())
      if (c->enabled()) out.push_back(c);
}

void GatherMeshes(const std::vector<scene::Scene*>& scenes, DrawList& list) {
  for (scene::Scene* s : scenes)
    for (MeshRenderer* r : s->FindComponents<MeshRenderer>()) {
      if (!r->enabled() || !r->mesh || r->mesh->indices.empty()) continue;
      const glm::mat4 model = r->transform().WorldMatrix();
      const Material& m = r->material;
      const MeshInstance data{model, m.color, glm::vec4(m.emission, m.GetFloat("_Flash")),
                              glm::vec4(m.GetFloat("_Cracks"), 0, 0, 0)};
      const Box box = WorldBox(*r->mesh, model);
      // A negative determinant means the matrix mirrors the mesh and reverses its triangles'
      // winding, so such draws get a key of their own.
      list.meshes.push_back({r, LayerBit(r->object()), m.color.a < 0.999f, m.shading,
                             glm::determinant(glm::mat3(model)) < 0, r->mesh->id(), data, box.min, box.max});
    }
  // Stable, so draws with equal keys keep the order in which they were gathered.
  std::stable_sort(list.meshes.begin(), list.meshes.end(),
                   [](const MeshDraw& a, const MeshDraw& b) { return a.Key() < b.Key(); });
}

// Each caster's shadow lies on the highest receiver top under its centre, fading and widening with height.
void GatherShadows(DrawList& list) {
  std::vector<Box> receivers;
  for (const MeshDraw& draw : list.meshes)
    if (draw.renderer->receivesShadows) receivers.push_back({draw.worldMin, draw.worldMax});
  if (receivers.empty()) return;
  const float strength = list.Look().shadowStrength;
  for (const MeshDraw& draw : list.meshes) {
    if (!draw.renderer->blobShadow) continue;
    const Box box{draw.worldMin, draw.worldMax};
    const glm::vec3 centre = (box.min + box.max) * 0.5f;
    float top = -1e30f;
    for (const Box& r : receivers)
      if (centre.x >= r.min.x && centre.x <= r.max.x && centre.z >= r.min.z && centre.z <= r.max.z &&
          r.max.y <= centre.y)
        top = std::max(top, r.max.y);
    // Still near the starting value: no receiver lies under the centre, so there is no shadow.
    if (top < -1e29f) continue;
    // Without a radius of its own, the shadow takes slightly more than half the box's wider
    // horizontal side.
    const float footprint = draw.renderer->shadowRadius > 0
                                ? draw.renderer->shadowRadius
                                : 0.55f * std::max(box.max.x - box.min.x, box.max.z - box.min.z);
    // The receiver's top may reach above the caster's underside, which counts as touching.
    const float height = std::max(0.0f, box.min.y - top);
    // With footprint 1 and height 2 the fade is 1 - 2 / 5 = 0.6 and the radius 1.3; at height 5
    // the shadow is gone.
    const float fade = std::clamp(1.0f - height / (footprint * 4 + 1), 0.0f, 1.0f);
    if (fade <= 0) continue;
    list.shadows.push_back(
        {glm::vec4(centre.x, top + 0.01f, centre.z, footprint * (1 + 0.15f * height)), strength * fade});
  }
}

}  // namespace

// The mask keeps the shift within 0..31, so layer 33 shares bit 1 with layer 1.
uint32_t LayerBit(const scene::Object& object) { return 1u << (static_cast<uint32_t>(object.layer) & 31u); }

const Environment& DrawList::Look() const {
  static const Environment defaults;
  return environment ? *environment : defaults;
}

DrawList DrawList::Gather(const std::vector<scene::Scene*>& scenes) {
  DrawList list;
  for (scene::Scene* s : scenes)
    for (Camera* c : s->FindComponents<Camera>())
      if (c->enabled()) list.cameras.push_back(c);
  std::stable_sort(list.cameras.begin(), list.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Walks backwards and stops at the first hit, so the last scene with an environment wins.
  for (auto it = scenes.rbegin(); it != scenes.rend() && !list.environment; ++it)
    list.environment = (*it)->FindService<Environment>();
  GatherMeshes(scenes, list);
  GatherShadows(list);
  Collect(scenes, list.lines);
  Collect(scenes, list.sprites);
  Collect(scenes, list.particles);
  return list;
}

}  // namespace engine::render

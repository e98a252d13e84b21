#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Scene.h"

class b2World;

namespace engine::physics {

class Body2D;
class Collider2D;
class FixedJoint2D;

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xffffffffu;

// What a cart needs to hold together: welded chains of light pieces sag like rope with a single step,
// however many iterations; substeps (with a raised rotational inertia on the pieces) keep them stiff.
struct WorldSettings2D {
  glm::vec2 gravity{0, -9.81f};
  int velocityIterations = 15;
  int positionIterations = 15;
  int substeps = 8;  // equal parts of every Step
  // Speed caps, per whole Step: units and degrees. Box2D's own compile-time cap is 2 units per substep.
  float maxTranslationPerStep = 100;
  float maxRotationPerStep = 360;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  glm::vec2 point{0};
  glm::vec2 normal{0};
  float distance = 0;
};

// The scene's 2D physics world. It never advances by itself: the game calls Step. Bodies, colliders and
// joints register themselves; Box2D objects of destroyed components are removed before the next step,
// never inside one.
class World2D : public scene::SceneService {
 public:
  explicit World2D(scene::Scene& scene);
  ~World2D() override;

  WorldSettings2D settings;  // read at every Step

  // Substeps dt, clears forces once, writes positions and z rotations back to the objects, then delivers
  // the contacts and triggers queued during the step.
  void Step(float dt);

  void SetLayerName(int layer, std::string name);
  const std::string& LayerName(int layer) const;
  int LayerNamed(std::string_view name) const;  // -1 when no layer has that name
  uint32_t MaskOf(std::initializer_list<std::string_view> names) const;
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;

  // Queries see every enabled collider, triggers included, whose object's layer is in the mask.
  Collider2D* OverlapPoint(glm::vec2 point, uint32_t mask = kAllLayers) const;
  std::vector<Collider2D*> OverlapCircle(glm::vec2 centre, float radius, uint32_t mask = kAllLayers) const;
  std::optional<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                      uint32_t mask = kAllLayers) const;

  // For the physics components only.
  b2World& Native();
  void Register(Body2D& body);
  void Register(Collider2D& collider);
  void Register(FixedJoint2D& joint);
  void Unregister(Body2D& body);
  void Unregister(Collider2D& collider);
  void Unregister(FixedJoint2D& joint);
  bool Stepping() const { return stepping_; }

 private:
  struct Impl;
  void SyncBeforeStep(float dt);
  void WriteBack();
  void Deliver();

  std::unique_ptr<Impl> impl_;
  std::array<std::string, kLayerCount> layerNames_;
  std::array<uint32_t, kLayerCount> collides_;  // bit b of entry a: layers a and b collide
  bool stepping_ = false;
  bool delivering_ = false;
  bool refilter_ = false;
};

}  // namespace engine::physics

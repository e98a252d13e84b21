#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine::physics {

class Body2D;
class World2D;

enum class Shape2D { circle, box, polygon };

// Sizes are in the object's own units: the shape follows the object's world scale, so a mirrored
// (negative x scale) object gets a mirrored shape.
struct ColliderDef2D {
  Shape2D shape = Shape2D::circle;
  float radius = 0.5f;            // circle
  glm::vec2 size{1, 1};           // box, full width and height
  std::vector<glm::vec2> points;  // polygon, 3 to 8 points, any winding; convex hull is used
  glm::vec2 offset{0};
  bool trigger = false;
  float friction = 0.4f;
  float bounciness = 0;
  float density = 1;  // kg per square unit
};

// A shape attached to the nearest Body2D on its object or above; without one, it is static where it is.
class Collider2D : public scene::Comp<Collider2D> {
 public:
  explicit Collider2D(ColliderDef2D def = {}) : def_(std::move(def)) {}
  Collider2D(const Collider2D& other) : Comp(other), def_(other.def_) {}
  ~Collider2D() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const ColliderDef2D& def() const { return def_; }
  // Replaces the shape (and its material), rebuilding the fixture.
  void SetDef(ColliderDef2D def);
  bool IsTrigger() const { return def_.trigger; }
  void SetTrigger(bool trigger);
  // The body this collider moves with, or nullptr when it is static on its own.
  Body2D* AttachedBody() const;
  bool OverlapPoint(glm::vec2 worldPoint) const;
  // The closest distance between the two shapes as they stand, in world units; negative (the depth
  // estimated from the shapes' radii) when they overlap. Unbuilt shapes are infinitely far apart.
  float Distance(const Collider2D& other) const;

  // For the physics layer.
  void Rebuild();
  void Release();
  int cachedLayer() const { return layer_; }
  bool UpdateLayer();         // true when the object's layer changed
  bool ScaleChanged() const;  // the object's world scale differs from the one the shape was built at
  // A collider without a Body2D takes its object's world pose, so a moved static shape collides where it
  // is shown.
  void FollowObject();

 private:
  void Build();

  ColliderDef2D def_;
  World2D* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Body2D
  scene::Ref<Body2D> attached_;
  glm::vec3 builtScale_{1};
  int layer_ = 0;
};

}  // namespace engine::physics

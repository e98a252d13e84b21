#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"

namespace engine::physics {

class Body2D;
class Collider2D;

// One side's view of a touch between two colliders, delivered after the step in which it began.
struct Contact2D {
  scene::Ref<Collider2D> collider;  // the receiver's own collider
  scene::Ref<Collider2D> other;
  scene::Ref<Body2D> otherBody;  // empty for a collider without a body of its own
  // The other side's velocity minus this side's, at the first contact point when the two first touched
  // (units per second).
  glm::vec2 relativeVelocity{0};
  glm::vec2 normal{0};            // unit, from this collider towards the other
  std::vector<glm::vec2> points;  // world contact points at first touch (at most two)
  float normalImpulse = 0;        // sum over points and substeps of the step in which it began (N·s)
};

// Mixin for components that want contact and trigger calls. They are made on the object of either
// collider and, when different, on the object of its body. Every call happens outside the physics step:
// the receiver may destroy any object, itself included; nothing destroyed is called afterwards, and an
// enter whose other side is already destroyed is dropped (its exit still comes, with `other` maybe empty).
class ContactListener2D {
 public:
  virtual ~ContactListener2D() = default;
  virtual void OnContactEnter2D(const Contact2D& /*contact*/) {}
  virtual void OnContactExit2D(const Contact2D& /*contact*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine::physics

#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::carts {
class Cart;
}

namespace battle::arena {

// Pulls every cart piece toward a circle about the ring's centre, in place of gravity: a piece inside
// the ring is pushed out and one outside pulled in, with the acceleration gravityForce.
class CustomCircularGravity : public engine::scene::Comp<CustomCircularGravity> {
 public:
  engine::scene::Ref<engine::scene::Object> ringCenter;
  float ringRadius = 5;       // world units
  float gravityForce = 9.81;  // m/s²
  std::vector<engine::scene::Ref<carts::Cart>> carts;

  void Start() override;  // takes the carts active now; 2D gravity off
  void FixedUpdate(float dt) override;
  // The force on a body of `mass` at p toward the nearest ring point; zero at the centre or on the ring.
  static glm::vec2 RingForce(glm::vec2 p, glm::vec2 centre, float radius, float acceleration, float mass);
};

}  // namespace battle::arena

#pragma once
#include <cstdint>

#include "engine/physics/Contact2D.h"
#include "engine/scene/Component.h"

namespace battle::weapons {

// The simpler harpoon: striking the enemy it stops and sticks in the struck object, moving with it.
class HarpoonSticking : public engine::scene::Comp<HarpoonSticking>,
                        public engine::physics::ContactListener2D {
 public:
  bool hasStuck = false;
  uint32_t enemyLayer = 0;

  void OnEnable() override { hasStuck = false; }  // a pooled harpoon thrown again sticks again
  void OnContactEnter2D(const engine::physics::Contact2D& contact) override;
  void OnTriggerEnter2D(engine::physics::Collider2D& other) override;
  void Stick(engine::scene::Object& target);
};

}  // namespace battle::weapons

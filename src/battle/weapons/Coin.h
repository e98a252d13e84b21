#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Contact2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace battle::weapons {

// A coin thrown out of a broken boss piece. Touching the player's wheels collects it at once; otherwise
// the piece that threw it collects it a second later. Collecting flies it to the player's seat and pays
// one coin, once: a coin already flying pays nothing more.
class Coin : public engine::scene::Comp<Coin>, public engine::physics::ContactListener2D {
 public:
  static constexpr int kPlayerWheelLayer = 9;
  static constexpr int kCollectorLayer = 18;
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kPickUpDelay = 1;  // real seconds from the throw to the pick-up

  // A coin at `at`, thrown by an impulse (0.5·r, 1) with r uniform in −1..1; picked up kPickUpDelay real
  // seconds later.
  static Coin& Throw(engine::scene::Scene& scene, glm::vec3 at);

  void OnContactEnter2D(const engine::physics::Contact2D& contact) override;
  void PickUp();
  bool pickedUp() const { return pickedUp_; }

 private:
  bool pickedUp_ = false;
};

}  // namespace battle::weapons

#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Contact2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace battle::arena {

// An arena obstacle that impacts wear down by their strength. When its hit points run out the wall
// vanishes, its prepared 3D fragments burst away from the point of impact and a collapse sound plays.
// Its collider wakes only startDisableDuration seconds in, so a cart built against it does not hit it.
class DestructibleWall : public engine::scene::Comp<DestructibleWall>,
                         public engine::physics::ContactListener2D {
 public:
  float maxHP = 100;
  float currentHP = 100;
  engine::scene::Ref<engine::scene::Object> wholeWall;
  engine::scene::Ref<engine::scene::Object>
      fragmentObject;          // children with 3D bodies; hidden until it breaks
  float damageMultiplier = 1;  // impulse (N·s) to hit points
  float fragmentForce = 500;   // impulse at the impact point
  float forceDistanceScale = 1;
  float radiality = 0.5f;  // 0: along the impact; 1: straight away from the impact point
  float damageThreshold = 10;
  engine::scene::Event<> OnWallDestroyed;
  glm::vec2 collisionDirection{0};
  glm::vec2 collisionPoint{0};
  std::vector<std::string> damageSounds{"stoneHit1", "stoneHit2", "stoneHit3"};
  bool initialized = false;
  float startDisableDuration = 0.1f;  // seconds of game time

  template <class V>
  void Describe(V& v) {
    v("wholeWall", wholeWall);
    v("fragmentObject", fragmentObject);
  }

  void Start() override;
  void OnContactEnter2D(const engine::physics::Contact2D& contact) override;
  // The push on a fragment at `at` (3D, the fight plane's y carried to z) from an impact at `point` along
  // `direction` (both in the fight plane).
  glm::vec3 FragmentImpulse(glm::vec3 at, glm::vec2 point, glm::vec2 direction) const;
  bool broken() const { return broken_; }

 private:
  engine::scene::Routine EnableCollisionAfterDelay();
  void Break();
  bool broken_ = false;
};

}  // namespace battle::arena

#pragma once
#include <cstdint>

#include "engine/physics/Body2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::weapons {

// A harpoon tied to its launcher's muzzle by a rope. Striking the enemy it holds on and pulls the struck
// body toward the muzzle; striking the ground or an obstacle it anchors there and pulls its own cart
// toward the anchor. The pull ends when the two are close, after a time-out, or when the harpoon is too
// far from the muzzle; the harpoon then destroys itself and the launcher's pool makes a new one.
class HarpoonPulling : public engine::scene::Comp<HarpoonPulling>, public engine::physics::ContactListener2D {
 public:
  uint32_t enemyLayer = 0;
  engine::scene::Ref<engine::scene::Object> weaponOrigin;  // the muzzle: the rope's other end
  float retractionForce = 50;
  float releaseThreshold = 0.5f;  // world units
  float pullTimeout = 5;          // seconds
  float maximumDistance = 50;     // world units
  engine::scene::Ref<engine::render::LineRenderer> lineRenderer;
  bool hasStuck = false;
  bool isPulling = false;
  float pullTimer = 0;
  engine::scene::Ref<engine::physics::Body2D> rb;
  engine::scene::Ref<engine::physics::Body2D> hookedEnemyRb;
  bool pullingPlayer = false;  // anchored: the launcher's own cart is pulled
  engine::scene::Ref<engine::physics::FixedJoint2D> fixedJoint;

  void Awake() override;
  void FixedUpdate(float dt) override;
  void LateUpdate(float dt) override;
  void OnContactEnter2D(const engine::physics::Contact2D& contact) override;
  void OnTriggerEnter2D(engine::physics::Collider2D& other) override;

  void Initialize(engine::scene::Object& origin);
  bool IsInEnemyLayer(const engine::scene::Object& o) const { return enemyLayer & (1u << o.layer); }
  void HookEnemy(engine::physics::Body2D& enemyRb);
  void HookGround(engine::physics::Collider2D& collider);
  void ReleaseHarpoon();

  template <class V>
  void Describe(V& v) {
    v("weaponOrigin", weaponOrigin);
    v("lineRenderer", lineRenderer);
    v("rb", rb);
    v("hookedEnemyRb", hookedEnemyRb);
    v("fixedJoint", fixedJoint);
  }

 private:
  void Touch(engine::physics::Collider2D& other);
  void Hold(engine::physics::Body2D* to);
};

}  // namespace battle::weapons

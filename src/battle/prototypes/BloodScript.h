#pragma once
#include "engine/physics/Body2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::prototypes {

// The victim of the jousting prototype: a "PlayerSpear" entering its trigger spills blood and swaps
// the seated rider for the speared one.
class BloodScript : public engine::scene::Comp<BloodScript>, public engine::physics::ContactListener2D {
 public:
  engine::scene::Ref<engine::render::ParticleSystem> blood;
  engine::scene::Ref<engine::physics::Body2D> seatRb;  // kept for the scene; not read
  engine::scene::Ref<engine::scene::Object> seat;      // kept for the scene; not read
  engine::scene::Ref<engine::scene::Object> victimSeated;
  engine::scene::Ref<engine::scene::Object> victimSpeared;

  void OnTriggerEnter2D(engine::physics::Collider2D& other) override;

  template <class V>
  void Describe(V& v) {
    v("blood", blood);
    v("seatRb", seatRb);
    v("seat", seat);
    v("victimSeated", victimSeated);
    v("victimSpeared", victimSpeared);
  }
};

}  // namespace battle::prototypes

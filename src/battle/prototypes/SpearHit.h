#pragma once
#include "engine/physics/Contact2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace battle::prototypes {

// A spear of the jousting prototype: plays its hit effect on touching an "EnemyPoint".
class SpearHit : public engine::scene::Comp<SpearHit>, public engine::physics::ContactListener2D {
 public:
  engine::scene::Ref<engine::render::ParticleSystem> hit;

  void OnContactEnter2D(const engine::physics::Contact2D& contact) override;

  template <class V>
  void Describe(V& v) {
    v("hit", hit);
  }
};

}  // namespace battle::prototypes

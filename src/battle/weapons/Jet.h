#pragma once
#include <vector>

#include "battle/weapons/ActivateButton.h"
#include "engine/physics/Body2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::weapons {

// A jet part: while the player holds the Jet button it pushes its own body along the part's x axis and
// shows its flames. The force is added once per frame and tuned for 60 frames a second.
class Jet : public engine::scene::Comp<Jet> {
 public:
  std::vector<engine::scene::Ref<engine::render::ParticleSystem>> particles;
  engine::scene::Ref<engine::scene::Object> jetObject;  // shown while it fires
  engine::scene::Ref<engine::physics::Body2D> rb;
  float power = 100;
  bool isActive = false;

  void Start() override;
  void Update(float dt) override;
  void OnButtonDown(CartPartType type);
  void OnButtonUp(CartPartType type);

  template <class V>
  void Describe(V& v) {
    v("jetObject", jetObject);
    v("rb", rb);
  }
};

}  // namespace battle::weapons

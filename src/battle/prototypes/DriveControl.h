#pragma once
#include "engine/physics/Body2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::prototypes {

// The keyboard drive of an early prototype: the arrow keys push the two wheels; up shows confetti.
class DriveControl : public engine::scene::Comp<DriveControl> {
 public:
  engine::scene::Ref<engine::physics::Body2D> rbRight;
  engine::scene::Ref<engine::physics::Body2D> rbLeft;
  engine::scene::Ref<engine::physics::Body2D> seat;  // kept for the scene; not read
  engine::scene::Ref<engine::scene::Object> confetti;
  float thrust = 15;      // force along the object's right vector, per held frame
  bool defeated = false;  // kept for the scene; not read

  void Update(float dt) override;
  // One frame with the given keys held.
  void Drive(bool right, bool left, bool up);

  template <class V>
  void Describe(V& v) {
    v("rbRight", rbRight);
    v("rbLeft", rbLeft);
    v("seat", seat);
    v("confetti", confetti);
  }
};

}  // namespace battle::prototypes

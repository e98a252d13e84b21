#pragma once
#include "engine/physics/Contact2D.h"
#include "engine/scene/Component.h"

namespace battle::match {

// One closing wall of sudden death. The first rider it touches dies by the wall; cart pieces it meets
// before that break at once. After the first rider it ignores everything.
class Wall : public engine::scene::Comp<Wall>, public engine::physics::ContactListener2D {
 public:
  bool isTouched = false;

  // A wall moves by its transform; kept awake, its moves meet the bodies they reach.
  void Update(float dt) override;
  void OnContactEnter2D(const engine::physics::Contact2D& contact) override;
  void ResetState() { isTouched = false; }
};

}  // namespace battle::match

#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::weapons {

// Follows another object at the offset it had at the first frame (world axes; the offset does not turn
// with the target), taking the target's rotation, every physics step.
class RagdollAttachment : public engine::scene::Comp<RagdollAttachment> {
 public:
  engine::scene::Ref<engine::scene::Object> attachmentTarget;
  glm::vec3 initialOffset{0};

  void Start() override;
  void FixedUpdate(float dt) override;

  template <class V>
  void Describe(V& v) {
    v("attachmentTarget", attachmentTarget);
    v("initialOffset", initialOffset);
  }
};

}  // namespace battle::weapons

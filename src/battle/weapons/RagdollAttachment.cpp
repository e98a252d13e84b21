/*
 * Keeps an object at a fixed offset from its target: Start measures the offset and FixedUpdate
 * reapplies it, doing nothing without a target.
 */
#include "battle/weapons/RagdollAttachment.h"

namespace battle::weapons {

void RagdollAttachment::Start() {
  // Without a target here, initialOffset keeps its value.
  if (auto* target = attachmentTarget.Get())
    initialOffset = transform().Position() - target->transform.Position();
}

void RagdollAttachment::FixedUpdate(float) {
  auto* target = attachmentTarget.Get();
  if (!target) return;
  transform().SetPosition(target->transform.Position() + initialOffset);
  transform().SetRotation(target->transform.Rotation());
}

}  // namespace battle::weapons

/*
 * Polls three held keys every frame and turns them into pushes on two bodies and a confetti switch
 * that releasing the key does not undo.
 */
#include "battle/prototypes/DriveControl.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace battle::prototypes {

void DriveControl::Update(float) {
  auto& input = engine::input::Input::Get();
  Drive(input.KeyHeld("right"), input.KeyHeld("left"), input.KeyHeld("up"));
}

void DriveControl::Drive(bool right, bool left, bool up) {
  // The push follows this object's own right axis, so it turns with the object.
  const glm::vec3 r = transform().Right() * thrust;
  if (right && rbRight) rbRight->AddForce({r.x, r.y});
  if (left && rbLeft) rbLeft->AddForce({-r.x, -r.y});
  if (up && confetti) confetti->SetActive(true);
}

}  // namespace battle::prototypes

/*
 * Clones a template on a key press and returns the copy, or null when no template is set.
 */
#include "core/debug/Temp.h"

#include "engine/input/Input.h"

namespace core::debug {

void Temp::Update(float) {
  if (engine::input::Input::Get().KeyDown("a")) Spawn();
}

engine::scene::Object* Temp::Spawn() {
  if (!ins) return nullptr;
  auto& copy = ins->Clone();
  copy.transform.SetPosition(glm::vec3(0));
  // glm::quat takes w first, so this is no rotation.
  copy.transform.SetRotation(glm::quat(1, 0, 0, 0));
  copy.SetActive(true);
  return &copy;
}

}  // namespace core::debug

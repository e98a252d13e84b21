/*
 * Loads the component's own scene again by name on the frame in which space goes down.
 */
#include "core/debug/SceneRestart.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace core::debug {

void SceneRestart::Update(float) {
  if (engine::input::Input::Get().KeyDown("space")) engine::scene::Engine::Get().LoadScene(scene().name());
}

}  // namespace core::debug

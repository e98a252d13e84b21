#pragma once

namespace engine::scene {
class Scene;
class Object;
}  // namespace engine::scene

namespace scenes {

// The testers' tools of the game scene: the save panel (opened from the settings), the features panel
// (a 2 s hold in the top-right corner), the hidden rhythm button of the drawing screen that opens the
// debug panel, and the A/B switches. `canvas` is the shell's canvas.
void BuildDebugTools(engine::scene::Scene& scene, engine::scene::Object& canvas);

}  // namespace scenes

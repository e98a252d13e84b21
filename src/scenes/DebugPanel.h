#pragma once

namespace engine::scene {
class Object;
}

namespace scenes {

// The testers' debug panel: one tab per listed debug screen, whose widgets it lays out in a scrolling
// column. Built hidden; shown from the settings.
engine::scene::Object& BuildDebugPanel(engine::scene::Object& canvas);

}  // namespace scenes

#pragma once

namespace engine::scene {
class Object;
}

namespace scenes {

// The seasonal event's button on the drawing (home) screen, below the settings button.
void BuildSeasonalEntryButton(engine::scene::Object& screen);

}  // namespace scenes

#pragma once

namespace engine::scene {
class Object;
}
namespace core::controller {
class GameController;
}

namespace scenes {

// The win streak on the win screen and the lost streak on the game-over screen.
void BuildStreakCounter(engine::scene::Object& winLayer, engine::scene::Object& gameoverLayer,
                        core::controller::GameController& gc);

// The player's statistics as a dialog over `canvas`; returns it, hidden. Its close button hides it.
engine::scene::Object& BuildStatsScreen(engine::scene::Object& canvas);

}  // namespace scenes

#pragma once

namespace engine::scene {
class Object;
}
namespace core::controller {
class GameController;
}

namespace progression::panels {
class StreakChestBooster;
}

namespace scenes {

// The win streak on the win screen (or the rank-up screen, when there is one) and the lost streak on the
// game-over screen.
void BuildStreakCounter(engine::scene::Object& winLayer, engine::scene::Object& gameoverLayer,
                        engine::scene::Object* rankUpLayer, core::controller::GameController& gc);

// The win-streak chest screen over `canvas`, offered first after a won round; returns its component,
// whose reward calls the inventory binds.
progression::panels::StreakChestBooster& BuildStreakChest(engine::scene::Object& canvas,
                                                          core::controller::GameController& gc);

// The player's statistics as a dialog over `canvas`; returns it, hidden. Its close button hides it.
engine::scene::Object& BuildStatsScreen(engine::scene::Object& canvas);

}  // namespace scenes

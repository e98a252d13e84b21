#pragma once
#include <vector>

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

// Whenever `screen` shows, the screens of `below` that show are hidden, so nothing of them shows through
// it; they stay hidden, as the rounds's end goes on from there.
void HideWhenShown(engine::scene::Object& screen, const std::vector<engine::scene::Object*>& below);

// The player's statistics as a dialog over `canvas`; returns it, hidden. Its close button hides it.
engine::scene::Object& BuildStatsScreen(engine::scene::Object& canvas);

}  // namespace scenes

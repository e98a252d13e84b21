#pragma once

namespace core::controller {
class GameController;
}
namespace core::ui {
class UIManager;
}

namespace scenes {

// The global leaderboard: a hundred star rows and the player's own climbing one, with a video that
// doubles the level's stars and a continue button. Outside the round flow: testers open it from the debug
// panel.
void BuildLeaderboard(core::controller::GameController& gc, core::ui::UIManager& ui);

}  // namespace scenes

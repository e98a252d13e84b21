#pragma once

namespace core::controller {
class GameController;
}
namespace core::ui {
class UIManager;
}

namespace scenes {

// The floating reward bubble on the drawing screen: it drifts inside a band of the screen while its
// cadence allows, and a tap plays a rewarded video that pops it into coins.
void BindRewardBubble(core::controller::GameController& gc, core::ui::UIManager& ui);

}  // namespace scenes

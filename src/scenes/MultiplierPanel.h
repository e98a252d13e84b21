#pragma once

namespace core::controller {
class GameController;
}
namespace core::ui {
class ShellHost;
class UIManager;
}  // namespace core::ui

namespace scenes {

// The win multiplier on the win and rank-up cards: a strip of five zones under a swinging arrow and a
// reward button that stops it. The cards' own next buttons decline, and lead on in every case.
void BindMultiplier(core::controller::GameController& gc, core::ui::UIManager& ui, core::ui::ShellHost& host);

}  // namespace scenes

#pragma once

namespace engine::scene {
class Scene;
}
namespace core::controller {
class GameController;
}
namespace core::ui {
class ShellHost;
class UIManager;
class ControllerShell;
class TransitionManager;
}  // namespace core::ui

namespace scenes {

// Builds the interface of the game scene on a canvas of its own: the drawing screen's controls (ink
// pots, erase, fight buttons, enemy preview, tutorial hand), the fight screen, the win, rank-up and
// game-over screens, settings, upgrades, the tab bar and the top panel. `host` must outlive the scene.
core::ui::UIManager& BuildShellScreens(engine::scene::Scene& scene, core::ui::ShellHost& host);

// The screens above joined to the game controller (its shell hooks are bound), with the upgrades
// service and the transition. Call after the controller is created.
core::ui::ControllerShell& BuildShell(engine::scene::Scene& scene, core::controller::GameController& gc);

// The stripes over the start and end of the game scene.
core::ui::TransitionManager& BuildTransition(engine::scene::Scene& scene);

// The preloader: a progress bar that fills, then loads the scene named `next`.
void BuildPreloader(engine::scene::Scene& scene, const char* next);

}  // namespace scenes

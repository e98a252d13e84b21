#pragma once

namespace engine::scene {
class Scene;
}
namespace core::ui {
class ShellHost;
class UIManager;
class TransitionManager;
}  // namespace core::ui

namespace scenes {

// Builds the interface of the game scene on a canvas of its own: the drawing screen's controls, the
// fight screen, the win, rank-up and game-over screens, settings, upgrades, the tab bar and the top
// panel. `host` must outlive the scene. Returns the shell, already subscribed to the host's events.
core::ui::UIManager& BuildShell(engine::scene::Scene& scene, core::ui::ShellHost& host);

// The stripes over the start and end of the game scene.
core::ui::TransitionManager& BuildTransition(engine::scene::Scene& scene);

// The preloader: a progress bar that fills, then loads the scene named `next`.
void BuildPreloader(engine::scene::Scene& scene, const char* next = "Game");

}  // namespace scenes

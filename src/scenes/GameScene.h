#pragma once

namespace scenes {

// The scene of every round. Each round reloads it.
inline constexpr const char* kGameSceneName = "Game";
// The first scene of a run: a progress bar, then the game scene.
inline constexpr const char* kPreloaderSceneName = "Preloader";

// Registers the game scene: the game controller first (everything else finds it at creation), then the
// session counter, the tutorial, the managers and the screens.
void RegisterGameScene();
void RegisterPreloader();

}  // namespace scenes

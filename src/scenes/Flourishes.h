#pragma once
#include "engine/scene/Scene.h"

namespace core::ui {
class UIManager;
}  // namespace core::ui

namespace scenes {

// The menus' small motions on the built shell: pulses and flashes on the buttons a result screen waits
// on, coins flying to the balance, the rank-up's bursts, the garage's pulsing tracks and its rider's
// tools, the ink pot's swell, the league potion, the skip-it sparks, the settings' link layout and the
// offline claim's short wait.
void BuildFlourishes(engine::scene::Scene& scene, core::ui::UIManager& ui);

}  // namespace scenes

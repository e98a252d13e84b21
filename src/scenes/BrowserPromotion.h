#pragma once

namespace engine::scene {
class Scene;
}
namespace core::controller {
class GameController;
}
namespace core::ui {
class UIManager;
}

namespace scenes {

// The browser promotion's banner and its four screens, made once, on a canvas that outlives scene
// loads; later scenes find them in place. The banner shows only over this scene's drawing screen.
void BindBrowserPromotion(engine::scene::Scene& scene, core::controller::GameController& gc,
                          core::ui::UIManager& ui);

}  // namespace scenes

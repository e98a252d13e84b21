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

// The rewards partner: its button on the drawing screen, the window that offers the account link, the
// reward window and the not-linked notice, bound to the scene's AlmediaManager.
void BindOfferwall(engine::scene::Scene& scene, core::controller::GameController& gc,
                   core::ui::UIManager& ui);

}  // namespace scenes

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

// The welcome-back panel: coins for the hours away, claimed plain or tripled by a rewarded video.
void BindOfflineEarnings(engine::scene::Scene& scene, core::controller::GameController& gc,
                         core::ui::UIManager& ui);

}  // namespace scenes

#pragma once

namespace engine::scene {
class Scene;
}
namespace core::controller {
class GameController;
}

namespace scenes {

// The offline gate joined to the controller, and its pop-up over everything: "no connection" with a
// try-again button that shakes while the device is still offline.
void BindOfflineGate(engine::scene::Scene& scene, core::controller::GameController& gc);

}  // namespace scenes

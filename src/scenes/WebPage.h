#pragma once

namespace engine::scene {
class Scene;
}
namespace core::controller {
class GameController;
}

namespace scenes {

// The web page between rounds joined to the controller, and its status canvas: the page's status along
// the top, a close control along the bottom, framing the area where the page's view stands.
void BindWebPage(engine::scene::Scene& scene, core::controller::GameController& gc);

}  // namespace scenes

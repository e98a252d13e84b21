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
}  // namespace core::ui

namespace scenes {

// The chest room and its keys: the key that lies in some fights' arenas, the panel of keys held on the
// drawing screen, and the room of nine chests that opens after a round with three keys.
void BindChestroom(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui,
                   core::ui::ShellHost& host);

}  // namespace scenes

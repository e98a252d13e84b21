#pragma once

namespace engine::scene {
class Object;
class Scene;
}  // namespace engine::scene
namespace core::controller {
class GameController;
}
namespace core::ui {
class ShellHost;
class UIManager;
}  // namespace core::ui

namespace scenes {

// The bank's screen on the shell's canvas: the starter pack, the coin gift for a video, the store's coin
// and skipit packs and the entry to the guns bundle. Returns the screen, hidden, as the bank tab's panel.
engine::scene::Object& BuildBankScreen(engine::scene::Object& canvas, core::ui::ShellHost& host);

// The offers' service joined to the controller, the starter pack's pop-up and its button on the drawing
// screen, the guns bundle's panel and the garage's ten-level offer. Call once the shell is built.
void BindOffers(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui);

}  // namespace scenes

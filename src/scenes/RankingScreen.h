#pragma once

namespace engine::scene {
class Scene;
class Object;
}  // namespace engine::scene
namespace core::controller {
class GameController;
}
namespace core::ui {
class UIManager;
}

namespace scenes {

// The end-of-level world ranking and the fight's damage score: the score's pill on the fight screen,
// its floating "+N" texts, and the ranking screen as a post-round step of the controller.
void BuildRanking(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui);

}  // namespace scenes

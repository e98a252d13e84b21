#pragma once

namespace engine::scene {
class Object;
class Scene;
}  // namespace engine::scene
namespace core::controller {
class GameController;
}
namespace core::ui {
class UIManager;
}
namespace progression::leagues {
class LeagueManager;
}

namespace scenes {

// The league tab's panel on the shell's canvas: the header with the league strip, name, time and XP
// booster, the standings, and the result, finished, locked, not-available and information screens. The
// league and booster services are made beside it, unbound. Returns the panel.
engine::scene::Object& BuildLeagueScreen(engine::scene::Scene& scene, engine::scene::Object& canvas);

// Binds the league and boosters to the controller and the shell; `leagueTab` is the tab of the panel.
void BindLeague(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui,
                engine::scene::Object& leagueTab);

}  // namespace scenes

#pragma once

namespace engine::scene {
class Object;
}
namespace core::ui {
class ShellHost;
}

namespace scenes {

// The quest tab's screen: a row for every quest kind, shown while its quest is active, with claim and
// skip controls. Binds to the scene's quest service when one exists. Returns the screen.
engine::scene::Object& BuildQuestsScreen(engine::scene::Object& canvas, core::ui::ShellHost& host);

// The pop-up on the drawing screen that replays the progress made during the last fight.
void BuildQuestWidget(engine::scene::Object& drawLayer, core::ui::ShellHost& host);

// The badge of quests ready to claim, on the quest tab.
void BuildQuestBadge(engine::scene::Object& tab);

}  // namespace scenes

#pragma once

namespace engine::scene {
class Object;
}
namespace core::ui {
class ShellHost;
class UIManager;
}  // namespace core::ui

namespace scenes {

// The dialog that a coin purchase opens when it falls short and a video is ready: the bank's coin gift
// for a rewarded video, or no thanks. Built over every other screen of the shell's canvas.
engine::scene::Object& BuildNoMoneyDialog(engine::scene::Object& canvas, core::ui::UIManager& ui,
                                          core::ui::ShellHost& host);

}  // namespace scenes

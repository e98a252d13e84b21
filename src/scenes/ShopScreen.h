#pragma once

namespace engine::scene {
class Object;
}
namespace core::ui {
class ShellHost;
}

namespace scenes {

// The skin shop's screen on the shell's canvas: a preview of the player's cart at the top, five kind
// tabs, a scrolling grid of looks that are tried on when tapped, a buy or wear button and the new-item
// overlay. Returns the screen, hidden, as the shop tab's panel. The host pays the random button.
engine::scene::Object& BuildShopScreen(engine::scene::Object& canvas, core::ui::ShellHost& host);

// The count of looks the coins buy, on the shop's tab; hidden at 0 and while the tab is locked.
void AddShopTicker(engine::scene::Object& tab);

}  // namespace scenes

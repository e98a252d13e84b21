#pragma once

namespace engine::scene {
class Object;
}

namespace scenes {

// The skin shop's screen on the shell's canvas: a preview of the player's cart at the top, five kind
// tabs, a scrolling grid of looks that are tried on when tapped, a buy or wear button and the new-item
// overlay. Returns the screen, hidden, as the shop tab's panel.
engine::scene::Object& BuildShopScreen(engine::scene::Object& canvas);

}  // namespace scenes

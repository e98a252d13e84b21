#pragma once

namespace scenes {

// Reads every packaged data file the game is made of (cart templates, arenas, looks, levels, sounds,
// animations, effects, names) and throws engine::assets::AssetError, naming the file and key, at the
// first one that is missing or malformed. Run once at start, so a broken asset stops the game with one
// clear line instead of surfacing mid-round.
void CheckContent();

}  // namespace scenes

#pragma once
#include <string>
#include <vector>

namespace scenes {

// Reads every packaged data file the game is made of (cart templates, arenas, looks, levels, sounds,
// animations, effects, names): one line per fault, naming the file and key of what is missing or
// malformed; empty when everything reads. Each file is read on its own, so one fault hides no other.
std::vector<std::string> ContentFaults();

// Throws engine::assets::AssetError with the first of ContentFaults. Run once at start, so a broken
// asset stops the game with one clear line instead of surfacing mid-round.
void CheckContent();

}  // namespace scenes

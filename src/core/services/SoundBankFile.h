#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Sound.h"

namespace core::services {

// Reads a bank file: {"mixer": mixer file, "group": default output, "sounds": [{"name", "clip", "volume",
// "volumeVariance", "pitch", "pitchVariance", "loop", "group", "numbered"}]}. "clip" defaults to the name;
// "numbered": n adds the sounds name1 … name n, each on the clip of its own name. Clips are synthesised here.
// Loads the mixer file into the audio system's mixer first, and sets defaultGroup from "group" when present.
// Throws engine::assets::AssetError naming the file and key.
std::vector<Sound> LoadSoundBank(std::string_view file, std::string& defaultGroup);

}  // namespace core::services

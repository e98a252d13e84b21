#pragma once

namespace seasonal::adapters {

// Reads every seasonal data file: the themes, the store products and the twelve string tables, each of
// which must hold every key of the English one. Throws engine::assets::AssetError naming file and key.
void CheckSeasonalContent();

}  // namespace seasonal::adapters

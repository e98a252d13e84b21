#pragma once

namespace engine::base {

// The engine's own version, apart from the game's: what outside SDKs are told the game runs on.
inline constexpr const char* kEngineVersion = "1.0.0";

}  // namespace engine::base

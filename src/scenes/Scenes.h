#pragma once

namespace scenes {

// Registers every scene of the game with the engine.
void RegisterAll();

// The scene the game starts with.
const char* FirstScene();

}  // namespace scenes

#pragma once
#include <string>
#include <string_view>

namespace scenes {

// Registers every scene of the game with the engine.
void RegisterAll();

// The scene the game starts with.
const char* FirstScene();

// A developer scene in place of the game: "Sandbox" (the fight's look), "Prototypes" (the battle's
// prototypes, editor markers and keyboard tools) or "ArenaPreview[:ARENA[:LOOK]]" (an arena and a look
// preset by index). Sets `scene` to
// the scene to load, or returns why the name is not one.
std::string DeveloperScene(std::string_view name, std::string& scene);

}  // namespace scenes

/*
 * Registers the game's scenes and turns a developer's scene name into one to load. DeveloperScene
 * answers in two ways: an empty return means `scene` is set, while any other text is the error and
 * leaves `scene` as it was. Sandbox is only named there, so RegisterAll must register it; the
 * other two are registered on request.
 */
#include "scenes/Scenes.h"

#include <charconv>

#include "scenes/FightWorld.h"
#include "scenes/GameScene.h"
#include "scenes/Prototypes.h"
#include "scenes/Sandbox.h"

namespace scenes {

void RegisterAll() {
  RegisterSandbox();
  RegisterPreloader();
  RegisterGameScene();
}

const char* FirstScene() { return kPreloaderSceneName; }

std::string DeveloperScene(std::string_view name, std::string& scene) {
  const size_t colon = name.find(':');
  const std::string_view base = name.substr(0, colon);
  if ((base == "Sandbox" || base == "Prototypes") && colon == std::string_view::npos) {
    if (base == "Prototypes") RegisterPrototypes();
    scene = std::string(base);
    return {};
  }
  if (base != "ArenaPreview")
    return "no developer scene '" + std::string(name) +
           "': Sandbox, Prototypes or ArenaPreview[:ARENA[:LOOK]]";
  // Parsed into a local, so a bad name leaves arenaPreviewChoice unchanged.
  ArenaPreviewChoice choice;
  std::string_view rest = colon == std::string_view::npos ? std::string_view() : name.substr(colon + 1);
  // "ArenaPreview:2:1" gives arena 2, then look 1; with "ArenaPreview:2" the loop stops early and
  // the look keeps its default.
  for (int* field : {&choice.arena, &choice.look}) {
    if (rest.empty()) break;
    const size_t next = rest.find(':');
    const std::string_view part = rest.substr(0, next);
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *field);
    // Parsing must reach the end of the part, which rejects "2x"; an empty part, as in "::1",
    // fails too.
    if (error != std::errc() || end != part.data() + part.size() || *field < 0)
      return "ArenaPreview wants whole numbers from 0 for the arena and the look, not '" + std::string(part) +
             "'";
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
  }
  if (!rest.empty()) return "ArenaPreview takes an arena and a look, not '" + std::string(rest) + "'";
  RegisterArenaPreview();
  arenaPreviewChoice = choice;
  scene = "ArenaPreview";
  return {};
}

}  // namespace scenes

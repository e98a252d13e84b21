#include "scenes/Scenes.h"

#include "scenes/Sandbox.h"

namespace scenes {

void RegisterAll() { RegisterSandbox(); }

const char* FirstScene() { return "Sandbox"; }

}  // namespace scenes

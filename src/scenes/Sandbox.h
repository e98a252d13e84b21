#pragma once

namespace scenes {

// A look-and-feel scene of the fight's world: sky, fog, water, an arena strip, two low-poly carts with
// blob shadows, an ink stroke and bursts of sparks. Registered as "Sandbox".
void RegisterSandbox();

}  // namespace scenes

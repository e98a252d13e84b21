#pragma once

namespace scenes {

// Adds the fight's screen to the debug panel once per process: the keyboard tool that sets the riders
// loose as ragdolls, pressed from the panel.
void AddFightDebuggerScreen();

}  // namespace scenes

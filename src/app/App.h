#pragma once

namespace app {

// Parses the options, opens the window and runs the game until it quits. Returns the process exit code.
int Main(int argc, char** argv);

}  // namespace app

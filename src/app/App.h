#pragma once

namespace app {

struct Options;

// Parses the options, opens the window and runs the game until it quits. Returns the process exit code:
// 0 after a quit, 1 when it cannot run (no display, no data folder, no GL), 2 after a bad command line.
int Main(int argc, char** argv);

// Runs the game with parsed options.
int Run(const Options& options);

}  // namespace app

#pragma once
#include <iosfwd>
#include <optional>

namespace app {

struct Options;

// Parses the options, opens the window and runs the game until it quits. Returns the process exit code:
// 0 after a quit, 1 when it cannot run (no display, no data folder, no GL), 2 after a bad command line.
int Main(int argc, char** argv);

// The content check from the command line: each fault on `err`, then the exit code, 0 when there is
// none, 1 otherwise.
int CheckContent(std::ostream& out, std::ostream& err);

// Runs the game with parsed options.
int Run(const Options& options);

// A start with a link while a game runs on the folder gives the link to that game: the exit code, 0
// when it went, 1 when the link is one that game would refuse (the reason goes to `err`). Nothing when
// no game listens there: this start goes on.
std::optional<int> HandedToRunningGame(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app

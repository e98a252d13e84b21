#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// What the command line asked for:
//   inkcart [--data-dir DIR] [--remote-config NAME|FILE] [--seed N] [--size WxH] [--help] [--version]
//   [--scene NAME] [--check-content] [DEEP-LINK]
struct Options {
  std::filesystem::path dataDir;  // empty until resolved: then DefaultDataDir()
  std::string remoteConfig = "standard";
  std::optional<uint64_t> seed;  // none: seeded from the clock
  glm::ivec2 size{540, 960};
  std::string deepLink;
  std::string scene;          // a developer scene in place of the game; empty: the game
  bool checkContent = false;  // read the packaged data, report each fault and leave, without a window
  // playtest only
  std::string now;     // ISO 8601 start of the virtual wall clock; empty: the real time at start
  std::string script;  // a file, or "-" for standard input
  // A remote configuration drawn from this seed replaces remoteConfig: flags at random, numbers at
  // their extremes.
  std::optional<uint64_t> drawnConfig;
};

enum class Program { game, playtest };

// Options to run with, or the exit code to leave with at once: 0 after help or the version, 2 after a
// bad command line (one line on err).
struct ParsedOptions {
  Options options;
  std::optional<int> exitCode;
};

ParsedOptions ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                           Program program = Program::game);

// "540x960"; nothing unless both sides are whole numbers from 1 to 16384.
std::optional<glm::ivec2> ParseSize(std::string_view text);

// $XDG_DATA_HOME/inkcart, else ~/.local/share/inkcart; empty when neither variable is set.
std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);

}  // namespace app

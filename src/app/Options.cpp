/*
 * Turns the command line into options, or into an exit code when the process should stop at once.
 * One parser serves the game and the playtest tool: shared options are registered first, then
 * those of the chosen program. Values that need a check, or where "not given" matters, are parsed
 * into locals and copied to the result only after parsing succeeds.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <ostream>

namespace app {

namespace {

// The whole text must be a number: "540px" stops before its end and is refused, as are an empty
// side and a value too large for int. "-5" parses but fails the range.
std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 16384)
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<glm::ivec2> ParseSize(std::string_view text) {
  // Splits at the first x, so "540x960x2" leaves "960x2" as the second side, which ParseSide
  // refuses.
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = ParseSide(text.substr(0, x)), h = ParseSide(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return glm::ivec2(*w, *h);
}

std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home) {
  // An empty variable is skipped like a missing one. HOME=/home/me alone gives
  // /home/me/.local/share/inkcart.
  if (xdgDataHome && *xdgDataHome) return std::filesystem::path(xdgDataHome) / "inkcart";
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "inkcart";
  return {};
}

ParsedOptions ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                           Program program) {
  ParsedOptions result;
  Options& o = result.options;
  // The parser keeps references to these locals and fills them during parse, so they must outlive
  // that call.
  std::string dataDir, size;
  uint64_t seed = 0, drawnConfig = 0;
  // Stays null for the game, which has no such option, hence the null test before it is read
  // below.
  CLI::Option* drawnOption = nullptr;
  const bool tool = program == Program::playtest;
  const std::string name = tool ? "playtest" : "inkcart";
  CLI::App cli{
      tool ? "Plays a script on the real game without a window, on a virtual clock at 60 frames a second."
           : "Inkcart: draw a cart in ink, drive it into the arena, knock out the other rider.",
      name};
  cli.add_option("--data-dir", dataDir, "Folder of the saved game (default $XDG_DATA_HOME/inkcart)");
  cli.add_option("--remote-config", o.remoteConfig, "Remote configuration: a packaged name or a JSON file")
      ->capture_default_str();
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's chance");
  cli.add_option("--size", size, "Window size in pixels, WxH (default 540x960)");
  cli.add_option(
      "--scene", o.scene,
      "A developer scene in place of the game: Sandbox, Prototypes, or ArenaPreview[:ARENA[:LOOK]] by index");
  cli.set_version_flag("--version", name + " " + INKCART_VERSION);
  if (tool) {
    cli.add_option("--now", o.now, "Start of the virtual wall clock, ISO 8601");
    cli.add_option("--link", o.deepLink, "A deep link the game starts with");
    drawnOption =
        cli.add_option("--drawn-config", drawnConfig,
                       "Play under a remote configuration drawn from this seed (flags at random, "
                       "numbers at their extremes), written to drawn-config.json in the data folder");
    cli.add_option("script", o.script, "The script to play, or - for standard input")->required();
  } else {
    cli.add_flag("--check-content", o.checkContent,
                 "Read every packaged data file, name each fault and exit: 0 when there is none, else 1");
    cli.add_option("deep-link", o.deepLink, "A link to open at start");
  }
  // In CLI11 the help and version exceptions derive from ParseError, so their handlers must come
  // first; otherwise --help would end with code 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << cli.help();
    result.exitCode = 0;
    return result;
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << "\n";
    result.exitCode = 0;
    return result;
  } catch (const CLI::ParseError& e) {
    err << name << ": " << e.what() << " (see " << name << " --help)\n";
    result.exitCode = 2;
    return result;
  }
  // Without --size the default of 540x960 stays in place.
  if (!size.empty()) {
    const auto parsed = ParseSize(size);
    if (!parsed) {
      err << name << ": --size wants WIDTHxHEIGHT in pixels, like 540x960, not '" << size << "'\n";
      result.exitCode = 2;
      return result;
    }
    o.size = *parsed;
  }
  // An option converts to true when it was given, so "--seed 0" sets the seed 0 while leaving it
  // out keeps the seed empty. Testing the number could not tell these apart.
  if (*seedOption) o.seed = seed;
  if (drawnOption && *drawnOption) o.drawnConfig = drawnConfig;
  // May be empty: the default folder is not filled in here.
  o.dataDir = dataDir;
  return result;
}

}  // namespace app

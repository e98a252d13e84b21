#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/time/DateTime.h"
#include "platform/android/ArboPluginStandIn.h"
#include "platform/sdk/Sdk.h"
#include "playtest/Bot.h"
#include "playtest/HeadlessDriver.h"
#include "playtest/Monkey.h"
#include "playtest/PluginSteps.h"
#include "playtest/Script.h"
#include "playtest/TextChecks.h"

namespace {

bool ReadScript(const std::string& name, std::string& text) {
  std::ostringstream s;
  if (name == "-") {
    s << std::cin.rdbuf();
  } else {
    std::ifstream in(name);
    if (!in) return false;
    s << in.rdbuf();
  }
  text = s.str();
  return true;
}

// `network on|off` switches the virtual device's reachability; `fill on|off` whether ads fill.
void AddDeviceSteps(playtest::Runner& runner) {
  auto onOff = [](const playtest::Step& s, bool& on) {
    if (s.words.size() != 2 || (s.words[1] != "on" && s.words[1] != "off")) return false;
    on = s.words[1] == "on";
    return true;
  };
  runner.AddStep("network", [onOff](playtest::Runner&, const playtest::Step& s) -> std::string {
    bool on = true;
    if (!onOff(s, on)) return "expected: network on|off";
    platform::sdk::Sdk::Get().reachability.SetOverride(on);
    return {};
  });
  runner.AddStep("fill", [onOff](playtest::Runner&, const playtest::Step& s) -> std::string {
    bool on = true;
    if (!onOff(s, on)) return "expected: fill on|off";
    platform::sdk::Sdk::Get().ads.SetNoFill(!on);
    platform::android::ArboPluginStandIn::Get().SetFill(on);  // the ad network's source, when it serves
    return {};
  });
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParsedOptions parsed =
      app::ParseOptions(argc, argv, std::cout, std::cerr, app::Program::playtest);
  if (parsed.exitCode) return *parsed.exitCode;
  const app::Options& options = parsed.options;
  // Test equipment: the same pixels as a window, and no sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 0);

  std::string source;
  if (!ReadScript(options.script, source)) {
    std::cerr << "playtest: cannot read the script " << options.script << "\n";
    return 1;
  }
  engine::time::DateTime start = engine::time::Clock::Now();
  if (!options.now.empty()) {
    auto at = engine::time::DateTime::ParseIso(options.now);
    if (!at) {
      std::cerr << "playtest: --now wants an ISO 8601 time like 2026-12-29T10:00:00, not '" << options.now
                << "'\n";
      return 2;
    }
    start = *at;
  }
  engine::time::Clock::SetVirtual(start);
  platform::sdk::Sdk::Get().reachability.SetOverride(true);  // a virtual device that is online

  int result = 1;
  try {
    std::string error;
    auto session = app::Session::Start(options, error);
    if (!session) {
      std::cerr << "playtest: " << error << "\n";
      return 1;
    }
    {
      playtest::HeadlessDriver driver(*session);
      const auto textChecks = playtest::RegisterTextChecks();
      playtest::Runner runner(driver);
      playtest::AddMonkeyStep(runner, options.seed.value_or(1));
      playtest::AddRoundsStep(runner);
      AddDeviceSteps(runner);
      playtest::AddPluginStep(runner);
      result = runner.Run(playtest::ParseScript(source));
    }
    session.reset();
  } catch (const std::exception& e) {
    std::cerr << "playtest: " << e.what() << "\n";
    return 1;
  }
  return result;
}

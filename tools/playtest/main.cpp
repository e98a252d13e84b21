#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/render/DynamicResolution.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "platform/android/ArboPluginStandIn.h"
#include "platform/device/Clipboard.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/prefs/Files.h"
#include "platform/sdk/Sdk.h"
#include "playtest/Bot.h"
#include "playtest/DrawnConfig.h"
#include "playtest/HeadlessDriver.h"
#include "playtest/LayoutChecks.h"
#include "playtest/LinkSteps.h"
#include "playtest/Monkey.h"
#include "playtest/NetworkSteps.h"
#include "playtest/PageSteps.h"
#include "playtest/PluginSteps.h"
#include "playtest/PoseSteps.h"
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

// `safearea L T R B`: the screen's unsafe edges, each a fraction of the screen (up to 1) or canvas
// design units (above 1), as a notch or rounded corners would leave them; `safearea 0 0 0 0` clears it.
void AddSafeAreaStep(playtest::Runner& runner) {
  runner.AddStep("safearea", [](playtest::Runner& r, const playtest::Step& s) -> std::string {
    if (s.words.size() != 5) return "expected: safearea LEFT TOP RIGHT BOTTOM";
    const glm::vec2 screen = engine::input::Input::Get().ScreenSize();
    const auto canvases = engine::ui::CanvasesOf(engine::ui::EngineScenes());
    const float scale = canvases.empty() ? screen.x / 1080 : canvases.front()->scale();
    float px[4];
    for (int i = 0; i < 4; ++i) {
      char* end = nullptr;
      const float v = std::strtof(s.words[i + 1].c_str(), &end);
      if (end == s.words[i + 1].c_str() || *end || v < 0) return "bad inset " + s.words[i + 1];
      px[i] = v <= 1 ? v * (i % 2 ? screen.y : screen.x) : v * scale;
    }
    engine::ui::SafeArea::SetInsets({px[0], px[1], px[2], px[3]});
    r.driver().Frame();
    return {};
  });
}

// `renderscale F`: the share of each side that cameras allowing dynamic resolution draw at, as a phone
// lowers it when frames run long; screenshots show the result.
void AddRenderScaleStep(playtest::Runner& runner) {
  runner.AddStep("renderscale", [](playtest::Runner&, const playtest::Step& s) -> std::string {
    const char* usage = "expected: renderscale F, with F above 0 and at most 1";
    if (s.words.size() != 2) return usage;
    char* end = nullptr;
    const float scale = std::strtof(s.words[1].c_str(), &end);
    if (end == s.words[1].c_str() || *end || !(scale > 0 && scale <= 1)) return usage;
    engine::render::DynamicResolution::SetScale(scale);
    return {};
  });
}

// `clipboard save FILE` writes the clipboard's text to a file, `clipboard load FILE` puts a file's text
// on it: the clipboard of a headless run lasts for that run only, so two runs share it this way.
void AddClipboardStep(playtest::Runner& runner) {
  runner.AddStep("clipboard", [](playtest::Runner&, const playtest::Step& s) -> std::string {
    if (s.words.size() != 3 || (s.words[1] != "save" && s.words[1] != "load"))
      return "expected: clipboard save|load FILE";
    if (s.words[1] == "save") {
      std::ofstream out(s.words[2], std::ios::binary);
      out << platform::device::Clipboard::Text();
      return out ? "" : "cannot write " + s.words[2];
    }
    std::string text;
    if (!ReadScript(s.words[2], text)) return "cannot read " + s.words[2];
    platform::device::Clipboard::SetText(text);
    return {};
  });
}

// `type TEXT` types into the text field being edited, as the keyboard does; the words are joined by one
// space. Fails when no field is taking text (a field starts taking it when tapped). `key NAME [TIMES]`
// presses and releases a key (Backspace, Return), a frame each time.
void AddKeyboardSteps(playtest::Runner& runner) {
  runner.AddStep("type", [](playtest::Runner& r, const playtest::Step& s) -> std::string {
    if (s.words.size() < 2) return "expected: type TEXT";
    auto& input = engine::input::Input::Get();
    if (!input.TextInputOn()) return "no text field is being edited";
    std::string text = s.words[1];
    for (size_t i = 2; i < s.words.size(); ++i) text += " " + s.words[i];
    input.FeedText(text);
    r.driver().Frame();
    return {};
  });
  runner.AddStep("key", [](playtest::Runner& r, const playtest::Step& s) -> std::string {
    const char* usage = "expected: key NAME [TIMES], TIMES from 1 to 100";
    int times = 1;
    if (s.words.size() == 3) {
      char* end = nullptr;
      times = static_cast<int>(std::strtol(s.words[2].c_str(), &end, 10));
      if (*end || times < 1 || times > 100) return usage;
    } else if (s.words.size() != 2) {
      return usage;
    }
    auto& input = engine::input::Input::Get();
    for (int i = 0; i < times; ++i) {
      input.FeedKey(s.words[1], true);
      r.driver().Frame();
      input.FeedKey(s.words[1], false);
    }
    r.driver().Frame();
    return {};
  });
}

// The real files, except that writes fail as on a full disk while `full` is set.
class VirtualDisk final : public platform::prefs::Files {
 public:
  bool full = false;
  std::optional<std::string> Read(const std::string& p) override { return real_.Read(p); }
  int OpenForWrite(const std::string& p) override { return real_.OpenForWrite(p); }
  bool Write(int fd, std::string_view b) override {
    if (!full) return real_.Write(fd, b);
    errno = ENOSPC;
    return false;
  }
  bool Sync(int fd) override { return real_.Sync(fd); }
  bool Close(int fd) override { return real_.Close(fd); }
  bool Rename(const std::string& f, const std::string& t) override { return real_.Rename(f, t); }
  bool RenameNoReplace(const std::string& f, const std::string& t) override {
    return real_.RenameNoReplace(f, t);
  }
  bool SyncFolder(const std::string& f) override { return real_.SyncFolder(f); }
  bool Remove(const std::string& p) override { return real_.Remove(p); }
  int Lock(const std::string& p) override { return real_.Lock(p); }
  void Unlock(int h) override { real_.Unlock(h); }

 private:
  platform::prefs::Files& real_ = platform::prefs::Files::Posix();
};

VirtualDisk& Disk() {
  static VirtualDisk disk;
  return disk;
}

// `network on|off` switches the virtual device's reachability; `fill on|off` whether ads fill;
// `disk full|free` whether the preference store's writes fail as on a full disk.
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
  runner.AddStep("disk", [](playtest::Runner&, const playtest::Step& s) -> std::string {
    if (s.words.size() != 2 || (s.words[1] != "full" && s.words[1] != "free"))
      return "expected: disk full|free";
    Disk().full = s.words[1] == "full";
    return {};
  });
  AddSafeAreaStep(runner);
  AddRenderScaleStep(runner);
  AddClipboardStep(runner);
  AddKeyboardSteps(runner);
}

// Resident memory of this process in MB (2^20 bytes), from the kernel's page counts.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Writes the configuration drawn from the options' seed into the data folder and plays under it; the
// file stays there, so a failing run can be repeated with --remote-config.
bool UseDrawnConfig(app::Options& options) {
  if (!options.drawnConfig) return true;
  std::filesystem::path folder = options.dataDir;
  if (folder.empty()) folder = app::DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto file = folder / "drawn-config.json";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << engine::json::Dump(playtest::DrawConfig(*options.drawnConfig), 2) << "\n";
  if (!out.flush()) {
    std::cerr << "playtest: cannot write " << file.string() << "\n";
    return false;
  }
  options.remoteConfig = file.string();
  std::cout << "playtest: remote configuration drawn from seed " << *options.drawnConfig << " in "
            << file.string() << "\n";
  return true;
}

// "layout" prints what a player would see wrong in the frame (overlaps, edges, small or cut text);
// "layout strict", or INKCART_LAYOUT_CHECK in the environment, makes each later screenshot fail on it.
void AddLayoutSteps(playtest::Runner& runner, bool strict) {
  auto strictness = std::make_shared<bool>(strict);
  runner.AddStep("layout", [strictness](playtest::Runner&, const playtest::Step& s) -> std::string {
    if (s.words.size() == 2 && s.words[1] == "strict") {
      *strictness = true;
      return {};
    }
    if (s.words.size() != 1) return "expected: layout [strict]";
    for (const std::string& fault : playtest::LayoutFaults()) std::printf("layout: %s\n", fault.c_str());
    return {};
  });
  runner.AddStep("screenshot", [strictness](playtest::Runner& r, const playtest::Step& s) -> std::string {
    if (s.words.size() != 2) return "expected: screenshot FILE.png";
    std::string error;
    if (!r.driver().Screenshot(s.words[1], error)) return error;
    if (!*strictness) return {};
    std::string faults;
    for (const std::string& fault : playtest::LayoutFaults()) faults += "\n  " + fault;
    return faults.empty() ? "" : "the frame shows what a player would see wrong:" + faults;
  });
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParsedOptions parsed =
      app::ParseOptions(argc, argv, std::cout, std::cerr, app::Program::playtest);
  if (parsed.exitCode) return *parsed.exitCode;
  app::Options options = parsed.options;
  if (!UseDrawnConfig(options)) return 1;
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
  playtest::InstallVirtualNetwork();
  // Notifications stay on the virtual device; none reaches the desktop.
  platform::notify::LocalNotifications::Install(std::make_unique<platform::notify::MemoryNotifications>());
  playtest::InstallPageStandIn();
  platform::prefs::Files::SetDefault(&Disk());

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
      const auto memory = engine::base::Watch::Number("process.residentMB", ResidentMegabytes);
      playtest::Runner runner(driver);
      playtest::AddMonkeyStep(runner, options.seed.value_or(1));
      playtest::AddRoundsStep(runner);
      AddDeviceSteps(runner);
      playtest::AddWindStep(runner);
      playtest::AddPluginStep(runner);
      playtest::AddLinkSteps(runner, session->options().dataDir);
      playtest::AddPageStep(runner);
      playtest::AddPoseStep(runner);
      const auto layoutChecks = playtest::RegisterLayoutChecks();
      AddLayoutSteps(runner, std::getenv("INKCART_LAYOUT_CHECK") != nullptr);
      runner.AddStep("trace", [&driver](playtest::Runner&, const playtest::Step& s) -> std::string {
        if (s.words.size() != 2) return "expected: trace FILE";
        driver.Trace(s.words[1]);
        return {};
      });
      result = runner.Run(playtest::ParseScript(source));
    }
    session.reset();
  } catch (const std::exception& e) {
    std::cerr << "playtest: " << e.what() << "\n";
    return 1;
  }
  return result;
}

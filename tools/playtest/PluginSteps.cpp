#include "playtest/PluginSteps.h"

#include <cstdlib>

#include "platform/android/ArboPluginStandIn.h"
#include "playtest/Script.h"

namespace playtest {

void AddPluginStep(Runner& runner) {
  runner.AddStep("plugin", [](Runner&, const Step& s) -> std::string {
    auto& plugin = platform::android::ArboPluginStandIn::Get();
    const std::string what = s.words.size() >= 2 ? s.words[1] : "";
    if (what == "absent" || what == "present") {
      if (s.words.size() != 2) return "expected: plugin absent|present";
      plugin.SetInstalled(platform::android::Bridge::Get(), what == "present");
    } else if (what == "nofill" || what == "fill") {
      if (s.words.size() != 2) return "expected: plugin nofill|fill";
      plugin.SetFill(what == "fill");
    } else if (what == "slow") {
      char* end = nullptr;
      // Without exactly three words, end stays null and the step is refused below. With them, end
      // must reach the end of the text: "1.5" passes, "1.5x" stops at the "x". The null test has
      // to come before end is dereferenced.
      const double seconds = s.words.size() == 3 ? std::strtod(s.words[2].c_str(), &end) : -1;
      if (!end || *end != '\0' || seconds < 0 || seconds > 60)
        return "expected: plugin slow SECONDS (0 to 60)";
      plugin.SetLoadSeconds(static_cast<float>(seconds));
    } else {
      return "expected: plugin absent|present|nofill|fill|slow SECONDS";
    }
    return {};
  });
}

}  // namespace playtest

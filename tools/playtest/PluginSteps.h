#pragma once

namespace playtest {
class Runner;

// "plugin absent|present|nofill|fill|slow SECONDS": what the ad network's plug-in stand-in does from
// now on. Absent before the privacy choice is a phone without the plug-in.
void AddPluginStep(Runner& runner);

}  // namespace playtest

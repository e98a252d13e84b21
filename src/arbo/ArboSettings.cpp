/*
 * Reads the start-up settings through the asset reader and adds its own checks on the mode word
 * and the load time.
 */
#include "arbo/ArboSettings.h"

#include "engine/assets/Assets.h"

namespace arbo {

ArboSettings ArboSettings::FromAssets() {
  constexpr const char* kFile = "settings.json";
  const auto root = engine::assets::Assets::ReadJson(kFile);
  const engine::assets::Reader reader = engine::assets::Reader(kFile, root).Child("arbo");
  ArboSettings s;
  const std::string mode = reader.String("mode");
  if (mode != "standalone" && mode != "mediation") reader.Fail("mode", "expected standalone or mediation");
  // Relies on the check above: without it, a misspelled mode would silently select mediation.
  s.standalone = mode == "standalone";
  s.bridge.pluginClass = reader.String("pluginClass");
  s.bridge.callbackInterface = reader.String("callbackInterface");
  s.contextLicenseKey = reader.String("contextLicenseKey", "");
  const engine::assets::Reader plugin = reader.Child("plugin");
  s.plugin.installed = plugin.Bool("installed", true);
  // The defaults repeat the initial values in ArboPluginSettings, so change both together.
  s.plugin.loadSeconds = static_cast<float>(plugin.Number("loadSeconds", 0.6));
  // Both bounds are allowed: 0 and 60 pass, 60.5 fails.
  if (s.plugin.loadSeconds < 0 || s.plugin.loadSeconds > 60) plugin.Fail("loadSeconds", "expected 0 to 60");
  s.plugin.fill = plugin.Bool("fill", true);
  return s;
}

}  // namespace arbo

/*
 * Loads the SDK's packaged settings on first use and shares one read-only object until a forced
 * reload puts another in its place.
 */
#include "core/services/OrvaneSettings.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/json/Fields.h"

namespace core::services {

std::shared_ptr<const OrvaneSettings> OrvaneSettings::Get(bool forceReload) {
  static std::shared_ptr<const OrvaneSettings> cached;
  if (cached && !forceReload) return cached;
  auto settings = std::make_shared<OrvaneSettings>();
  constexpr const char* kFile = "settings.json";
  try {
    if (engine::assets::Assets::Exists(kFile)) {
      const auto root = engine::assets::Assets::ReadJson(kFile);
      if (const auto* sdk = root.Find("sdk")) {
        engine::json::Issues issues;
        engine::json::FromValue(*sdk, *settings, issues, "sdk");
        for (const auto& m : issues.messages) engine::base::Log::Warning("{}: {}", kFile, m);
      }
    }
  } catch (const std::exception& e) {
    engine::base::Log::Warning("SDK settings keep their defaults: {}", e.what());
  }
  // Cached even when the file was absent or failed to load, so later calls do not retry without
  // forceReload. Holders of an earlier pointer keep their old object.
  cached = std::move(settings);
  return cached;
}

}  // namespace core::services

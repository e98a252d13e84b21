/*
 * Loads the remote configuration, takes the start delay from it and hands both to the SDK; a
 * failed load returns its error before the SDK is touched.
 */
#include "core/services/SdkStartup.h"

#include "engine/base/Log.h"
#include "platform/sdk/Sdk.h"

namespace core::services {

std::optional<std::string> StartSdk(const SdkStartOptions& options) {
  auto loaded = platform::sdk::RemoteConfig::Load(options.remoteConfig);
  if (!loaded.ok()) return loaded.error;
  engine::base::Log::Info("Remote configuration from {}", loaded.source);  // its warnings come with the fetch
  platform::sdk::SdkSettings settings;
  if (const auto* delay = loaded.root.Find(platform::sdk::RemoteConfig::kInitSecondsKey)) {
    // A value that is not a number becomes -1, fails the range check and gets the same warning as
    // one out of range; the default delay then stays.
    const double seconds = delay->IsNumber() ? delay->AsDouble() : -1;
    if (seconds >= 0 && seconds <= platform::sdk::RemoteConfig::kMaxInitSeconds)
      settings.initSeconds = static_cast<float>(seconds);
    else
      engine::base::Log::Warning(
          "Remote configuration: {} must be seconds from 0 to {}; the SDK starts in {} s",
          platform::sdk::RemoteConfig::kInitSecondsKey, platform::sdk::RemoteConfig::kMaxInitSeconds,
          settings.initSeconds);
  }
  // Moved only now, because delay points into loaded.root.
  settings.remoteConfig = std::move(loaded.root);
  settings.preferences = options.preferences;
  settings.dataFolder = options.dataFolder;
  platform::sdk::Sdk::Get().Start(std::move(settings));
  return std::nullopt;
}

}  // namespace core::services

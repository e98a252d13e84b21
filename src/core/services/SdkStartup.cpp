#include "core/services/SdkStartup.h"

#include "engine/base/Log.h"
#include "platform/sdk/Sdk.h"

namespace core::services {

std::optional<std::string> StartSdk(const SdkStartOptions& options) {
  auto loaded = platform::sdk::RemoteConfig::Load(options.remoteConfig);
  if (!loaded.ok()) return loaded.error;
  engine::base::Log::Info("Remote configuration from {}", loaded.source);  // its warnings come with the fetch
  platform::sdk::SdkSettings settings;
  settings.remoteConfig = std::move(loaded.root);
  settings.preferences = options.preferences;
  settings.dataFolder = options.dataFolder;
  platform::sdk::Sdk::Get().Start(std::move(settings));
  return std::nullopt;
}

}  // namespace core::services

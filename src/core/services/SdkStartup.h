#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform::prefs {
class Preferences;
}

namespace core::services {

struct SdkStartOptions {
  std::string remoteConfig = "standard";  // a packaged name or a file path
  platform::prefs::Preferences* preferences = nullptr;
  std::filesystem::path dataFolder;  // where analytics.jsonl goes
};

// Loads the remote configuration and starts the SDK on it. Returns the
// error that must stop the start (a missing file, or text that is not a JSON object); nothing is
// started then.
std::optional<std::string> StartSdk(const SdkStartOptions& options);

}  // namespace core::services

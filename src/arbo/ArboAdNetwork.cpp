/*
 * Ties the ad network's parts together, publishes the process-wide instance and starts it with the
 * merged configuration. Construction only wires things up; the network is initialized when Start
 * is called with the consent.
 */
#include "arbo/ArboAdNetwork.h"

#include "arbo/ArboEventExecutor.h"
#include "platform/sdk/Sdk.h"

namespace arbo {

namespace {
std::unique_ptr<IArboSdk> BridgeFor(const ArboSettings& settings, platform::sdk::Sdk& sdk,
                                    std::unique_ptr<IArboSdk> given) {
  // A bridge passed in replaces the Android one, and the settings' names then go unused.
  if (given) return given;
  return std::make_unique<ArboSdkAndroid>(settings.bridge, ArboPreferences(sdk.Preferences()));
}
}  // namespace

ArboAdNetwork::ArboAdNetwork(platform::sdk::Sdk& sdk, ArboSettings settings, std::unique_ptr<IArboSdk> bridge)
    : sdk_(sdk),
      settings_(std::move(settings)),
      arbo_(sdk, BridgeFor(settings_, sdk, std::move(bridge))),
      source_(arbo_),
      watches_(arbo_) {
  ArboSdk::SetInstance(&arbo_);
}

ArboAdNetwork::~ArboAdNetwork() {
  // Clears the global only if it still points here, so a newer instance stays in place.
  if (ArboSdk::Instance() == &arbo_) ArboSdk::SetInstance(nullptr);
  ArboEventExecutor::DiscardQueued();  // queued events would reach the source being destroyed
}

ArboContextSDKConfiguration ArboAdNetwork::ContextConfiguration() const {
  ArboContextSDKConfiguration config;
  config.licenseKey = settings_.contextLicenseKey;
  const engine::json::Value* item = sdk_.remoteConfig.Item("ContextSDKConfiguration");
  if (!item || !item->IsObject()) return config;
  config.enabled = item->GetBool("enabled", config.enabled);
  config.licenseKey = item->GetString("licenseKey", config.licenseKey);
  const int64_t delay = item->GetInt("delay", config.delay);
  // A delay outside 0 to 60000 is ignored, not clamped: 60001 leaves the default. The range check
  // also keeps a negative number from wrapping in the unsigned cast.
  if (delay >= 0 && delay <= 60'000) config.delay = static_cast<uint32_t>(delay);
  return config;
}

void ArboAdNetwork::Start(bool adsConsent) {
  // Both modes pass the player's own choice.
  arbo_.Initialize(
      settings_.standalone ? ArboSdkInitializationMode::Standalone : ArboSdkInitializationMode::WithMediation,
      adsConsent, {}, ContextConfiguration());
}

}  // namespace arbo

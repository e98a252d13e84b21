/*
 * Wires preferences, bridge and signals together and fixes the start order.
 */
#include "arbo/ArboSdk.h"

#include "arbo/ArboSdkAndroid.h"
#include "platform/sdk/Sdk.h"

namespace arbo {
namespace {
ArboSdk* g_instance = nullptr;
constexpr bool IS_ANDROID = true;  // the bridge is the Android one on every build
}  // namespace

// Relies on the members' declaration order: preferences_ exists before the default bridge takes
// it, and platformSdk_ before signals_ gets a callback that uses it. The task lambda keeps a
// reference to sdk, which must outlive this object.
ArboSdk::ArboSdk(platform::sdk::Sdk& sdk, std::unique_ptr<IArboSdk> platformSdk)
    : preferences_(sdk.Preferences()),
      platformSdk_(platformSdk ? std::move(platformSdk)
                               : std::make_unique<ArboSdkAndroid>(ArboBridgeSettings{}, preferences_)),
      signals_(
          sdk,
          ArboSignalsHelper(sdk.Preferences(), [&sdk](auto task) { sdk.executor.Execute(std::move(task)); }),
          [this](const std::string& json) { SetPublisherSignals(json); }) {}

ArboSdk* ArboSdk::Instance() { return g_instance; }
void ArboSdk::SetInstance(ArboSdk* sdk) { g_instance = sdk; }

void ArboSdk::Initialize(ArboSdkInitializationMode initializationMode, bool consent,
                         const Parameters& extraParameters,
                         const ArboContextSDKConfiguration& contextSDKConfiguration) {
  signals_.Initialize(consent, contextSDKConfiguration);
  if (IS_ANDROID) SetSdkParameter("enable_self_attribution_tracking", "true");
  for (const auto& [key, value] : extraParameters) SetSdkParameter(key, value);
  // Sent after the extra parameters, so the value from consent follows any "tcf_mode" among them.
  SetSdkParameter("tcf_mode", consent ? "1" : "2");
  // Comes last so that the bridge has received every parameter before it starts.
  platformSdk_->Initialize(initializationMode);
}

}  // namespace arbo

/*
 * Fills two pages of the debug panel, one for the ad SDK and one for the contextual signals. Lines
 * given as functions read their value when called, while plain strings stay as they were at
 * set-up. The callbacks fetch the ad SDK's instance again and cope with null, so they don't depend
 * on the pointer tested at the start.
 */
#include "scenes/ArboDebuggerScreen.h"

#include "arbo/ArboContextSDK.h"
#include "arbo/ArboSdk.h"
#include "platform/device/Clipboard.h"

namespace core::debug {
namespace {

const char* YesNo(bool on) { return on ? "Yes" : "No"; }

}  // namespace

void ArboDebuggerScreen::SetupScreen(services::Screen& screen) {
  arbo::ArboSdk* sdk = arbo::ArboSdk::Instance();
  if (!sdk) {
    screen.Label("Status", "The ad network is not set up", true);
    return;
  }
  // The switches start from the stored preferences, not from the running SDK.
  isTestAdsEnabled = sdk->Preferences().IsTestAdsEnabled();
  isDebugModeEnabled = sdk->Preferences().IsDebugModeEnabled();
  screen.Label("Status");
  screen.Label(
      "ARBO Initialized",
      [] {
        auto* s = arbo::ArboSdk::Instance();
        return std::string(YesNo(s && s->IsSdkInitialized()));
      },
      false);
  screen.Label("Debug Settings");
  screen.Toggle(
      "Enable Test Ads", isTestAdsEnabled,
      [this](bool v) {
        isTestAdsEnabled = v;
        if (auto* s = arbo::ArboSdk::Instance()) {
          // Stored as well as sent: the getter below and the next set-up read the stored value
          // back.
          s->Preferences().SetTestAdsEnabled(v);
          s->SetTestAdsEnabled(v);
        }
      },
      [] {
        auto* s = arbo::ArboSdk::Instance();
        return s && s->Preferences().IsTestAdsEnabled();
      });
  screen.Toggle(
      "Enable Debug Mode", isDebugModeEnabled,
      [this](bool v) {
        isDebugModeEnabled = v;
        if (auto* s = arbo::ArboSdk::Instance()) {
          s->Preferences().SetDebugModeEnabled(v);
          s->SetDebugModeEnabled(v);  // switching on also sends the sampling parameter
        }
      },
      [] {
        auto* s = arbo::ArboSdk::Instance();
        return s && s->Preferences().IsDebugModeEnabled();
      });
  screen.Button("Copy SDK Info", [] {
    auto* s = arbo::ArboSdk::Instance();
    // With no instance or no snapshot the clipboard keeps what it had.
    if (auto text = s ? s->LogSdkStateSnapshot() : std::nullopt) platform::device::Clipboard::SetText(*text);
  });
}

void ArboContextSDKDebuggerScreen::SetupScreen(services::Screen& screen) {
  using arbo::ArboContextSDK;
  screen.Label("Status");
  screen.Label(
      "Initialized", [] { return std::string(YesNo(ArboContextSDK::IsSdkInitialized)); }, false);
  screen.Label("OrvaneTune Settings");
  // A copy, so the two lines below change only when the page is set up again.
  const arbo::ArboContextSDKConfiguration config = ArboContextSDK::LoadedContextSDKConfiguration();
  screen.Label("Enabled", YesNo(config.enabled));
  screen.Label("Delay", std::to_string(config.delay) + " ms");
  screen.Label("Infos");
  screen.Label("SDK Version", ArboContextSDK::SDKVersion);
  screen.Label(
      "Golden Signals", [] { return engine::json::Dump(ArboContextSDK::LatestSignals()); }, false);
  screen.Button("Copy Golden Signals", [] {
    // Indented by 2 for reading outside the game, while the label above shows the compact form.
    platform::device::Clipboard::SetText(engine::json::Dump(ArboContextSDK::LatestSignals(), 2));
  });
}

}  // namespace core::debug

// An event of the ad network's plug-in: JSON text from another thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "arbo/ArboEventExecutor.h"
#include "arbo/ArboLogger.h"
#include "arbo/ArboSdkCallbacks.h"

namespace {

// Every event has a receiver, so each one is built, queued and delivered.
struct Receivers {
  std::vector<platform::sdk::SharedSubscription> all;
  Receivers() {
    using arbo::ArboSdkCallbacks;
    // Takes whatever arguments an event passes, so one empty receiver fits events of different
    // signatures.
    auto any = [](auto&&...) {};
    all.push_back(ArboSdkCallbacks::OnSdkInitialized.Subscribe(any));
    // The cast to the common base lets one loop subscribe to both formats; OnAdHidden is
    // subscribed on each concrete object after it.
    for (auto* format : {static_cast<ArboSdkCallbacks::Format*>(&ArboSdkCallbacks::Interstitial),
                         static_cast<ArboSdkCallbacks::Format*>(&ArboSdkCallbacks::Rewarded)}) {
      all.push_back(format->OnAdLoaded.Subscribe(any));
      all.push_back(format->OnAdLoadFailed.Subscribe(any));
      all.push_back(format->OnAdDisplayed.Subscribe(any));
      all.push_back(format->OnAdClicked.Subscribe(any));
      all.push_back(format->OnAdImpression.Subscribe(any));
    }
    all.push_back(ArboSdkCallbacks::Interstitial.OnAdHidden.Subscribe(any));
    all.push_back(ArboSdkCallbacks::Rewarded.OnAdHidden.Subscribe(any));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Static, so the subscriptions are made once, on the first input, and serve the later ones.
  static Receivers receivers;
  arbo::ArboLogger::SetCurrentLogLevel(arbo::ArboLogger::LogLevel::None);
  arbo::ArboSdkCallbacks::HandleEventBackgroundCallback(
      std::string_view(reinterpret_cast<const char*>(data), size));
  // Delivers what the callback queued before this input's run ends, so a crash in delivery points
  // to the input that caused it.
  arbo::ArboEventExecutor::RunQueued();
  return 0;
}

#pragma once
#include <string>
#include <string_view>

#include "arbo/ArboAdInfo.h"
#include "platform/sdk/SharedEvent.h"

namespace arbo {

// The ad network's events, raised from the plug-in's JSON texts. The two impression events reach their
// subscribers at once on the plug-in's thread; every other event on the main thread, at the next frame,
// in arrival order (through ArboEventExecutor).
class ArboSdkCallbacks {
 public:
  struct Format {
    platform::sdk::SharedEvent<const ArboAdInfo&> OnAdLoaded;
    platform::sdk::SharedEvent<const ArboErrorInfo&> OnAdLoadFailed;
    platform::sdk::SharedEvent<const ArboAdInfo&> OnAdDisplayed;
    platform::sdk::SharedEvent<const ArboAdInfo&> OnAdClicked;
    platform::sdk::SharedEvent<const ArboAdInfo&> OnAdImpression;  // any thread: the plug-in's
  };
  struct InterstitialEvents : Format {
    platform::sdk::SharedEvent<const ArboAdInfo&> OnAdHidden;
  };
  struct RewardedEvents : Format {
    platform::sdk::SharedEvent<bool, const ArboAdInfo&> OnAdHidden;  // rewardUser: the reward was earned
  };

  static inline platform::sdk::SharedEvent<bool> OnSdkInitialized;  // the start succeeded
  static inline InterstitialEvents Interstitial;
  static inline RewardedEvents Rewarded;

  // The plug-in's thread: one event's JSON text. Never throws: a failure is logged and the event dropped.
  static void HandleEventBackgroundCallback(std::string_view propsStr);
  // Parses and raises one event; text that is no JSON throws.
  static void ForwardEvent(std::string_view eventPropsStr);

  template <class... A, class... P>
  static void InvokeEvent(platform::sdk::SharedEvent<A...>& evt, std::string_view eventName,
                          bool invokeInBackground, P&&... params);

 private:
  template <class List>
  static bool CanInvokeEvent(const List& list);
  static void LogInvoke(std::string_view eventName, bool flag, const ArboAdInfo& ad);
};

}  // namespace arbo

#include "arbo/ArboSdkCallbacks.inl"

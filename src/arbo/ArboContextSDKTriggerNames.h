#pragma once

namespace arbo {

// The moments of the ad cycle at which contextual signals are refreshed.
struct ArboContextSDKTriggerNames {
  static constexpr const char* TriggerBeforeBidRequest = "before_bid_request";
  static constexpr const char* TriggerADLoadRequest = "ad_load_request";
  static constexpr const char* TriggerADLoaded = "ad_loaded";
  static constexpr const char* TriggerADShown = "ad_shown";
  static constexpr const char* TriggerADShowFailed = "ad_show_failed";
  static constexpr const char* TriggerADClicked = "ad_clicked";
  static constexpr const char* TriggerADClosed = "ad_closed";
  static constexpr const char* Unknown = "unknown";  // the ad id when none applies
};

}  // namespace arbo

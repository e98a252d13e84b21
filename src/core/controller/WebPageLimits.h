#pragma once
#include <string>

#include "core/save/SaveGame.h"

namespace core::controller {

// When the web page may take an ad point's place, and which of page and interstitial an eligible point
// shows. The counts live in the record's keyed stores and are written by its next save.
struct WebPageConfig {
  bool enabled = false;
  std::string url;
  int firstShowLevel = 5;      // wins before any ad while the page is on
  int minGamesBetween = 3;     // opportunities counted since the last eligible one must exceed it
  int minSecondsBetween = 60;  // between two eligible opportunities
  float frequency = 0.4f;      // share of eligible opportunities that show the page

  static WebPageConfig FromFeatures();
};

class WebPageLimits {
 public:
  static constexpr const char* kGamesKey = "lq_games_since_shown";
  static constexpr const char* kAccumulatorKey = "lq_frequency_accumulator";  // hundredths
  static constexpr const char* kLastShownKey = "lq_last_shown_time";

  WebPageLimits(save::SaveGame& record, WebPageConfig config)
      : record_(&record), config_(std::move(config)) {}

  // Counts one opportunity (once the first level is reached) and answers whether it is eligible.
  bool IsEligible(engine::time::DateTime now);
  // An eligible opportunity starts the counts again from now.
  void MarkShown(engine::time::DateTime now);
  // The frequency split: true for the interstitial, false for the page.
  bool PreferInterstitial();

 private:
  save::SaveGame* record_;
  WebPageConfig config_;
};

}  // namespace core::controller

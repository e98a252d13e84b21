#pragma once
#include <optional>

#include "engine/time/DateTime.h"

namespace platform::prefs {
class Preferences;
}

namespace platform::sdk {

// Counts since install, kept in the preference store. Nothing fails: without a store they count for
// the run only.
class AnalyticsFacts {
 public:
  explicit AnalyticsFacts(prefs::Preferences* store = nullptr) : store_(store) {}

  std::optional<engine::time::DateTime> FirstAppLaunchDate() const;
  int AppLaunchCount() const { return Read(kLaunches); }
  int GameCount() const { return Read(kGames); }
  int ShowInterstitialCount() const { return Read(kInterstitials); }
  int ShowRewardedVideoCount() const { return Read(kRewarded); }

  void RecordLaunch();  // also sets the first launch date when unknown
  void RecordGame() { Bump(kGames); }
  void RecordInterstitialShown() { Bump(kInterstitials); }
  void RecordRewardedVideoShown() { Bump(kRewarded); }

  static constexpr const char* kFirstLaunch = "sdk.facts.firstLaunch";
  static constexpr const char* kLaunches = "sdk.facts.launches";
  static constexpr const char* kGames = "sdk.facts.games";
  static constexpr const char* kInterstitials = "sdk.facts.interstitials";
  static constexpr const char* kRewarded = "sdk.facts.rewardedVideos";

 private:
  int Read(const char* key) const;
  void Bump(const char* key);

  prefs::Preferences* store_;
  int launches_ = 0, games_ = 0, interstitials_ = 0, rewarded_ = 0;  // without a store
  std::optional<engine::time::DateTime> firstLaunch_;
};

}  // namespace platform::sdk

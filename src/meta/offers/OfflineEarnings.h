#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace platform::prefs {
class Preferences;
}

namespace meta::offers {

struct OfflineEarningsTuning {
  int hourlyCoinsPerLevel = 10;
  int maxHoursOffline = 8;
};

// The welcome-back payment for the hours away since the last claim, for players with an offline-earnings
// level of 2 or more in one of two cohorts. The claim time is kept in the preference store as a local
// time in the 64-bit date-time encoding (UTC ticks, local flag in the top bit), written as decimal text.
class OfflineEarnings {
 public:
  static constexpr const char* kLastTimeOpenedKey = "lastTimeOpened";
  static constexpr const char* kMultiCohort = "combinedSoundsMulti";
  static constexpr const char* kGarageCohort = "garage";

  struct Visit {
    bool panel = false;    // the payment is offered
    bool welcome = false;  // the welcome line shows (in a cohort)
    int64_t hours = 0;     // whole hours away
    int welcomeHours = 0;  // hours told in the welcome line, at most the cap
    int rewardCoins = 0;
  };

  // `utcOffsetSeconds` is local minus UTC time, used to encode the stored time.
  OfflineEarnings(platform::prefs::Preferences& prefs, double utcOffsetSeconds,
                  OfflineEarningsTuning tuning = {});

  static bool InCohort(const std::string& cohort) {
    return cohort == kMultiCohort || cohort == kGarageCohort;
  }

  // Every scene load. Nothing stored yet: now is stored, and this visit still counts from the minimum time.
  Visit Open(int earningsLevel, bool inCohort, engine::time::DateTime now);
  // The coins a claim pays (the plain or the tripled payment), once per offered visit; the claim time is
  // stored. 0 when nothing is offered.
  int Claim(bool tripled, engine::time::DateTime now);
  void SaveLastTimeOpened(engine::time::DateTime now);

  const Visit& visit() const { return visit_; }

  static std::string Encode(engine::time::DateTime local, double utcOffsetSeconds);
  // Nothing for text that is no number or no local time in range.
  static std::optional<engine::time::DateTime> Decode(const std::string& text, double utcOffsetSeconds);

 private:
  platform::prefs::Preferences* prefs_;
  double utcOffset_;
  OfflineEarningsTuning tuning_;
  Visit visit_;
};

}  // namespace meta::offers

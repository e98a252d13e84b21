#pragma once
#include <cstdint>

#include "core/config/RemoteConfigs.h"

namespace platform::prefs {
class Preferences;
}

namespace meta::offers {

// When the floating reward bubble shows, kept in two preference values across games: never before the
// first-appearance count (passed only on the drawing screen), then once `AppearanceInterval` games have
// passed since the last pop (or, with `resetIntervalOnAppear`, since the last appearance).
class BubbleCadence {
 public:
  static constexpr const char* kIsActiveKey = "RandomRewardBubbleIsActive";
  static constexpr const char* kLastAppearLevelKey = "RandomRewardBubbleLastAppearLevel";

  BubbleCadence(platform::prefs::Preferences& prefs, core::config::BubbleRewardConfig config);

  // May pass the first-appearance threshold, which is stored and flushed at once.
  bool CanShow(int gamesPlayed, bool onDrawScreen);
  // The start of a drawing screen: true when the bubble shows. Within one scene a bubble that was due
  // stays due until it pops, however often this runs.
  bool TryShow(int gamesPlayed, bool onDrawScreen, bool videoAvailable);
  // The bubble paid out: its interval starts again from here.
  void Popped(int gamesPlayed);
  bool due() const { return due_; }

 private:
  platform::prefs::Preferences* prefs_;
  core::config::BubbleRewardConfig config_;
  bool due_ = false;
};

// The bubble's coins: with no percentage the larger of the cheapest upgrade and the win reward, else the
// percentage of the coins held, never under `minReward` and never beyond the int range.
int BubbleValue(int cheapestUpgrade, int winReward, int64_t coins, int rewardPercent, int minReward);

}  // namespace meta::offers

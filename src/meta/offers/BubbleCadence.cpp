/*
 * Decides when the reward bubble may appear and what it is worth. CanShow reads the stored
 * progress, TryShow turns a yes into a due bubble, and Popped clears it and restarts the interval.
 */
#include "meta/offers/BubbleCadence.h"

#include <algorithm>
#include <limits>

#include "platform/prefs/Preferences.h"

namespace meta::offers {

BubbleCadence::BubbleCadence(platform::prefs::Preferences& prefs, core::config::BubbleRewardConfig config)
    : prefs_(&prefs), config_(config) {}

bool BubbleCadence::CanShow(int gamesPlayed, bool onDrawScreen) {
  // Past the first appearance the screen no longer matters: with an interval of 3 and a last level
  // of 10, it returns true from game 13.
  if (prefs_->GetInt(kIsActiveKey) == 1)
    return gamesPlayed - prefs_->GetInt(kLastAppearLevelKey) >= config_.AppearanceInterval;
  if (gamesPlayed < config_.FirstTimeAppearance || !onDrawScreen) return false;
  prefs_->SetInt(kIsActiveKey, 1);
  prefs_->Flush();
  return true;
}

bool BubbleCadence::TryShow(int gamesPlayed, bool onDrawScreen, bool videoAvailable) {
  if (due_) return videoAvailable;
  // CanShow runs first, so the first threshold is stored even when no video is available.
  if (!CanShow(gamesPlayed, onDrawScreen) || !videoAvailable) return false;
  due_ = true;
  if (config_.resetIntervalOnAppear) {
    prefs_->SetInt(kLastAppearLevelKey, gamesPlayed);
    prefs_->Flush();
  }
  return true;
}

void BubbleCadence::Popped(int gamesPlayed) {
  due_ = false;
  prefs_->SetInt(kLastAppearLevelKey, gamesPlayed);
  prefs_->Flush();
}

int BubbleValue(int cheapestUpgrade, int winReward, int64_t coins, int rewardPercent, int minReward) {
  // Computed in 64 bits: 1250 coins at 10 percent give 125, raised to 200 if that is the minimum.
  int64_t value = rewardPercent <= 0 ? std::max(cheapestUpgrade, winReward) : coins * rewardPercent / 100;
  value = std::clamp<int64_t>(value, minReward, std::numeric_limits<int>::max());
  return static_cast<int>(value);
}

}  // namespace meta::offers

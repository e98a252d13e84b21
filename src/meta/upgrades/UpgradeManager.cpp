/*
 * Keeps the levels of the four tracks in the save record's own list and works out prices, values
 * and offline bands from them. Reads go through Level, which clamps, so prices and values never
 * see a level below 1. The two upgrade methods write the list, raise OnUpgraded with the values
 * before and after, and leave payment and saving to the caller.
 */
#include "meta/upgrades/UpgradeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/services/AnalyticsController.h"
#include "engine/base/Log.h"

namespace meta::upgrades {

std::string UpgradeManager::TrackEventName(int track) {
  using RVType = core::services::AnalyticsController::RVType;
  const RVType placement = track == ink      ? RVType::upg_ink
                           : track == armour ? RVType::upg_def
                           : track == attack ? RVType::upg_atk
                                             : RVType::unknown;
  return core::services::AnalyticsController::Placement(placement);
}

UpgradeManager::UpgradeManager(std::vector<int>& levels, const UpgradeConfig& config)
    : levels_(levels), config_(config), grid_(config.grid) {
  // Pads the record's list in place, so the added levels belong to the record too; a longer list
  // is not cut.
  if (levels_.size() < kTracks) levels_.resize(kTracks, 1);
  // A drawing that starts with no ink cannot be drawn, and the round could never begin.
  startValue_[ink] = config.inkStart > 0 ? config.inkStart : UpgradeConfig{}.inkStart;
  if (config.inkStart <= 0)
    engine::base::Log::Warning("Upgrades: a start ink of {} leaves nothing to draw with; using {}",
                               config.inkStart, startValue_[ink]);
  stepValue_[ink] = config.inkStep;
}

int UpgradeManager::Level(int track) const {
  if (track < 0 || track >= kTracks) return 1;
  // A stored level below 1 reads as 1, but the record keeps its number until the next upgrade.
  return std::max(levels_[track], 1);
}

int UpgradeManager::GetPrice(int track) const { return grid_.Price(track, Level(track)); }

int UpgradeManager::CheapestPrice() const {
  int cheapest = std::numeric_limits<int>::max();
  for (int t = ink; t <= attack; ++t) cheapest = std::min(cheapest, GetPrice(t));
  return cheapest;
}

int UpgradeManager::HighestPrice() const {
  int highest = 0;
  for (int t = 0; t < kTracks; ++t) highest = std::max(highest, GetPrice(t));
  return highest;
}

int UpgradeManager::LvlToValue(int track, bool toString) const {
  if (track < 0 || track >= kTracks) return 0;
  const float start = static_cast<float>(startValue_[track]);
  // Level 1 has no gain. With the default ink start of 20 and step of 2, level 3 gains 4: the
  // value is 24 and the bonus 20 percent.
  const float gain = stepValue_[track] * static_cast<float>(Level(track) - 1);
  if (!toString) return static_cast<int>(start + gain);
  if (start == 0) return 0;
  return static_cast<int>(gain / start * 100.0f);
}

float UpgradeManager::StepValue(int track) const {
  return track < 0 || track >= kTracks ? 0 : stepValue_[track];
}

int UpgradeManager::AffordableCount(int coins) const {
  int count = 0;
  // Tests every price against the full purse, not what is left after buying another: 100 coins and
  // three prices of 100 give 3.
  for (int t = ink; t <= attack; ++t) count += GetPrice(t) <= coins ? 1 : 0;
  return count;
}

UpgradeStep UpgradeManager::Upgrade(int track) {
  UpgradeStep step{.track = track};
  if (track < 0 || track >= kTracks) return step;
  step.oldPercent = LvlToValue(track, true);
  step.oldLevel = Level(track);
  // Counts from the clamped level, so a stored 0 becomes 2, not 1.
  levels_[track] = step.oldLevel + 1;
  step.newPercent = LvlToValue(track, true);
  step.newLevel = Level(track);
  OnUpgraded.Raise(step);
  return step;
}

std::vector<UpgradeStep> UpgradeManager::UpgradeXLevels(int x) {
  std::vector<UpgradeStep> steps;
  for (int t = ink; t <= attack; ++t) {
    UpgradeStep step{.track = t, .oldPercent = LvlToValue(t, true), .oldLevel = Level(t)};
    // A negative x adds nothing, yet the track still gets its step and its event.
    levels_[t] = step.oldLevel + std::max(x, 0);
    step.newPercent = LvlToValue(t, true);
    step.newLevel = Level(t);
    OnUpgraded.Raise(step);
    steps.push_back(step);
  }
  return steps;
}

float UpgradeManager::GetTotalCoinsFromWins(int wins, const std::function<int(int)>& winReward) {
  float total = 0;
  for (int w = 0; w < wins; ++w) total += static_cast<float>(winReward(w));
  return total;
}

float UpgradeManager::GetExpectedUpgrades(int wins, const std::function<int(int)>& winReward) const {
  const float coins = GetTotalCoinsFromWins(wins, winReward);
  const float b = static_cast<float>(config_.grid.priceBase);
  const float a = static_cast<float>(config_.grid.priceDelta) * 0.5f;
  if (a == 0) return b > 0 ? coins / b : 0;  // a flat price: coins over price
  // Prices b, b + 2a, b + 4a and so on add up to a·n² + (b − a)·n for n levels; this solves that
  // for n. With a base of 100 and a delta of 50, 250 coins give a root of 175 and n = (175 − 75) /
  // 50 = 2, which is 100 + 150. The result may be a fraction.
  const float disc = (b - a) * (b - a) + 4 * a * coins;
  if (disc < 0) return 0;
  return (std::sqrt(disc) - (b - a)) / (2 * a);
}

int UpgradeManager::OfflineToGarageLevel() const {
  const int l = Level(offline);
  if (l < 2) return 1;
  if (l < 4) return 2;
  if (l < 7) return 3;
  if (l <= 10) return 4;
  // From level 11 on a garage level spans five offline levels: 11 to 15 give 5, 16 gives 6.
  return 5 + (l - 11) / 5;
}

std::array<int, 2> UpgradeManager::OfflineToSliderMinMax() const {
  const int l = Level(offline);
  if (l < 2) return {1, 2};
  if (l < 4) return {2, 4};
  if (l < 7) return {4, 7};
  if (l <= 10) return {7, 11};
  // The same bands as OfflineToGarageLevel, as the band's first level and the next band's first.
  // Level 17 gives k = 1 and so 16 to 21. Change both methods together.
  const int k = (l - 11) / 5;
  return {11 + 5 * k, 16 + 5 * k};
}

UpgradeButtonLook LookOf(int coins, int price, bool videoOrSkipit) {
  // Coins come first, so a video or skip-it is offered only when they fall short.
  if (coins >= price) return {false, false, true};
  if (videoOrSkipit) return {false, true, false};
  return {true, false, true};
}

}  // namespace meta::upgrades

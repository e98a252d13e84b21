#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "meta/upgrades/PriceGrid.h"

namespace meta::upgrades {

struct UpgradeConfig {
  PriceGridDef grid;
  int inkStart = 20;     // ink units at level 1; none or fewer keeps this default
  float inkStep = 2.0f;  // ink units per level
};

// One paid level: the track's percent bonus before and after.
struct UpgradeStep {
  int track = 0;
  int oldPercent = 0, newPercent = 0;
  int oldLevel = 1, newLevel = 1;
};

// The four garage tracks: levels (from 1, kept in the save record's list), prices and values. Knows no
// screen: the upgrades screen listens to OnUpgraded and asks for prices and values.
class UpgradeManager {
 public:
  static constexpr int kTracks = PriceGrid::kTracks;
  enum Track { offline = 0, ink = 1, armour = 2, attack = 3 };
  // The analytics name of a paid level of each track.
  static std::string TrackEventName(int track);

  // `levels` is the record's list and must outlive this object; a short list is padded with level 1.
  UpgradeManager(std::vector<int>& levels, const UpgradeConfig& config = {});

  int Level(int track) const;
  int GetPrice(int track) const;
  int CheapestPrice() const;  // over ink, armour and attack
  int HighestPrice() const;   // over all four
  // start + step × (level − 1), or with `toString` the bonus in percent; truncated toward zero.
  int LvlToValue(int track, bool toString) const;
  float StepValue(int track) const;  // the track's gain per level
  // Tracks among ink, armour and attack whose price the coins cover.
  int AffordableCount(int coins) const;

  // One level on one track; the payment is the caller's. Raises OnUpgraded.
  UpgradeStep Upgrade(int track);
  // `x` levels on ink, armour and attack each; one step per track, in track order.
  std::vector<UpgradeStep> UpgradeXLevels(int x);

  // Coins of the first `wins` win rewards, and how many paid levels they buy on the armour series.
  static float GetTotalCoinsFromWins(int wins, const std::function<int(int)>& winReward);
  float GetExpectedUpgrades(int wins, const std::function<int(int)>& winReward) const;

  int OfflineToGarageLevel() const;
  std::array<int, 2> OfflineToSliderMinMax() const;

  engine::scene::Event<const UpgradeStep&> OnUpgraded;

 private:
  std::vector<int>& levels_;
  std::array<int, kTracks> startValue_{1, 1, 1, 1};
  std::array<float, kTracks> stepValue_{1, 1, 1, 1};
  UpgradeConfig config_;
  PriceGrid grid_;
};

// Which backgrounds an upgrade button shows.
struct UpgradeButtonLook {
  bool inactiveBG = false, rewardedBG = false, priceCaption = true;
};
UpgradeButtonLook LookOf(int coins, int price, bool videoOrSkipit);

}  // namespace meta::upgrades

#pragma once
#include <vector>

#include "core/save/Quest.h"
#include "meta/upgrades/UpgradeManager.h"

namespace meta::upgrades {

// Quest progress that paid levels earn, in the order it is reported.
struct QuestProgress {
  core::save::Quest::Types kind = core::save::Quest::Types::unknown;
  int amount = 0;
  bool operator==(const QuestProgress&) const = default;
};
// One level of one track: upgXtimes, and the track's own kind for ink, armour and attack.
std::vector<QuestProgress> QuestsOfUpgrade(int track);
// `levels` on each of ink, armour and attack: upgXtimes for all of them, then each track's own kind.
std::vector<QuestProgress> QuestsOfOffer(int levels);

// A timed step of the garage's show of an upgrade, in seconds after it.
struct UpgradeCue {
  enum class What { particles, value, level };  // replay the button's particles; count a caption up
  What what = What::particles;
  int track = 0;
  float at = 0;          // seconds
  int from = 0, to = 0;  // the count, for value (percent) and level captions
};
inline constexpr float kCountSeconds = 1;       // every count-up lasts this long
inline constexpr float kOfferRefreshDelay = 4;  // the offer's buttons come back after this
// One paid level: particles at 0.5 s, then the value from 5 below the new one from 1 s.
std::vector<UpgradeCue> CuesOfUpgrade(const UpgradeStep& step);
// The offer's levels, each track a quarter second after the previous one.
std::vector<UpgradeCue> CuesOfOffer(const std::vector<UpgradeStep>& steps);

}  // namespace meta::upgrades

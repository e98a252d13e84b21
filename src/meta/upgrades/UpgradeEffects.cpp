/*
 * Turns paid levels into plain data: the quest progress they earn and the timed cues of the
 * garage's show. UpgradeService passes in what UpgradeManager returned, then reports the first
 * list and schedules the second, so nothing here touches a scene.
 */
#include "meta/upgrades/UpgradeEffects.h"

#include <algorithm>
#include <array>

namespace meta::upgrades {

namespace {
using Kind = core::save::Quest::Types;
constexpr std::array<Kind, UpgradeManager::kTracks> kTrackKinds{Kind::unknown, Kind::upg1Xtimes,
                                                                Kind::upg2Xtimes, Kind::upg3Xtimes};
constexpr float kStagger = 0.25f;  // seconds between the offer's tracks
}  // namespace

std::vector<QuestProgress> QuestsOfUpgrade(int track) {
  std::vector<QuestProgress> out{{Kind::upgXtimes, 1}};
  // Offline falls outside this range and earns only the general kind.
  if (track >= UpgradeManager::ink && track <= UpgradeManager::attack)
    out.push_back({kTrackKinds[static_cast<size_t>(track)], 1});
  return out;
}

std::vector<QuestProgress> QuestsOfOffer(int levels) {
  if (levels <= 0) return {};
  std::vector<QuestProgress> out{{Kind::upgXtimes, 3 * levels}};
  for (int t = UpgradeManager::ink; t <= UpgradeManager::attack; ++t)
    out.push_back({kTrackKinds[static_cast<size_t>(t)], levels});
  return out;
}

std::vector<UpgradeCue> CuesOfUpgrade(const UpgradeStep& step) {
  using What = UpgradeCue::What;
  // From 10 to 20 percent the count runs 5 to 20; the clamp makes a first level start at 0.
  return {{What::particles, step.track, 0.5f},
          {What::value, step.track, 1, std::max(step.oldPercent - 5, 0), step.newPercent}};
}

std::vector<UpgradeCue> CuesOfOffer(const std::vector<UpgradeStep>& steps) {
  using What = UpgradeCue::What;
  std::vector<UpgradeCue> out;
  for (const UpgradeStep& s : steps) {
    // Ink is track 1, so it already lags 0.25 s: its particles play at 0.75 s, attack's at 1.25 s.
    const float lag = kStagger * static_cast<float>(s.track);
    out.push_back({What::particles, s.track, 0.5f + lag});
    out.push_back({What::value, s.track, 3 + lag, s.oldPercent, s.newPercent});
    out.push_back({What::level, s.track, 4 + lag, s.oldLevel, s.newLevel});
  }
  return out;
}

}  // namespace meta::upgrades

/*
 * Turns the raw counters of a save record into the figures of the statistics panel, and keeps the
 * best streak up to date in that record.
 */
#include "progression/panels/PlayerStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/save/SaveGame.h"

namespace progression::panels {

int PlayerStats::WinRate(int wins, int matches) {
  // Avoids a division by zero for a player without matches.
  if (matches <= 0) return 0;
  const double rate = 100.0 * wins / matches;
  const double down = std::floor(rate);
  const double frac = rate - down;
  if (frac > 0.5) return static_cast<int>(down) + 1;
  if (frac < 0.5) return static_cast<int>(down);
  // Exactly half goes to the even neighbour: 1 win in 8 is 12.5 and gives 12, 3 in 8 is 37.5 and
  // gives 38.
  return static_cast<int>(down) + (static_cast<long long>(down) % 2 != 0 ? 1 : 0);
}

PlayerStats PlayerStats::From(const core::save::SaveGame& r, int totalHats) {
  PlayerStats s;
  s.totalMatches = r.gamesPlayed;
  s.wins = r.gamesWin;
  // Any match that was not won counts as a loss.
  s.losses = r.gamesPlayed - r.gamesWin;
  s.winRate = WinRate(s.wins, s.totalMatches);
  s.totalEnemiesDrowned = r.totalEnemiesDrowned;
  s.totalEnemiesKilledBySpikes = r.totalEnemiesKilledBySpikes;
  s.totalEnemiesKilledByGround = r.totalEnemiesKilledByGround;
  // What remains of the wins: 10 wins with 3 by ground, 2 by water and 1 by spikes leave 4.
  s.enemiesPierced = std::max(
      0, s.wins - (s.totalEnemiesKilledByGround + s.totalEnemiesDrowned + s.totalEnemiesKilledBySpikes));
  s.totalUpgrades = std::accumulate(r.upgrades.begin(), r.upgrades.end(), 0);
  s.totalHats = totalHats;
  s.hatsUnlocked = static_cast<int>(std::count(r.unlockedHats.begin(), r.unlockedHats.end(), true));
  if (r.unlockedWeapons)
    s.unlockedWeaponsCount =
        static_cast<int>(std::count(r.unlockedWeapons->begin(), r.unlockedWeapons->end(), true));
  s.currentStreak = r.winStreak;
  s.bestStreak = r.bestStreak;
  return s;
}

void RecordBestStreak(core::save::SaveGame& record) {
  record.bestStreak = std::max(record.bestStreak, record.winStreak);
}

}  // namespace progression::panels

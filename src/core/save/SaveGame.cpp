/*
 * Keeps the fight history short and its three lists in step, answers questions about it, and mends
 * a record that stored text has left out of shape. AddFightResult appends to all three lists and
 * trims them to one bound, while the lookups search only the tail of one list. Repair runs its
 * checks in turn and returns a line for each change, so an empty result means the record was
 * already usable.
 */
#include "core/save/SaveGame.h"

#include <algorithm>

#include "core/save/Amounts.h"

namespace core::save {

std::function<int()> SaveGame::historyBound;

// Calling an empty std::function would throw, so 10 stands in until one is set.
int SaveGame::HistoryBound() { return std::max(0, historyBound ? historyBound() : 10); }

float SaveGame::Winrate() const {
  // Without this, an empty history would divide 0 by 0 and give NaN.
  if (lastFights.empty()) return 0;
  const auto wins = std::count(lastFights.begin(), lastFights.end(), true);
  return static_cast<float>(wins) / static_cast<float>(lastFights.size());
}

namespace {
bool InLast(const std::vector<std::string>& ids, const std::string& id, int lastXFights) {
  const int count = lastXFights == 0 ? SaveGame::HistoryBound() : lastXFights;
  // Ten ids and a count of 3 start at index 7; a count above the length starts at 0, and a
  // negative one searches nothing.
  const size_t start = ids.size() - std::min(ids.size(), static_cast<size_t>(std::max(0, count)));
  return std::find(ids.begin() + static_cast<std::ptrdiff_t>(start), ids.end(), id) != ids.end();
}

template <class T>
void DropOldest(std::vector<T>& list, size_t keep) {
  // Twelve entries with keep 10 lose the first two; a list already short enough is left alone.
  if (list.size() > keep) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(keep));
}
}  // namespace

void SaveGame::AddFightResult(bool isWin, const std::string& enemyId, const std::string& playerId) {
  lastFights.push_back(isWin);
  lastEnemies.push_back(enemyId);
  lastPlayers.push_back(playerId);
  // Read once for all three lists, so they are cut to the same length even if the bound changes.
  const size_t keep = static_cast<size_t>(HistoryBound());
  DropOldest(lastFights, keep);
  DropOldest(lastEnemies, keep);
  DropOldest(lastPlayers, keep);
}

bool SaveGame::IsEnemyInLastFights(const std::string& enemyId, int lastXFights) const {
  return InLast(lastEnemies, enemyId, lastXFights);
}

bool SaveGame::IsPlayerInLastFights(const std::string& playerId, int lastXFights) const {
  return InLast(lastPlayers, playerId, lastXFights);
}

std::vector<std::string> SaveGame::Repair() {
  std::vector<std::string> changes;
  // No player earns past the top, nor owes: such a balance was written by hand.
  for (auto [name, amount] : {std::pair{"Coins", &Coins},
                              {"Gems", &Gems},
                              {"Hammers", &Hammers},
                              {"Skipits", &Skipits},
                              {"playerLeagueScore", &playerLeagueScore},
                              {"coinsToGiveDelayed", &coinsToGiveDelayed},
                              {"starsToGiveDelayed", &starsToGiveDelayed}}) {
    // A balance of -5 becomes 0 and 2,000,000,000 becomes 1,000,000,000; one within range adds no
    // line.
    const int held = ClampAmount(*amount);
    if (held == *amount) continue;
    changes.push_back(std::string(name) + ": " + std::to_string(*amount) + " held at " +
                      std::to_string(held));
    *amount = held;
  }
  // Lists are only lengthened, never cut; an added track starts at level 1, as in a new record.
  if (upgrades.size() < kUpgradeTracks) {
    changes.push_back("upgrades: padded from " + std::to_string(upgrades.size()) + " levels to 4");
    upgrades.resize(kUpgradeTracks, 1);
  }
  if (boosters.size() < kBoosterKinds) {
    changes.push_back("boosters: padded from " + std::to_string(boosters.size()) + " times to 10");
    boosters.resize(kBoosterKinds);
  }
  if (buildMatrix) {
    const auto& grid = *buildMatrix;
    // Both the number of rows and the length of each row are checked, since a nested list can be
    // ragged.
    const bool square = grid.size() == kGridSize && std::all_of(grid.begin(), grid.end(), [](auto& row) {
                          return row.size() == kGridSize;
                        });
    if (!square) {
      changes.push_back("buildMatrix: not 32 by 32, the base starts from its built-in layout");
      buildMatrix.reset();
    }
  }
  // The shortest list sets the length: sizes 10, 10 and 8 all become 8, and the newest entries
  // stay. HistoryBound is not applied here but at the next AddFightResult.
  const size_t fights = std::min({lastFights.size(), lastEnemies.size(), lastPlayers.size()});
  if (lastFights.size() != fights || lastEnemies.size() != fights || lastPlayers.size() != fights) {
    changes.push_back("lastFights, lastEnemies, lastPlayers: cut to the " + std::to_string(fights) +
                      " fights all three hold");
    DropOldest(lastFights, fights);
    DropOldest(lastEnemies, fights);
    DropOldest(lastPlayers, fights);
  }
  return changes;
}

}  // namespace core::save

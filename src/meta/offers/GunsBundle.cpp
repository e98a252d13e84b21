/*
 * Decides from its arguments alone, so the caller supplies the win count and the stored shown
 * flag.
 */
#include "meta/offers/GunsBundle.h"

#include <algorithm>

namespace meta::offers::guns_bundle {

std::vector<std::pair<std::string, int>> Group(const std::vector<std::string>& ids) {
  std::vector<std::pair<std::string, int>> groups;
  for (const auto& id : ids) {
    // A linear search keeps first-appearance order: a, b, a gives (a, 2), (b, 1).
    auto it = std::find_if(groups.begin(), groups.end(), [&id](const auto& g) { return g.first == id; });
    if (it == groups.end())
      groups.emplace_back(id, 1);
    else
      ++it->second;
  }
  return groups;
}

bool ButtonShown(bool customizerOn, int wins, int firstLevel) { return customizerOn && wins >= firstLevel; }

bool PromoDue(bool customizerOn, int wins, const std::vector<int>& levels, bool once, bool shownBefore) {
  // Wins must equal a level: with levels 5 and 10, 6 wins are not due.
  if (!customizerOn || std::find(levels.begin(), levels.end(), wins) == levels.end()) return false;
  return !once || !shownBefore;
}

}  // namespace meta::offers::guns_bundle

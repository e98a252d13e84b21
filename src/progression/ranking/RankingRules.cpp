/*
 * Holds the arithmetic of the ranking climb, the coin burst and the doubling offer, without
 * touching stored preferences.
 */
#include "progression/ranking/RankingRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace progression::ranking {

int RankingRules::Step(int gamesToReachFirstRank) {
  // Integer division drops the remainder, and a count of 0 or less gives a step of 0.
  return gamesToReachFirstRank > 0 ? kStartRank / gamesToReachFirstRank : 0;
}

int RankingRules::NextRank(int storedRank, bool reachedTop, int step) {
  // A stored 0 stands for no rank yet. The result may fall to 0 or below, which
  // RankingProgress::Climb takes as first place.
  const int from = storedRank != 0 ? storedRank : (reachedTop ? 0 : kStartRank);
  return from - step;
}

ClimbRows RankingRules::Climb(int storedPoints, int addPoints, int nextRank, bool onTop) {
  const int m = onTop ? 1 : kPlayerRow;
  ClimbRows out;
  for (int i = 0; i < kRowCount; ++i) {
    const int rank = onTop ? nextRank + i : nextRank + i - kPlayerRow;
    if (rank < 1) continue;
    // The factor is exactly 1 at i == m, so that row shows the stored points plus the full gain;
    // rows above it get more and rows below it less.
    const double points =
        storedPoints + static_cast<double>(addPoints) * (kRowCount - i) / static_cast<double>(kRowCount - m);
    // Skipped ranks add no row, so the index comes from the list's size and not from i.
    if (i == m) out.playerRow = static_cast<int>(out.rows.size());
    out.rows.push_back({rank, std::max(0, static_cast<int>(std::trunc(points)))});
  }
  out.startRow = std::min(kStartRow, static_cast<int>(out.rows.size()) - 1);
  return out;
}

ClimbRows RankingRules::TopList(int storedPoints) {
  ClimbRows out;
  const double pp = storedPoints;
  for (int r = 1; r <= kRowCount; ++r) {
    // The second row holds the stored points: 4900 gives 5000, 4900, 4800 and so on.
    const double points = r == 1 ? pp * 50 / 49 : pp - pp / 49 * (r - 2);
    out.rows.push_back({r, std::max(0, static_cast<int>(std::trunc(points)))});
  }
  out.startRow = 1;
  out.playerRow = 1;
  return out;
}

std::vector<std::pair<float, float>> RankingRules::BurstDirections(int count) {
  std::vector<std::pair<float, float>> out;
  for (int i = 0; i < count; ++i) {
    const double a = 2 * std::numbers::pi * i / count;
    out.emplace_back(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)));
  }
  return out;
}

// Mirrors Watch without changing the count: a score of 50 offers 100, then 200, and stays at 200.
int DoubleOffer::NextPayout() const { return 2 * score_ * std::min(used_ + 1, 2); }

int DoubleOffer::Watch() {
  if (used_ < 2)
    ++used_;
  else
    exhausted_ = true;
  return 2 * score_ * used_;
}

}  // namespace progression::ranking

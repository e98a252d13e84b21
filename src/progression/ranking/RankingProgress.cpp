/*
 * Stores rank, points and the top flag in the preferences, beside a per-run state shared by all
 * instances.
 */
#include "progression/ranking/RankingProgress.h"

#include "platform/prefs/Preferences.h"
#include "progression/ranking/RankingRules.h"

namespace progression::ranking {

RankingProgress::Run& RankingProgress::ThisRun() {
  static Run run;
  return run;
}

int RankingProgress::Rank() const { return prefs_.GetInt(kRankKey, 0); }
int RankingProgress::Points() const { return prefs_.GetInt(kPointsKey, 0); }
bool RankingProgress::ReachedTop() const { return prefs_.GetInt(kTopKey, 0) == 1; }

void RankingProgress::ApplyLaunchDrop(int step, int gamesAfter) {
  // A top reached in this run is kept. Otherwise the drop happens once, as clearing the flag stops
  // the next call: a step of 100 and 3 games give rank 300.
  if (!ReachedTop() || ThisRun().playerOnTop) return;
  prefs_.SetInt(kRankKey, step * gamesAfter);
  prefs_.SetInt(kTopKey, 0);
}

int RankingProgress::Open(int step) {
  const int next = RankingRules::NextRank(Rank(), ReachedTop(), step);
  prefs_.SetInt(kRankKey, next);
  return next;
}

int RankingProgress::Climb(int addPoints, int nextRank) {
  // Ranks past the top, such as -20, are stored as 1.
  if (nextRank <= 0) {
    nextRank = 1;
    ThisRun().playerOnTop = true;
    prefs_.SetInt(kTopKey, 1);
  }
  prefs_.SetInt(kPointsKey, Points() + addPoints);
  prefs_.SetInt(kRankKey, nextRank);
  return nextRank;
}

}  // namespace progression::ranking

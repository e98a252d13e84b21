#pragma once
#include <vector>

namespace progression::ranking {

// One row of the world list around the player.
struct RankingRow {
  int rank = 0;
  int points = 0;
};

// The rows of one climb: where the list starts and where it scrolls to (the player's new place).
struct ClimbRows {
  std::vector<RankingRow> rows;
  int startRow = 0;
  int playerRow = 0;
};

// The simulated world ranking: the player climbs by a fixed step at every showing until #1. Knows no scene.
class RankingRules {
 public:
  static constexpr int kStartRank = 12000;
  static constexpr int kRowCount = 74;
  static constexpr int kPlayerRow = 10;  // the player's row in the list, 1 once on top
  static constexpr int kStartRow = 64;   // the row the list jumps to before it scrolls

  // 12000 / games to reach #1, 0 when that is 0.
  static int Step(int gamesToReachFirstRank);
  // The rank of a new showing from the stored one (0: never shown, from 12000, or from 0 once on top).
  static int NextRank(int storedRank, bool reachedTop, int step);
  // The list of one climb, from the player's stored points plus this level's. Rows that would rank below
  // #1 are left out and no row shows negative points.
  static ClimbRows Climb(int storedPoints, int addPoints, int nextRank, bool onTop);
  // The fixed top of the list once the climb to #1 is over: ranks 1 to 74 falling from the player's points.
  static ClimbRows TopList(int storedPoints);
  // The directions (cos, sin) of a burst of `count` coins, evenly round the circle from +x.
  static std::vector<std::pair<float, float>> BurstDirections(int count);
};

// The video offer that doubles the level's score: at most three videos, the later ones paying four times.
class DoubleOffer {
 public:
  explicit DoubleOffer(int score) : score_(score) {}
  // What the next video pays: the label shows exactly this.
  int NextPayout() const;
  // Counts a watched video and returns what it pays.
  int Watch();
  // No video is offered any more.
  bool Exhausted() const { return exhausted_; }
  int Used() const { return used_; }

 private:
  int score_;
  int used_ = 0;
  bool exhausted_ = false;
};

}  // namespace progression::ranking

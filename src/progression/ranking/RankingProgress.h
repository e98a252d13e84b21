#pragma once

namespace platform::prefs {
class Preferences;
}

namespace progression::ranking {

// The player's place in the world ranking, kept in the preference store, and the climb's state of this
// run of the game (reaching #1 ends the scrolling until the next launch).
class RankingProgress {
 public:
  static constexpr const char* kRankKey = "Orvane.PlayerRankKey";
  static constexpr const char* kPointsKey = "Orvane.PlayerPointsKey";
  static constexpr const char* kTopKey = "Orvane.PlayerReachedTop";

  // Lives for the run of the game, across scene loads.
  struct Run {
    bool playerOnTop = false;
    bool canScroll = true;
  };
  static Run& ThisRun();

  explicit RankingProgress(platform::prefs::Preferences& prefs) : prefs_(prefs) {}

  int Rank() const;
  int Points() const;
  bool ReachedTop() const;

  // The first scene of a launch that follows reaching #1 drops the player back to step × after.
  void ApplyLaunchDrop(int step, int gamesAfter);
  // The rank this showing climbs to, stored at once.
  int Open(int step);
  // One climb to `nextRank` (0 or below: #1) that adds `addPoints`: both are stored before any animation,
  // so leaving the screen early loses nothing. Returns the rank climbed to.
  int Climb(int addPoints, int nextRank);

 private:
  platform::prefs::Preferences& prefs_;
};

}  // namespace progression::ranking

#pragma once
#include <string>
#include <vector>

namespace core::save {

// A league's end as it was settled, kept until the player has seen its result: a league that ended
// while the player was away, or whose result was left unseen, shows it at the next opening.
struct LeagueOutcome {
  int pos = 0;        // the player's 0-based final place
  int direction = 0;  // 1 up, -1 down, 0 stay
  int oldIndex = 0;
  int newIndex = 0;
  int reward = 0;        // promotion coins, already held
  bool doubled = false;  // a video has doubled the reward
  int playerScore = 0;
  // The first rows of the final table; the player's row has an empty name.
  std::vector<std::string> topNames;
  std::vector<int> topScores;

  template <class V>
  void Describe(V& v) {
    v("pos", pos);
    v("direction", direction);
    v("oldIndex", oldIndex);
    v("newIndex", newIndex);
    v("reward", reward);
    v("doubled", doubled);
    v("playerScore", playerScore);
    v("topNames", topNames);
    v("topScores", topScores);
  }
};

}  // namespace core::save

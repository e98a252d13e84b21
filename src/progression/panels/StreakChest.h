#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace progression::panels {

// The win-streak chest's taps: one orb per win of the streak, up to `maxOrbs`. Each tap uses the
// active orb; the last one opens the chest, which pays as many cart parts as there were orbs.
class StreakChest {
 public:
  static constexpr int kMaxOrbs = 10;

  explicit StreakChest(int winStreak, int maxOrbs = kMaxOrbs);

  int Orbs() const { return orbs_; }
  int ActiveIndex() const { return active_; }
  bool Open() const { return active_ >= orbs_; }
  bool OneTapLeft() const { return orbs_ - active_ == 1; }
  // One tap: false (and nothing) once the chest is open. True on the tap that opens it too.
  bool Boost();

  // The post-round step: after a win only, at a chest level, once per chest.
  static bool ShouldOffer(bool lastRoundWon, bool chestLevel, bool alreadyShown);
  // Where each of `count` reward tiles lands around the chest, in interface units (y down): a circle of
  // `radius`, 5 % wider per tile past five, the first on the right and the rest counter-clockwise.
  static std::vector<glm::vec2> RewardSpots(int count, float radius);
  // "Sword7(2), Jet(1)": the parts by id in the order they first come, with their counts.
  static std::string Describe(const std::vector<std::string>& parts);

 private:
  int orbs_;
  int active_ = 0;
};

}  // namespace progression::panels

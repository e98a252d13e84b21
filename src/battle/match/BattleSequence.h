#pragma once

namespace battle::match {

// The way through a level's enemies. Every death of the current enemy counts once: a second death of the
// same enemy, or any death while the step to the next one is pending, is ignored, so a sequence never
// skips an enemy.
class BattleSequence {
 public:
  enum class Step { ignored, won, next };

  explicit BattleSequence(int enemyCount = 1) : count_(enemyCount) {}

  int current() const { return current_; }
  int count() const { return count_; }
  bool pending() const { return pending_; }

  // enemyIndex: the position of the enemy that died. won: the level is won; next: call Advance after the
  // wait.
  Step OnEnemyDied(int enemyIndex);
  // The next enemy becomes current; false (and no change) when none is pending.
  bool Advance();

 private:
  int count_;
  int current_ = 0;
  bool pending_ = false;
  bool won_ = false;
};

}  // namespace battle::match

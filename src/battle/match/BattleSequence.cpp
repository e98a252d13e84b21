/*
 * Moves from enemy to enemy in two steps: a counted death sets pending_, and Advance clears it and
 * raises the index.
 */
#include "battle/match/BattleSequence.h"

namespace battle::match {

BattleSequence::Step BattleSequence::OnEnemyDied(int enemyIndex) {
  if (won_ || pending_ || enemyIndex != current_) return Step::ignored;
  // With three enemies, the death of index 2 wins.
  if (current_ >= count_ - 1) {
    won_ = true;
    return Step::won;
  }
  pending_ = true;
  return Step::next;
}

bool BattleSequence::Advance() {
  if (!pending_) return false;
  pending_ = false;
  ++current_;
  return true;
}

}  // namespace battle::match

/*
 * Latches the result of a fight, so that the first deciding death wins, and forwards sounds and
 * enemy deaths to whatever is wired.
 */
#include "battle/carts/FightContext.h"

#include "battle/carts/Flags.h"
#include "core/services/AudioManager.h"

namespace battle::carts {

void FightContext::Lose() {
  if (decided) return;
  // Set before the hook runs, so a hook that calls back in returns at once. NextFight copies lost
  // into decided, which keeps a loss final.
  decided = lost = true;
  if (lose) lose();
}

void FightContext::WinFight() {
  if (decided) return;
  decided = true;
  if (winFight) winFight();
}

void PlaySound(std::string_view name, float pitch) {
  if (auto* audio = core::services::AudioManager::instance.Get()) audio->Play(name, pitch);
}

void StopSound(std::string_view name) {
  if (auto* audio = core::services::AudioManager::instance.Get()) audio->Stop(name);
}

void FightContext::EnemyKilled(GameoverType how) {
  using QuestKind = core::save::Quest::Types;
  if (how == GameoverType::ground) ReportQuest(QuestKind::groundkillXtimes, 1);
  if (how == GameoverType::walls) ReportQuest(QuestKind::spikeskillXtimes, 1);
  if (how == GameoverType::water) ReportQuest(QuestKind::drownkillXtimes, 1);
  if (enemyKilled) enemyKilled(how);
}

}  // namespace battle::carts

#include "battle/carts/FightContext.h"

#include "battle/carts/Flags.h"
#include "core/services/AudioManager.h"

namespace battle::carts {

void FightContext::Lose() {
  if (decided) return;
  decided = true;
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

}  // namespace battle::carts

#include "progression/panels/StreakChestBooster.h"

#include <string>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "core/services/AudioManager.h"
#include "core/services/Taptic.h"
#include "engine/base/Log.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace progression::panels {

using core::controller::GameController;
using core::controller::States;

namespace {
void Show(const engine::scene::Ref<engine::scene::Object>& o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void Play(const std::string& name) {
  if (auto* audio = core::services::AudioManager::instance.Get()) audio->PlayUI(name);
}
constexpr const char* kShownFlag = "chest_shown";
}  // namespace

void StreakChestBooster::Connect(GameController& gc) {
  gc_ = engine::scene::Ref<GameController>(gc);
  gc.AddPostRoundStep("streak chest", [self = engine::scene::Ref<StreakChestBooster>(this)] {
    return self && self->Offer();
  });
}

bool StreakChestBooster::Offer() {
  GameController* gc = gc_.Get();
  if (!gc || !generateReward || !addRewards) return false;
  // After a loss the chest is not offered: its streak is gone.
  const bool offer =
      StreakChest::ShouldOffer(gc->State() == States::win, gc->IsChestLevel(gc->data().gamesWin),
                               core::save::SaveManager::Flags.Get(kShownFlag, true));
  if (!offer) {
    Show(screen, false);
    return false;
  }
  core::save::SaveManager::Flags.Set(kShownFlag, true);
  Setup(gc->data().winStreak);
  Show(screen, true);
  Play("success2");
  return true;
}

void StreakChestBooster::Setup(int winStreak) {
  chest_.emplace(winStreak, static_cast<int>(streakElements.size()));
  canContinue_ = false;
  boostCount_ = 0;
  if (streakText) streakText->text = std::to_string(winStreak);
  Show(tapToBoostText, !chest_->OneTapLeft());
  Show(tapToOpenText, chest_->OneTapLeft());
  Show(tapToContinueText, false);
  Paint();
}

// Used orbs are dim, the active one is full and larger, the rest wait; those past the streak are hidden.
void StreakChestBooster::Paint() {
  for (size_t i = 0; i < streakElements.size(); ++i) {
    engine::scene::Object* orb = streakElements[i].Get();
    if (!orb) continue;
    const int index = static_cast<int>(i);
    orb->SetActive(index < chest_->Orbs());
    const bool active = index == chest_->ActiveIndex();
    orb->transform.localScale = glm::vec3(active ? 1.1f : 1.0f);
    if (engine::scene::Object* full = orb->FindDeep("SphereFull"))
      full->SetActive(index >= chest_->ActiveIndex());
    if (engine::scene::Object* glow = orb->FindDeep("Glow")) glow->SetActive(active);
  }
}

void StreakChestBooster::Boost() {
  if (!chest_) return;
  if (canContinue_) {
    canContinue_ = false;
    Show(screen, false);
    if (GameController* gc = gc_.Get()) gc->PreNextLevel();
    return;
  }
  if (!chest_->Boost()) return;
  core::services::Taptic::Light();
  ++boostCount_;
  PlayBoostSound();
  if (engine::scene::Object* c = chest.Get()) {
    // Each tap swells the chest a little more, springing into its new size.
    engine::tween::Tweens::Of(scene()).Kill(*c);
    const float size = 1 + kChestGrowth * static_cast<float>(chest_->ActiveIndex());
    engine::tween::Scale(c->transform, size, kChestGrowTime).SetEase(engine::tween::Ease::outElastic);
  }
  Show(tapToOpenText, chest_->OneTapLeft());
  Show(tapToBoostText, !chest_->OneTapLeft() && !chest_->Open());
  Paint();
  if (chest_->Open()) OpenChest();
}

// Every tap's sound plays 10 % higher than the sound's own pitch per tap so far.
void StreakChestBooster::PlayBoostSound() {
  auto* audio = core::services::AudioManager::instance.Get();
  if (!audio) return;
  const core::services::Sound* sound = audio->Find(kBoostSound);
  const float base = sound ? sound->pitch : 1;
  audio->Play(kBoostSound, base * (1 + 0.1f * static_cast<float>(boostCount_)));
}

void StreakChestBooster::OpenChest() {
  Show(tapToOpenText, false);
  Show(tapToBoostText, false);
  for (auto& orb : streakElements) Show(orb, false);
  Play("chestOpening");
  const std::vector<std::string> parts = generateReward(chest_->Orbs());
  addRewards(parts);
  if (GameController* gc = gc_.Get()) gc->Save();
  engine::base::Log::Info("Streak chest: {} parts", parts.size());
  if (engine::scene::Object* box = rewardsContainer.Get()) {
    box->SetActive(true);
    if (makeReward)
      for (const std::string& id : parts) makeReward(*box, id);
  }
  engine::tween::Tweens::Of(scene()).DelayedCall(*this, kContinueDelay, [this] {
    canContinue_ = true;
    Show(tapToContinueText, true);
  });
}

}  // namespace progression::panels

/*
 * Runs the chest screen from the offer after a round to the tap that leaves it. Connect registers
 * Offer as a post-round step; Offer prepares the screen through Setup, and from then on the
 * screen's taps drive everything through Boost. The StreakChest in chest_ counts the taps, and
 * Paint redraws the orbs from it. The last tap pays and shows the rewards in OpenChest, and after
 * a delay canContinue_ lets one more tap close the screen and call PreNextLevel.
 */
#include "progression/panels/StreakChestBooster.h"

#include <string>

#include <cmath>
#include <glm/trigonometric.hpp>
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "core/services/AudioManager.h"
#include "core/services/Taptic.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"

namespace progression::panels {

using core::controller::GameController;
using core::controller::States;
using engine::render::ParticleSystem;
using engine::scene::Object;
using engine::tween::Ease;
using engine::ui::Image;
using engine::ui::Rect;

namespace {
// Tolerates an empty reference, and calls SetActive only when the object's own state differs.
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
  // The step holds a Ref instead of a plain pointer, so it answers false once the booster is gone.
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
  // Marked before the screen appears, so as long as the flag stands another Offer hides the screen
  // and returns false.
  core::save::SaveManager::Flags.Set(kShownFlag, true);
  Setup(gc->data().winStreak);
  Show(screen, true);
  Play("success2");
  return true;
}

void StreakChestBooster::Setup(int winStreak) {
  // The orbs built into the screen cap the count: a streak of 8 on 5 elements gives 5 orbs, and so
  // a reward of 5 parts.
  chest_.emplace(winStreak, static_cast<int>(streakElements.size()));
  canContinue_ = false;
  boostCount_ = 0;
  // Read only once, because Paint overwrites these colours and zooms. Reading them again would
  // take dimmed values for the originals, and a tint of 0.5 would become 0.25.
  if (orbLooks_.empty()) {
    for (auto& ref : streakElements) {
      OrbLook look;
      if (engine::scene::Object* orb = ref.Get()) {
        if (auto* image = orb->Get<Image>()) look.color = image->color;
        if (Object* full = orb->FindDeep("SphereFull"))
          if (auto* image = full->Get<Image>()) look.fullColor = image->color;
        if (auto* rect = orb->Get<Rect>()) look.zoom = rect->zoom;
      }
      // Pushed even for an empty reference, which keeps orbLooks_ aligned with streakElements by
      // index.
      orbLooks_.push_back(look);
    }
    if (Object* c = chest.Get())
      if (auto* rect = c->Get<Rect>()) chestWidth_ = rect->size.x;
  }
  // Shows the whole streak, even when it exceeds the number of orbs.
  if (streakText) streakText->text = std::to_string(winStreak);
  Show(tapToBoostText, !chest_->OneTapLeft());
  Show(tapToOpenText, chest_->OneTapLeft());
  Show(tapToContinueText, false);
  Show(newItemUnlocked, false);
  if (Object* fade = rewardFade.Get())
    if (auto* image = fade->Get<Image>()) image->color.a = 0;
  Paint();
}

// The active orb is full and larger with its sparks, those waiting are dimmed, used ones lose their
// fill; orbs past the streak are hidden.
void StreakChestBooster::Paint() {
  for (size_t i = 0; i < streakElements.size() && i < orbLooks_.size(); ++i) {
    Object* orb = streakElements[i].Get();
    if (!orb) continue;
    const int index = static_cast<int>(i);
    const OrbLook& look = orbLooks_[i];
    orb->SetActive(index < chest_->Orbs());
    const bool active = index == chest_->ActiveIndex(), used = index < chest_->ActiveIndex();
    // Used and waiting orbs share the faded tint; what tells them apart is SphereFull, hidden only
    // on used ones.
    const glm::vec4 tint = active ? glm::vec4(1) : fadedColor;
    if (auto* rect = orb->Get<Rect>()) rect->zoom = look.zoom * (active ? elementScaleIncrease : 1);
    if (auto* image = orb->Get<Image>()) image->color = look.color * tint;
    if (Object* full = orb->FindDeep("SphereFull")) {
      full->SetActive(!used);
      if (auto* image = full->Get<Image>()) image->color = look.fullColor * tint;
    }
    if (Object* spark = orb->FindDeep("FireSpark"))
      if (auto* ps = spark->Get<ParticleSystem>()) {
        if (active) {
          // Cleared first so the sparks start afresh on the orb that has just become active.
          ps->Clear();
          ps->Play();
        } else {
          ps->Stop();
        }
      }
  }
}

void StreakChestBooster::Boost() {
  if (!chest_) return;
  // Cleared before PreNextLevel, so a quick second tap can't advance the game twice.
  if (canContinue_) {
    canContinue_ = false;
    Show(screen, false);
    if (GameController* gc = gc_.Get()) gc->PreNextLevel();
    return;
  }
  // Also swallows taps between the opening and the end of the delay, when the chest is open but
  // canContinue_ is still false.
  if (!chest_->Boost()) return;
  core::services::Taptic::Light();
  PumpChest();
  if (auto* ps = boostParticle.Get()) ps->Play();
  ++boostCount_;
  PlayBoostSound();
  Show(tapToOpenText, chest_->OneTapLeft());
  Show(tapToBoostText, !chest_->OneTapLeft() && !chest_->Open());
  // Has to run before OpenChest: Paint activates the orbs of the streak again, and OpenChest then
  // hides them all.
  Paint();
  if (chest_->Open()) OpenChest();
}

// The chest turns about its vertical axis and back while it springs a size larger. A flat picture
// turned by a shows |cos a| of its width.
void StreakChestBooster::PumpChest() {
  Object* c = chest.Get();
  auto* rect = c ? c->Get<Rect>() : nullptr;
  if (!rect) return;
  auto& tweens = engine::tween::Tweens::Of(scene());
  // A quick tap can interrupt the previous turn halfway, so its tweens are stopped and the upright
  // width is restored before a new turn starts.
  tweens.Kill(*c);
  rect->size.x = chestWidth_;
  const float width = chestWidth_;
  auto turnTo = [rect, width](float from, float to) {
    return engine::tween::Tweens::Of(rect->object().scene())
        .Number(from, to, kChestTurnTime,
                [rect, width](float degrees) {
                  // At 60 degrees the picture has half its width, at 90 none. The outBack ease
                  // overshoots its target, where the cosine turns negative, so the absolute value
                  // keeps the width from going below zero.
                  rect->size.x = width * std::abs(std::cos(glm::radians(degrees)));
                })
        .SetEase(Ease::outBack)
        .SetTarget(rect->object());
  };
  tweens.MakeSequence()
      .Append(turnTo(0, chestRotationDegrees))
      .Append(turnTo(chestRotationDegrees, 0))
      .SetTarget(*c);
  // Starts from the current zoom, so growth compounds: two finished taps at 0.1 give 1.21 times
  // the first size.
  engine::ui::Zoom(*rect, rect->zoom * (1 + chestScaleIncrease), kChestGrowTime).SetEase(Ease::outElastic);
}

// Every tap's sound plays 10 % higher than the sound's own pitch per tap so far.
void StreakChestBooster::PlayBoostSound() {
  auto* audio = core::services::AudioManager::instance.Get();
  if (!audio) return;
  const core::services::Sound* sound = audio->Find(kBoostSound);
  if (!sound) {
    engine::base::Log::Warning("Sound: {} not found in AudioManager!", kBoostSound);
    return;
  }
  // boostCount_ is already raised for this tap, so the first plays at 1.1 times the sound's own
  // pitch and the third at 1.3.
  audio->Play(kBoostSound, sound->pitch * (1 + 0.1f * static_cast<float>(boostCount_)));
}

void StreakChestBooster::OpenChest() {
  Show(tapToOpenText, false);
  Show(tapToBoostText, false);
  for (auto& orb : streakElements) Show(orb, false);
  if (auto* ps = chestOpenParticle.Get()) ps->Play();
  if (auto* animator = chestAnimator.Get()) animator->SetTrigger("openChest");
  Play("chestOpening");
  // Both functions are known to be bound, since Offer refuses to show the chest without them. The
  // parts are added and saved before their animation starts, so the payment does not depend on it
  // finishing.
  const std::vector<std::string> parts = generateReward(chest_->Orbs());
  addRewards(parts);
  if (GameController* gc = gc_.Get()) gc->Save();
  GiveRewards(parts);
  engine::tween::Tweens::Of(scene()).DelayedCall(*this, kContinueDelay, [this] {
    canContinue_ = true;
    Show(tapToContinueText, true);
  });
}

// The parts' tiles leave the chest's centre one after another onto a circle; the screen behind dims.
void StreakChestBooster::GiveRewards(const std::vector<std::string>& parts) {
  // Asked after addRewards has run, so the bound function must still give the right answer once
  // the parts are in the inventory.
  const bool isNew = showNew && showNew();
  engine::base::Log::Info("Reward: {}, showNew: {}", StreakChest::Describe(parts), isNew);
  std::vector<Object*> items;
  if (Object* box = rewardsContainer.Get()) {
    box->SetActive(true);
    if (makeReward)
      for (const std::string& id : parts)
        if (Object* item = makeReward(*box, id)) items.push_back(item);
  }
  // Counts the tiles actually built, so an unknown part leaves no gap in the circle.
  const auto spots = StreakChest::RewardSpots(static_cast<int>(items.size()), rewardSpreadRadius);
  for (size_t i = 0; i < items.size(); ++i) {
    auto* rect = items[i]->Get<Rect>();
    if (!rect) continue;
    rect->position = {0, 0};
    rect->zoom = 1;
    // With ten tiles the last one starts after 0.9 seconds and, at the default duration, arrives
    // after 1.7.
    engine::ui::Move(*rect, spots[i], rewardAnimDuration)
        .SetEase(Ease::outBack)
        .SetDelay(0.1f * static_cast<float>(i));
  }
  if (Object* panel = newItemUnlocked.Get(); panel && isNew && !parts.empty() && makeReward) {
    if (Object* slot = panel->FindDeep("Slot")) {
      // Removes the tile of an earlier chest before the new one is built in the slot.
      for (const auto& child : slot->children()) child->Destroy();
      makeReward(*slot, parts.front());
    }
    panel->SetActive(true);
    // It comes in with the dimming, so it never sits over the title.
    if (auto* group = panel->Get<engine::ui::Group>()) {
      group->alpha = 0;
      engine::ui::Fade(*group, 1, 0.5f).SetDelay(0.5f);
    }
  }
  if (Object* fade = rewardFade.Get())
    if (auto* image = fade->Get<Image>()) {
      image->color.a = 0;
      // Copied after the alpha is zeroed, so the tween changes the alpha alone and the image keeps
      // its colour.
      glm::vec4 to = image->color;
      to.a = 1;  // wholly: nothing of the chest's screen shows through the rewards
      engine::ui::Tint(*image, to, 0.5f).SetDelay(0.5f);
    }
}

}  // namespace progression::panels

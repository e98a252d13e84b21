/*
 * Shows the repair button while a repair can be bought and rebuilds the cart once the payment
 * reports its reward. Start hooks the pay button's click, reward and failure; Update sets the
 * button's visibility from paying_ and Offered(). A video payment stops the time scale on the
 * click, and either outcome restores it.
 */
#include "battle/match/RepairOffer.h"

#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/match/DestroyingWalls.h"
#include "core/ui/SkipitButton.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace battle::match {

using engine::scene::Object;

bool RepairOffer::FightOn() const {
  if (!host || host->GetState() != core::ui::ShellHost::State::play) return false;
  const auto& fight = battle::carts::FightContext::Of(scene());
  return !fight.lost;
}

bool RepairOffer::Offered() const {
  if (!FightOn() || !pay) return false;
  // Once the sudden-death walls are up they close in within a second or two: a new cart could not last.
  if (auto* walls = scene().FindComponent<battle::match::DestroyingWalls>(true))
    for (auto* wall : {walls->leftWall.Get(), walls->rightWall.Get()})
      if (wall && wall->ActiveInHierarchy()) return false;
  const battle::carts::Cart* cart = battle::carts::FightContext::Of(scene()).player.Get();
  return cart && cart->damaged && pay->Mode().pay != core::ui::PayWith::none;
}

void RepairOffer::Start() {
  if (!pay) return;
  Listen(pay->OnClick, [this] {
    // Keeps the button shown until the reward or failure arrives, even if Offered() turns false in
    // between.
    paying_ = true;
    if (pay->paid == core::ui::PayWith::video) Freeze(true);
  });
  Listen(pay->OnReward, [this] {
    paying_ = false;
    Freeze(false);
    Repair();
  });
  Listen(pay->OnFail, [this] {
    paying_ = false;
    Freeze(false);
  });
}

void RepairOffer::Update(float /*dt*/) {
  if (Object* b = button.Get()) {
    const bool shown = paying_ || Offered();
    if (b->activeSelf() != shown) b->SetActive(shown);
  }
}

void RepairOffer::Repair() {
  // Passing this test also proves host non-null, which the call on it below relies on.
  if (!FightOn()) return;  // the round ended while the skip-it was being spent
  ++repairs;
  engine::base::Log::Info("Cart repaired ({} this round)", repairs);
  host->RepairPlayer();
}

void RepairOffer::Freeze(bool on) {
  auto& time = engine::time::Frame();
  // Repeated calls with the same state must change nothing: a second Freeze(true) would store 0 in
  // heldScale_, and the thaw would then leave time stopped. It also lets a failure without a
  // video, or OnDestroy, call Freeze(false) freely.
  if (on == frozen_) return;
  frozen_ = on;
  if (on) {
    heldScale_ = time.timeScale;
    time.timeScale = 0;
  } else {
    time.timeScale = heldScale_;
  }
}

}  // namespace battle::match

#include "scenes/RepairOffer.h"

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
#include "engine/ui/kit/Kit.h"
#include "scenes/PaidButton.h"
#include "scenes/ScreenParts.h"

namespace scenes {

namespace kit = engine::ui::kit;
using engine::scene::Object;
using engine::scene::Ref;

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
  if (!FightOn()) return;  // the round ended while the skip-it was being spent
  ++repairs;
  engine::base::Log::Info("Cart repaired ({} this round)", repairs);
  host->RepairPlayer();
}

void RepairOffer::Freeze(bool on) {
  auto& time = engine::time::Frame();
  if (on == frozen_) return;
  frozen_ = on;
  if (on) {
    heldScale_ = time.timeScale;
    time.timeScale = 0;
  } else {
    time.timeScale = heldScale_;
  }
}

RepairOffer& BuildRepairOffer(Object& screen, core::ui::ShellHost& host) {
  auto& offer = screen.Add<RepairOffer>();
  offer.host = &host;
  // Beside the restart button, clear of the fight buttons' row above.
  auto& button = kit::Button(screen, {.name = "RepairButton",
                                      .text = "REPAIR",
                                      .style = kit::Style::video,
                                      .size = {310, 140},
                                      .fontSize = 50,
                                      .icon = "icons/video.svg"});
  button.object().GetInChildren<engine::ui::Label>()->key = "fight.repair";
  button.object().Get<engine::ui::Rect>()->At({0, 1}, {310, 140}, {30, -60});
  auto& pay = PayFirst(button, host, RepairOffer::kRewardId);
  // The skip-it is spent at once: the fight goes on meanwhile.
  pay.def.animDelay = 0;
  offer.pay = Ref<core::ui::SkipitButton>(&pay);
  offer.button = Ref<Object>(&button.object());
  button.object().SetActive(false);
  offer.watch = engine::base::Watch::Number(
      "fight.repairs", [o = Ref<RepairOffer>(&offer)]() -> double { return o ? o->repairs : 0; });
  offer.offeredWatch = engine::base::Watch::Number(
      "fight.repairOffered", [b = offer.button]() -> double { return b && b->ActiveInHierarchy() ? 1 : 0; });
  return offer;
}

}  // namespace scenes

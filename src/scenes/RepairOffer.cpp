/*
 * Puts the repair button on the fight screen, links it to a RepairOffer component and publishes
 * two watch values about it. The button starts hidden, and the component holds Refs to it and to
 * its payment step.
 */
#include "scenes/RepairOffer.h"

#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/match/DestroyingWalls.h"
#include "core/ui/ScreenParts.h"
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

namespace scenes {

using namespace core::ui::parts;

namespace kit = engine::ui::kit;
using engine::scene::Object;
using engine::scene::Ref;

RepairOffer& BuildRepairOffer(Object& screen, core::ui::ShellHost& host) {
  auto& offer = screen.Add<RepairOffer>();
  // Kept as a plain pointer, so the host has to outlive the offer.
  offer.host = &host;
  // Beside the restart button, clear of the fight buttons' row above.
  auto& button = kit::Button(screen, "RepairButton", "REPAIR", kit::Style::video, {},
                             {{310, 140}, 50, "icons/video.svg"});
  button.object().GetInChildren<engine::ui::Label>()->key = "fight.repair";
  button.object().Get<engine::ui::Rect>()->At({0, 1}, {310, 140}, {30, -60});
  auto& pay = PayFirst(button, host, RepairOffer::kRewardId);
  // The skip-it is spent at once: the fight goes on meanwhile.
  pay.def.animDelay = 0;
  offer.pay = Ref<core::ui::SkipitButton>(&pay);
  offer.button = Ref<Object>(&button.object());
  button.object().SetActive(false);
  // Reads 0 once the offer is gone, since the Ref is tested on each read.
  offer.watch = engine::base::Watch::Number(
      "fight.repairs", [o = Ref<RepairOffer>(&offer)]() -> double { return o ? o->repairs : 0; });
  // Copies offer.button, so that has to be set first. It reads 1 only while the button and its
  // parents are active.
  offer.offeredWatch = engine::base::Watch::Number(
      "fight.repairOffered", [b = offer.button]() -> double { return b && b->ActiveInHierarchy() ? 1 : 0; });
  return offer;
}

}  // namespace scenes

/*
 * Keeps the bank's offer rows in step with the offer service. Enabling the panel subscribes it to
 * the service's changes and refreshes it, and later changes run the same Refresh. The gift's
 * countdown moves with time rather than with offers, so Update handles it frame by frame.
 */
#pragma once
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/controller/Flags.h"
#include "core/services/AnalyticsController.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "meta/inventory/CartPart.h"
#include "meta/inventory/RewardItem.h"
#include "meta/offers/CooldownElement.h"
#include "meta/offers/GunsBundle.h"
#include "meta/offers/OfferService.h"

namespace meta::offers {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;

// The starter pack's amounts, as the bank and its pop-up say them.
std::string Amounts(const meta::offers::StarterPeriod& p);
// A countdown of whole seconds as hours, minutes and seconds.
std::string Clock(double seconds);

// The bank's rows follow the offers: shown or hidden, with their amounts, each time something changes.
struct BankPanel : engine::scene::Comp<BankPanel> {
  core::ui::ShellHost* host = nullptr;
  Ref<Object> starterRow, gunsRow;
  Ref<Label> starterDetail, giftDetail, gunsDetail, giftWait;
  Ref<Label> starterSkipits, starterCoins;  // the pack's contents by their icons, in any language
  Ref<core::ui::SkipitButton> gift;
  Ref<meta::offers::CooldownElement> giftCooldown;
  // Set once the change listener is attached, so reopening the panel does not add a second one. If
  // the service was absent, the next enabling tries again.
  bool bound = false;
  engine::base::Watch::Handle watch, readyWatch, waitWatch, payWatch;

  void OnEnable() override {
    if (auto* offers = OfferService::inst.Get()) {
      if (!bound) {
        bound = true;
        Listen(offers->OnChanged, [this] { Refresh(); });
      }
      offers->ShowPromoIfNeeded();
    }
    // Runs at each enabling, since the host may have become ready or the record may have changed
    // without an offer change.
    Refresh();
  }
  void Refresh() {
    auto* offers = OfferService::inst.Get();
    // Until the service and the host are ready the rows keep their last state.
    if (!offers || !host || !host->Ready()) return;
    const bool starter = offers->starter && offers->starter->Offered();
    if (starterRow) starterRow->SetActive(starter);
    // The period is read only while the pack is offered; a hidden row keeps its old texts.
    if (starter) {
      const auto period = offers->starter->Period(offers->starter->ShowIndex());
      if (starterDetail) starterDetail->text = Amounts(period);
      if (starterSkipits) starterSkipits->text = std::to_string(period.skipits);
      if (starterCoins) starterCoins->text = std::to_string(period.coins);
    }
    const auto& f = core::controller::Flags();
    if (gunsRow)
      gunsRow->SetActive(meta::offers::guns_bundle::ButtonShown(
          f.CartCustomizerEnabled, host->Record().gamesWin, f.GunsBundleFirstShowLevel));
    if (gunsDetail) gunsDetail->text = Tr("bank.parts", {{"count", std::to_string(offers->Guns().size())}});
    if (giftDetail) giftDetail->text = "+" + std::to_string(offers->CoinsRV());
    if (gift) gift->UpdateMode();
  }
  void Update(float) override {
    if (!giftWait) return;
    const bool cooling = giftCooldown && giftCooldown->Cooling();
    // The label's parent is switched, not the label alone, so the label needs a parent.
    Object& wait = *giftWait->object().parent();
    // Compared first, so SetActive runs only when the cooldown starts or ends.
    if (wait.activeSelf() != cooling) wait.SetActive(cooling);
    if (!cooling) return;
    using engine::time::DateTime;
    // The remainder is the time since midnight, so the countdown runs to the next midnight of this
    // clock: at 22:30:00 it shows 1:30:00.
    const int64_t intoDay = engine::time::Clock::Now().ticks % DateTime::kTicksPerDay;
    giftWait->text = Clock(static_cast<double>(DateTime::kTicksPerDay - intoDay) / DateTime::kTicksPerSecond);
  }
};

}  // namespace meta::offers

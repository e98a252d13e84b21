#pragma once
#include "meta/offers/BankPanel.h"
#include "progression/leagues/LeagueRules.h"

namespace scenes {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using meta::offers::Clock;
using meta::offers::OfferService;

// The starter pack's pop-up and its button on the drawing screen: the countdown of the current showing,
// the button's pop-in after its delay and its shrink when the showing is over.
struct StarterWidgets : engine::scene::Comp<StarterWidgets> {
  Ref<Object> popup, button;
  Ref<Label> popupTimer, buttonTimer, promo, skipits, coins;
  Ref<core::ui::UIManager> ui;
  float shownFor = 0;      // seconds the drawing screen has been up in this scene
  bool shrinking = false;  // the button is on its way out after its showing ran out
  engine::base::Watch::Handle watch;

  static constexpr float kPopIn = 0.3f, kShrink = 0.5f;  // seconds

  void Update(float dt) override {
    shownFor += dt;
    auto* offers = OfferService::inst.Get();
    const auto* pack = offers && offers->starter ? &*offers->starter : nullptr;
    const auto now = engine::time::Clock::Now();
    const bool running = pack && pack->CountdownRunning(now);
    const double left = running ? *pack->Remaining(now) : 0;
    // A showing whose time ran out takes the button away while periods are left; past the last one, or
    // without a showing, the button stays with no countdown.
    const auto remaining = pack ? pack->Remaining(now) : std::nullopt;
    const bool expired = remaining && *remaining < 0 && !pack->PeriodsOver();
    const bool buttonShown = pack && pack->ButtonAllowed() && !expired &&
                             shownFor >= static_cast<float>(pack->config().offerButtonShowDelay);
    if (button && !shrinking) {
      if (buttonShown && !button->activeSelf()) PopIn();
      if (!buttonShown && button->activeSelf()) {
        if (expired && pack->ButtonAllowed())
          ShrinkAway();
        else
          button->SetActive(false);
      }
    }
    if (buttonTimer) buttonTimer->text = running ? Clock(left) : "";
    if (popupTimer) {
      popupTimer->object().SetActive(running);
      // Written as the league writes its own time left, so both read alike.
      popupTimer->text = Tr("bank.timeLeft", {{"time", progression::leagues::FormatTime(left)}});
    }
    if (popup && popup->activeSelf() && (!pack || !pack->Offered())) popup->SetActive(false);
  }
  void PopIn() {
    button->SetActive(true);
    auto* rect = button->Get<engine::ui::Rect>();
    if (!rect) return;
    engine::tween::Tweens::Of(scene()).Kill(*button);
    rect->zoom = 0;
    engine::ui::Zoom(*rect, 1, kPopIn).SetEase(engine::tween::Ease::outBack);
  }
  void ShrinkAway() {
    auto* rect = button->Get<engine::ui::Rect>();
    if (!rect) {
      button->SetActive(false);
      return;
    }
    shrinking = true;
    engine::ui::Zoom(*rect, 0, kShrink)
        .SetEase(engine::tween::Ease::inBack)
        .OnComplete([self = Ref<StarterWidgets>(this), r = Ref<engine::ui::Rect>(rect)] {
          if (!self) return;
          self->shrinking = false;
          if (self->button) self->button->SetActive(false);
          if (r) r->zoom = 1;
        });
  }
  void Open() {
    auto* offers = OfferService::inst.Get();
    if (!offers || !offers->starter || !offers->starter->Offered() || !popup) return;
    const auto& pack = *offers->starter;
    const auto period = pack.Shown();
    if (promo) {
      const std::string entry = pack.PromoKey(period.index);
      promo->text = entry;
      promo->key = engine::ui::Localization::Get().Has(entry) ? entry : "";
    }
    if (skipits) skipits->text = std::to_string(period.skipits);
    if (coins) coins->text = std::to_string(period.coins);
    popup->SetActive(true);
  }
};

}  // namespace scenes

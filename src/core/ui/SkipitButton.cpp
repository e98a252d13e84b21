/*
 * Works out how a reward button pays, shows that choice and carries a click through payment to
 * reward. ModeOf turns the button's definition and a snapshot of the wallet into a mode;
 * UpdateMode draws it and DoClick reads it afresh before paying. From the click until the reward,
 * a failure or an abandoned wait, paying_ stays set and UpdateMode changes nothing. Currency pays
 * inside the click itself, while a skipit or a video goes through a delayed call and then the
 * host's callback. Both routes end in DoReward.
 */
#include "core/ui/SkipitButton.h"

#include "core/config/FeatureManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"

namespace core::ui {

namespace {
bool InappsEnabled() {
  // Without a loaded configuration, the flag's default value decides.
  if (auto* config = config::FeatureManager::Config()) return config->inappsEnabled;
  return config::FeatureConfiguration{}.inappsEnabled;
}
constexpr float kShrinkSeconds = 0.25f;  // a used one-shot button shrinks away, then hides
const char* CurrencyName(ShellHost::Currency currency) {
  switch (currency) {
    case ShellHost::Currency::coins: return "coins";
    case ShellHost::Currency::skipits: return "skipits";
    case ShellHost::Currency::hammers: return "hammers";
    case ShellHost::Currency::gems: return "gems";
  }
  return "currency";
}
void Show(const engine::scene::Ref<engine::scene::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void Run(engine::scene::Object* o, bool running) {
  if (!o) return;
  if (auto* animator = o->Get<engine::anim::Animator>()) animator->SetEnabled(running);
}
}  // namespace

// Three skipits with in-app goods off still mean a video, as do zero skipits with them on.
bool PaysWithVideo(const SkipitWallet& wallet) { return wallet.skipits <= 0 || !wallet.inappsEnabled; }

SkipitMode ModeOf(const SkipitButtonDef& def, const SkipitWallet& wallet, bool usedOneShot) {
  SkipitMode mode;
  // Currency comes before skipits and videos when it covers the cost: at a cost of 10, holding 10
  // pays with it and holding 9 falls through.
  if (def.tryIngameCurrency && wallet.currency >= def.ingameCurrencyCost) {
    mode = {.pay = PayWith::currency, .currencyLook = true, .videoLook = false, .enabled = true};
  } else if (def.onlyIngameCurrency) {
    // The price stays in view though it cannot be paid.
    mode = {.pay = PayWith::none, .currencyLook = true, .enabled = def.alwaysInteractable};
  } else {
    const bool video = PaysWithVideo(wallet);
    mode.pay = video ? (wallet.videoAvailable ? PayWith::video : PayWith::none) : PayWith::skipit;
    mode.videoLook = video;
    mode.enabled = def.alwaysInteractable || !video || wallet.videoAvailable;
  }
  if (!def.alwaysInteractable && def.oneShot && usedOneShot) mode.enabled = false;
  return mode;
}

SkipitWallet SkipitButton::Wallet() const {
  // An empty wallet: with a positive cost, ModeOf then finds nothing to pay with.
  if (!host) return {};
  return {.currency = host->GetCurrencyAmount(def.ingameCurrencyType),
          .skipits = host->Skipits(),
          .inappsEnabled = InappsEnabled(),
          .videoAvailable = host->RewardedVideoAvailable()};
}

SkipitMode SkipitButton::Mode() const { return ModeOf(def, Wallet(), usedOneShot_); }

bool SkipitButton::Enabled() const { return button && button->interactable; }

void SkipitButton::Init() {
  // Init may run from the owner and again from Start; a second round of subscriptions would bring
  // one tap to DoClick twice.
  if (inited_) return;
  inited_ = true;
  if (button) Listen(button->onClick, [this] { DoClick(); });
  if (host) {
    Listen(host->OnCoinsChanged, [this] { UpdateMode(); });
    Listen(host->OnSkipitsChanged, [this] { UpdateMode(); });
    // The flag passed in is ignored, because UpdateMode asks the host again through Wallet.
    Own(host->SubscribeVideoLoaded([this](bool) { UpdateMode(); }));
  }
  UpdateMode();
}

void SkipitButton::UpdateMode() {
  if (paying_) return;  // a payment in progress keeps the button down until it ends
  const SkipitMode mode = Mode();
  Show(ingameCurrencyObject, mode.currencyLook);
  if (ingameCurrencyText && mode.currencyLook)
    ingameCurrencyText->text = std::to_string(def.ingameCurrencyCost);
  for (auto& pair : skipitOrRV) {
    Show(pair.rv, !mode.currencyLook && mode.videoLook);
    Show(pair.skipit, !mode.currencyLook && !mode.videoLook);
  }
  const bool enabled = mode.enabled && !locked;
  if (button) button->interactable = enabled;
  // Hiding leaves the subscriptions in place, so a later event can bring the object back. OnEnable
  // passes over such buttons, so showing it here does not run UpdateMode a second time.
  if (def.hideWhenNotAvail) object().SetActive(enabled);
  Show(shine, enabled);
  Run(shine.Get(), enabled);
  Run(&object(), enabled);
}

void SkipitButton::DoClick() {
  if (!host || paying_ || !Enabled()) return;
  // Read again because the wallet may differ from the one last drawn.
  const SkipitMode mode = Mode();
  paid = mode.pay;
  // Raised before OnClick and the payment: an OnCoinsChanged in the middle of either would
  // otherwise let UpdateMode enable the button again.
  paying_ = true;
  usedOneShot_ = true;
  if (button) button->interactable = false;
  OnClick.Raise();
  // Both callbacks hold a Ref and not a bare this, since the host outlives the scene and may
  // answer after the button is gone.
  auto fail = [ref = engine::scene::Ref<SkipitButton>(this)] {
    if (!ref) return;
    ref->paying_ = false;
    // A failed payment does not use up a one-shot button, so it can be tried again.
    ref->usedOneShot_ = false;
    ref->OnFail.Raise();
    ref->UpdateMode();
  };
  auto reward = [ref = engine::scene::Ref<SkipitButton>(this)] {
    if (ref) ref->DoReward();
  };
  switch (mode.pay) {
    case PayWith::currency:
      host->Spend(def.ingameCurrencyType, def.ingameCurrencyCost);
      engine::base::Log::Info("Skipit button spent {} {} instead of RV", CurrencyName(def.ingameCurrencyType),
                              def.ingameCurrencyCost);
      host->TrackCustomEvent(def.rewardId + "_coins");
      DoReward();
      return;
    case PayWith::skipit:
    case PayWith::video: {
      const bool skipit = mode.pay == PayWith::skipit;
      // The skip-it look plays its spending clip while the payment waits for animDelay.
      if (skipit)
        for (auto& pair : skipitOrRV)
          if (auto* look = pair.skipit.Get())
            if (auto* animator = look->GetInChildren<engine::anim::Animator>()) animator->SetTrigger("Clip");
      const std::string placement = def.rewardId + (skipit ? "_skipit" : "_rv");
      if (!skipit)
        engine::base::Log::Info("Skipit button did not find Skipits or in-game currency, so it will use RV");
      engine::tween::Tweens::Of(scene()).DelayedCall(
          *this, skipit ? def.animDelay : def.showRVDelay,
          [this, reward, fail, placement, skipit] {
            // The skip-it was spent or the video lost during the wait: the payment would call back
            // neither way, so it ends here and the button waits, disabled, for the next mode change.
            const SkipitWallet wallet = Wallet();
            if (PaysWithVideo(wallet) && !wallet.videoAvailable) {
              engine::base::Log::Info("Skipit button found no Skipit or RV to pay with");
              paying_ = false;
              usedOneShot_ = false;
              return;
            }
            host->BuyWithRV(reward, placement, fail);
            if (skipit) engine::base::Log::Info("Skipit button spent Skipit");
          },
          true);
      return;
    }
    // An alwaysInteractable button with nothing to pay with ends here: OnClick was raised, but
    // neither OnReward nor OnFail follows.
    case PayWith::none:
      paying_ = false;
      UpdateMode();
      return;
  }
}

void SkipitButton::DoReward() {
  // Lowered before the listeners run, so an UpdateMode they cause takes effect. With usedOneShot_
  // still set, an ordinary one-shot button stays disabled through it.
  paying_ = false;
  OnReward.Raise();
  if (!def.oneShot || def.alwaysInteractable) {
    usedOneShot_ = false;
    UpdateMode();
    engine::base::Log::Info("Skipit complete!");
    return;
  }
  // usedOneShot_ stays set from here on, so the button is still disabled if its object is shown
  // again.
  if (button) button->interactable = false;
  engine::ui::ScaleTo(object(), 0, kShrinkSeconds).OnComplete([ref = engine::scene::Ref<SkipitButton>(this)] {
    if (!ref) return;
    ref->object().SetActive(false);
    engine::ui::SetScale(ref->object(), 1);  // whole if it is shown again
  });
  engine::base::Log::Info("Skipit complete!");
}

}  // namespace core::ui

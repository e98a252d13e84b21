#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ShellHost.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace core::ui {

// How a reward button pays: with the in-game currency, a skipit, a rewarded video, or not at all.
enum class PayWith { currency, skipit, video, none };

struct SkipitButtonDef {
  bool alwaysInteractable = false;
  bool oneShot = true;
  bool tryIngameCurrency = false;
  bool onlyIngameCurrency = false;
  int ingameCurrencyCost = 10;
  ShellHost::Currency ingameCurrencyType = ShellHost::Currency::coins;
  std::string rewardId;   // placement; "_rv", "_skipit" and "_coins" are added
  float animDelay = 1;    // seconds before a skipit is spent
  float showRVDelay = 0;  // seconds before a video is shown
  bool hideWhenNotAvail = false;
};

// What a button's state is: the mode rule, apart from the component.
struct SkipitWallet {
  int currency = 0;  // held amount of the in-game currency
  int skipits = 0;
  bool inappsEnabled = true;
  bool videoAvailable = false;
};
struct SkipitMode {
  PayWith pay = PayWith::none;
  bool currencyLook = false;  // the in-game price shows
  bool videoLook = false;     // the pairs show their video object (else their skipit one)
  bool enabled = false;
};
// A skipit is spent only while the player holds one and in-app goods are on; else a video.
bool PaysWithVideo(const SkipitWallet& wallet);
SkipitMode ModeOf(const SkipitButtonDef& def, const SkipitWallet& wallet, bool usedOneShot);

// The reward button component: follows coins, skipits and video availability, pays on click and raises
// OnReward. Its subscriptions end with it.
class SkipitButton : public engine::scene::Comp<SkipitButton> {
 public:
  struct Pair {
    engine::scene::Ref<engine::scene::Object> rv, skipit;
  };
  SkipitButtonDef def;
  ShellHost* host = nullptr;  // outlives the scene
  engine::scene::Ref<engine::ui::Button> button;
  engine::scene::Ref<engine::scene::Object> ingameCurrencyObject;
  engine::scene::Ref<engine::ui::Label> ingameCurrencyText;
  std::vector<Pair> skipitOrRV;
  // Runs exactly while the button can be tapped: shown, and its animator (if any) playing.
  engine::scene::Ref<engine::scene::Object> shine;
  // Held down by the owner (an upgrade in progress) whatever the mode says; UpdateMode applies it.
  bool locked = false;
  engine::scene::Event<> OnReward, OnFail, OnClick;
  // How the last click pays (or paid): read by OnReward's listeners that report the payment.
  PayWith paid = PayWith::none;

  void Init();
  void Start() override { Init(); }
  // Shown again: the wallet may have changed while it was hidden (one that hides itself waits for events).
  void OnEnable() override {
    if (inited_ && !def.hideWhenNotAvail) UpdateMode();
  }
  void UpdateMode();
  void DoClick();
  void DoReward();
  SkipitMode Mode() const;
  bool Enabled() const;

 private:
  SkipitWallet Wallet() const;
  bool inited_ = false;
  bool usedOneShot_ = false;
  bool paying_ = false;
};

}  // namespace core::ui

/*
 * Keeps one upgrade track's button in step with its level, price and means of payment. Start
 * subscribes to coins, skip-its and video loading; each change runs Refresh, which reads
 * UpgradeService and hands the numbers to UpdateData and ShowValue. UpdateData first brings the
 * reward button's mode up to date, then chooses the backgrounds and the price caption's visibility
 * from it.
 */
#include "meta/upgrades/UpgradeButton.h"

#include "core/ui/SkipitButton.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/upgrades/UpgradeService.h"

namespace meta::upgrades {

namespace {
void Show(const engine::scene::Ref<engine::scene::Object>& o, bool shown) {
  // Refresh runs on every coin change, so SetActive is called only when the state really differs.
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

core::ui::SkipitButton* UpgradeButton::Reward() const { return object().Get<core::ui::SkipitButton>(); }

std::string UpgradeButton::LookName() const {
  // A grey background on screen outranks the payment mode, so the watch reports what is drawn.
  if (inactiveBG && inactiveBG->activeSelf()) return "greyed";
  const auto* reward = Reward();
  if (!reward) return "";
  switch (reward->Mode().pay) {
    case core::ui::PayWith::currency: return "coins";
    case core::ui::PayWith::video: return "video";
    case core::ui::PayWith::skipit: return "skipit";
    case core::ui::PayWith::none: return "greyed";
  }
  return "";
}

void UpgradeButton::Start() {
  const std::string id = std::to_string(track);
  const engine::scene::Ref<UpgradeButton> self(this);
  lookWatch_ = engine::base::Watch::Text("garage.look" + id,
                                         [self] { return self ? self->LookName() : std::string(); });
  valueWatch_ = engine::base::Watch::Text("garage.value" + id, [self] {
    return self && self->valueCaption ? self->valueCaption->text : std::string();
  });
  auto* reward = Reward();
  // Without a reward button or its host nothing is subscribed and the first Refresh is skipped;
  // the watches above are already in place.
  if (!reward || !reward->host) return;
  Listen(reward->host->OnCoinsChanged, [this] { Refresh(); });
  Listen(reward->host->OnSkipitsChanged, [this] { Refresh(); });
  Own(reward->host->SubscribeVideoLoaded([this](bool) { Refresh(); }));
  Refresh();
}

void UpgradeButton::Refresh() {
  auto* service = UpgradeService::inst.Get();
  if (!service || !service->manager) return;
  UpdateData(service->manager->Level(track), service->manager->GetPrice(track));
  ShowValue(service->manager->LvlToValue(track, true));
}

void UpgradeButton::ShowValue(int percent) {
  // While valueCounts is not 0 the caption's text is left alone.
  if (valueCaption && valueCounts == 0) valueCaption->text = "+" + std::to_string(percent) + "%";
}

void UpgradeButton::UpdateData(int lvl, int price) {
  auto* reward = Reward();
  bool videoOrSkipit = false;
  int coins = 0;
  if (reward) {
    reward->Init();
    // The cost is set before UpdateMode, and Mode is read only after it, so the payment choice
    // belongs to the new price.
    reward->def.ingameCurrencyCost = price;
    reward->UpdateMode();
    if (reward->host) {
      coins = reward->host->Coins();
      // What the reward button would really pay with: skip-its held while in-app goods are off do not.
      const auto pay = reward->Mode().pay;
      videoOrSkipit = pay == core::ui::PayWith::video || pay == core::ui::PayWith::skipit;
    }
  }
  if (levelCaption && levelCounts == 0)
    levelCaption->text =
        engine::ui::Localization::Get().Text("garage.level", {{"level", std::to_string(lvl)}});
  if (priceCaption) priceCaption->text = std::to_string(price);
  // Without a reward button or host, coins stay 0 and videoOrSkipit false, so the look is chosen
  // as for an empty purse.
  const UpgradeButtonLook look = LookOf(coins, price, videoOrSkipit);
  Show(inactiveBG, look.inactiveBG);
  Show(rewardedBG, look.rewardedBG);
  if (priceCaption)
    Show(engine::scene::Ref<engine::scene::Object>(&priceCaption->object()), look.priceCaption);
}

void UpgradeButton::PlayParticles() {
  for (auto& ps : psToPlay)
    if (auto* p = ps.Get()) {
      // Stopped first so that an effect still running starts over.
      p->Stop();
      p->Play();
    }
}

void UpgradeButton::SetLocked(bool locked) {
  auto* reward = Reward();
  if (!reward) return;
  reward->locked = locked;
  reward->UpdateMode();
}

}  // namespace meta::upgrades

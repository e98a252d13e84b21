/*
 * Carries a paid upgrade through all it touches: the manager raises the levels, and the steps it
 * returns drive the timed cues, while quests, analytics and the save follow. The manager exists
 * only once Build has found a record; until then the upgrade calls return without effect. Counters
 * on the buttons, raised when a count-up is scheduled and lowered when it ends, let the buttons be
 * refreshed while numbers are still moving. The reminder and the first-upgrade lesson share one
 * stamp in the record, the game count at the last look at the garage.
 */
#include "meta/upgrades/UpgradeService.h"

#include <string>

#include "battle/carts/Cart.h"
#include "core/config/FeatureManager.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/save/SaveGame.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "core/ui/NumberTween.h"
#include "core/ui/Tutorial.h"
#include "core/ui/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "meta/upgrades/UpgradeReminder.h"

namespace meta::upgrades {

namespace {
using engine::base::Log;
constexpr const char* kLessons[] = {"upgradeFirstTime_1", "upgradeFirstTime_2"};
}  // namespace

const char* UpgradeService::TriggerOf(int track) {
  switch (track) {
    case UpgradeManager::ink: return "Upgrade_Ink";
    case UpgradeManager::armour: return "Upgrade_Armor";
    case UpgradeManager::attack: return "Upgrade_Attack";
    default: return "";
  }
}

UpgradeConfig UpgradeService::ConfigFromFeatures() {
  // Stands in with the type's own default values while there is no configuration.
  static const core::config::FeatureConfiguration fallback;
  const auto* config = core::config::FeatureManager::Config();
  const auto& f = config ? *config : fallback;
  return {.grid = {.inkPrices = f.InkPrices,
                   .priceBase = f.UpgradesPriceBase,
                   .priceDelta = f.UpgradesPriceDelta},
          .inkStart = f.InkStart,
          .inkStep = f.InkStep};
}

void UpgradeService::Awake() {
  // The first service to wake keeps the shared reference; a later one does not replace it.
  if (!inst) inst = engine::scene::Ref<UpgradeService>(this);
  watch_ = engine::base::Watch::Number(
      "upgrades.reminder", [this]() -> double { return reminder && reminder->activeSelf() ? 1 : 0; });
  // The tracks the garage sells, "1,2,3": each has a button.
  soldWatch_ = engine::base::Watch::Text("garage.tracksSold", [this] {
    std::string sold;
    for (size_t t = 0; t < buttons.size(); ++t)
      if (buttons[t]) sold += (sold.empty() ? "" : ",") + std::to_string(t);
    return sold;
  });
}

void UpgradeService::OnDestroy() {
  // Only the holder clears the reference, so the end of another service leaves it in place.
  if (inst.Get() == this) inst.Reset();
}

void UpgradeService::Build() {
  // The manager is made once, so a configuration that arrives later does not change its prices;
  // calling again just refreshes the buttons.
  if (record && !manager) manager.emplace(record->upgrades, ConfigFromFeatures());
  UpdateData();
}

void UpgradeService::Init() {
  Build();
  // Without a record the flag stays unset, so a later Init can still finish the start-up. Once it
  // is set, a repeated Init does not add a second lesson listener.
  if (started_ || !record) return;
  started_ = true;
  // The first-upgrade hand takes the reminder's place, and counts as a look at the garage.
  if (auto* t = tutorial.Get())
    Listen(t->OnLessonShow, [this](const std::string& id) {
      if (id != kFirstUpgradeLesson || !record) return;
      record->lastGameUpgradeOpened = record->gamesPlayed;
      if (reminder) reminder->SetActive(false);
    });
  ShowUpgradeReminder();
}

void UpgradeService::ShowUpgradeReminder() {
  if (!reminder) return;
  const auto* t = tutorial.Get();
  // Without lessons the first upgrade counts as not done, so the reminder stays hidden. The
  // record's coins serve when no live count is set.
  const bool due = record && manager &&
                   ReminderDue({.firstUpgradeDone = t && t->IsLessonComplete(kFirstUpgradeLesson),
                                .gamesPlayed = record->gamesPlayed,
                                .lastGameUpgradeOpened = record->lastGameUpgradeOpened,
                                .gamesBetweenReminders = gamesPlayedBetweenReminders,
                                .coins = coins ? coins() : record->Coins,
                                .cheapestPrice = manager->CheapestPrice()});
  reminder->SetActive(due);
  if (!due) return;
  engine::base::Log::Info("ShowUpgradeReminder: inside");
  // Stamped only when shown, so the wait restarts here: shown at game 7 with a gap of 3, it can
  // return at game 10. Another call in the same round finds no rounds passed and, with a gap of 1
  // or more, hides it again.
  record->lastGameUpgradeOpened = record->gamesPlayed;
}

core::ui::Tutorial* UpgradeService::Lessons() const {
  // The scene's own lessons come first, the interface manager's are the fallback.
  if (auto* t = tutorial.Get()) return t;
  auto* ui = core::ui::UIManager::inst.Get();
  return ui ? ui->tutorial.Get() : nullptr;
}

void UpgradeService::UpdateData() {
  if (!manager) return;
  for (int t = 0; t < UpgradeManager::kTracks; ++t)
    if (auto* b = buttons[static_cast<size_t>(t)].Get()) {
      b->UpdateData(manager->Level(t), manager->GetPrice(t));
      b->ShowValue(manager->LvlToValue(t, true));
    }
}

void UpgradeService::Lock(bool locked) {
  for (auto& b : buttons)
    if (b) b->SetLocked(locked);
}

void UpgradeService::Report(const std::vector<QuestProgress>& progress) {
  if (!gc) return;
  for (const QuestProgress& p : progress) gc->hooks.quests->UpdateQuest(p.kind, static_cast<float>(p.amount));
}

std::vector<engine::anim::Animator*> UpgradeService::Characters() const {
  std::vector<engine::anim::Animator*> out;
  for (auto& a : animatedCharacters)
    if (a) out.push_back(a.Get());
  for (auto* animator : scene().FindComponents<engine::anim::Animator>()) {
    // Riders are found by object name, so renaming that object ends their reaction; the cart above
    // it tells the player's from an enemy's.
    if (animator->object().name != "Rider") continue;
    const auto* cart = animator->object().GetInParent<battle::carts::Cart>();
    if (cart && !cart->isEnemy) out.push_back(animator);
  }
  return out;
}

// Schedules one cue of the garage's show; a button gone by then is skipped.
void UpgradeService::Play(const UpgradeCue& cue) {
  const size_t t = static_cast<size_t>(cue.track);
  // A negative track becomes a huge unsigned number and is caught by the same bound.
  if (t >= buttons.size() || !buttons[t]) return;
  auto& tweens = engine::tween::Tweens::Of(scene());
  const engine::scene::Ref<UpgradeButton> button = buttons[t];
  if (cue.what == UpgradeCue::What::particles) {
    tweens.DelayedCall(
        *this, cue.at,
        [button] {
          if (button) button->PlayParticles();
        },
        true);
    return;
  }
  const bool level = cue.what == UpgradeCue::What::level;
  int& counts = level ? button->levelCounts : button->valueCounts;
  // Raised now and not when the count starts, so a refresh in between cannot show the final number
  // early. It is a count and not a flag because upgrades in quick succession overlap, and the
  // first to end must not free the caption.
  ++counts;
  tweens.DelayedCall(
      *this, cue.at,
      [this, button, cue, level] {
        if (!button) return;
        auto& caption = level ? button->levelCaption : button->valueCaption;
        const std::string format =
            level ? engine::ui::Localization::Get().Text("garage.level", {{"level", "{0}"}}) : "+{0}%";
        core::ui::TweenNumber(caption.Get(), 0, cue.to, cue.from, kCountSeconds, format);
        // Gives the caption back when the count-up has had its full time, matching the increment
        // made at scheduling.
        engine::tween::Tweens::Of(scene()).DelayedCall(
            *this, kCountSeconds,
            [button, level] {
              if (button) --(level ? button->levelCounts : button->valueCounts);
            },
            true);
      },
      true);
}

void UpgradeService::Save() {
  if (gc) gc->Save();
}

void UpgradeService::Upgrade(int track) {
  if (!manager || track < 0 || track >= UpgradeManager::kTracks) return;
  Lock(true);
  core::controller::PlaySound("upgradePaid");
  const UpgradeStep step = manager->Upgrade(track);
  // Scheduled before the refresh below: the value caption is then held for its count-up, while the
  // level caption, which has no cue here, changes at once.
  for (const UpgradeCue& cue : CuesOfUpgrade(step)) Play(cue);
  Report(QuestsOfUpgrade(track));
  auto* ui = core::ui::UIManager::inst.Get();
  if (ui && track == UpgradeManager::ink) ++ui->inkUpgraded;
  if (const char* trigger = TriggerOf(track); *trigger)
    for (auto* character : Characters()) character->SetTrigger(trigger);
  // The first of these lessons is the one the reminder checks, so a paid level on any track lets
  // reminders begin.
  if (auto* lessons = Lessons())
    for (const char* lesson : kLessons) lessons->CompleteLesson(lesson);
  core::services::OrvanePellix::TrackCustomEventWithContext(
      std::string(UpgradeManager::TrackEventName(track)));
  // Let go before the refresh, which then sets the cost and mode from the new price.
  Lock(false);
  UpdateData();
  Save();
  core::services::Taptic::Success();
}

void UpgradeService::UpgradeXLevels(int x) {
  if (!manager || x <= 0) return;
  Lock(true);
  core::controller::PlaySound("upgradePaid");
  const std::vector<UpgradeStep> steps = manager->UpgradeXLevels(x);
  for (const UpgradeStep& s : steps)
    Log::Info("paid upgrade index {}: from {} to {}", s.track, s.oldPercent, s.newPercent);
  for (const UpgradeCue& cue : CuesOfOffer(steps)) Play(cue);
  // Ink is one of the three tracks, so its tally grows by x, as it grows by one in Upgrade.
  if (auto* ui = core::ui::UIManager::inst.Get()) ui->inkUpgraded += x;
  Report(QuestsOfOffer(x));
  Log::Info("offer paid upgrade: +{} levels each parameter", x);
  core::services::OrvanePellix::TrackCustomEventWithContext("upg_offer" + std::to_string(x));
  // The buttons stay locked until this runs. At 4 s the offer's counts are not over: ink's value
  // runs from 3.25 to 4.25 s and attack's level from 4.75 to 5.75 s, so the refresh leaves those
  // captions to them.
  engine::tween::Tweens::Of(scene()).DelayedCall(
      *this, kOfferRefreshDelay,
      [this] {
        Lock(false);
        UpdateData();
      },
      true);
  core::services::Taptic::Success();
  // Saves without waiting for the show, so the levels do not depend on the delayed call.
  Save();
}

}  // namespace meta::upgrades

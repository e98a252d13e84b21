#include "meta/upgrades/UpgradeService.h"

#include "core/config/FeatureManager.h"
#include "core/save/SaveGame.h"
#include "core/ui/Tutorial.h"
#include "engine/base/Log.h"
#include "meta/upgrades/UpgradeReminder.h"

namespace meta::upgrades {

UpgradeConfig UpgradeService::ConfigFromFeatures() {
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
  if (!inst) inst = engine::scene::Ref<UpgradeService>(this);
  watch_ = engine::base::Watch::Number(
      "upgrades.reminder", [this]() -> double { return reminder && reminder->activeSelf() ? 1 : 0; });
}

void UpgradeService::OnDestroy() {
  if (inst.Get() == this) inst.Reset();
}

void UpgradeService::Build() {
  if (record && !manager) manager.emplace(record->upgrades, ConfigFromFeatures());
}

void UpgradeService::Init() {
  Build();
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
  record->lastGameUpgradeOpened = record->gamesPlayed;
}

}  // namespace meta::upgrades

/*
 * Runs timed boosters from their start times alone: activation stamps the current time into the
 * save record, and the time left is worked out from that stamp whenever it is asked for, so no
 * countdown is stored. Activity checks and the countdown labels and bars go through the same
 * calculation. A purchase activates the booster only from the payment callback. The record has to
 * be attached first, or activation does nothing.
 */
#include "progression/boosters/BoostersManager.h"

#include "core/save/SaveGame.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "progression/leagues/LeagueRules.h"

namespace progression::boosters {

using engine::time::Clock;
using engine::time::DateTime;

std::string_view NameOf(BoosterTypes type) {
  switch (type) {
    case BoosterTypes::xp2x15min: return "xp2x15min";
    case BoosterTypes::xp2x30min: return "xp2x30min";
    case BoosterTypes::none: break;
  }
  return "none";
}

std::vector<BoosterData> BoostersManager::DefaultBoosters() {
  return {
      {.type = BoosterTypes::xp2x15min, .nameLocale = "2X XP", .icon = "icons/xp-boost.svg", .duration = 900},
      {.type = BoosterTypes::xp2x30min,
       .nameLocale = "2X XP",
       .icon = "icons/xp-boost.svg",
       .duration = 1800}};
}

void BoostersManager::Awake() {
  if (!inst) inst = engine::scene::Ref<BoostersManager>(this);
}

void BoostersManager::OnDestroy() {
  // A duplicate being destroyed leaves the slot to the instance that holds it.
  if (inst.Get() == this) inst.Reset();
}

// The pointer leads into `boosters`, so it is good only until that vector changes.
const BoosterData* BoostersManager::Find(BoosterTypes type) const {
  for (const auto& b : boosters)
    if (b.type == type) return &b;
  return nullptr;
}

BoosterData* BoostersManager::GetBoosterData(BoosterTypes type) {
  return const_cast<BoosterData*>(Find(type));
}

// A 900-second kind started 300 seconds ago gives 600, and one started 1000 seconds ago gives
// -100. No record, an unlisted kind or an unset start time gives -1.
double BoostersManager::Remaining(BoosterTypes type, DateTime now) const {
  const auto i = static_cast<size_t>(type);
  const BoosterData* data = Find(type);
  if (!record || !data || i >= record->boosters.size() || record->boosters[i] == DateTime::Min()) return -1;
  return data->duration - now.SecondsSince(record->boosters[i]);
}

bool BoostersManager::IsBoosterActive(std::initializer_list<BoosterTypes> types, DateTime now) const {
  for (const BoosterTypes t : types)
    if (Remaining(t, now) > 0) return true;
  return false;
}

bool BoostersManager::IsBoosterActive(std::initializer_list<BoosterTypes> types) const {
  return IsBoosterActive(types, Clock::Now());
}

void BoostersManager::ActivateBooster(BoosterTypes type) {
  const auto i = static_cast<size_t>(type);
  if (!record || i >= record->boosters.size()) return;
  // Overwrites the old start, so time doesn't add up: with 400 of 900 seconds left, it goes back
  // to 900.
  record->boosters[i] = Clock::Now();
  if (save) save();
}

void BoostersManager::BuyBoosterRV(BoosterTypes type, std::function<void()> onReceived) {
  if (!buyWithRV) return;
  const std::string rewardId = "booster_" + std::string(NameOf(type)) + "_rv";
  buyWithRV(
      [self = engine::scene::Ref<BoostersManager>(this), type, onReceived = std::move(onReceived)] {
        if (!self) return;
        self->ActivateBooster(type);
        if (onReceived) onReceived();
      },
      rewardId);
}

void BoostersManager::FixedUpdate(float) {
  const DateTime now = Clock::Now();
  const bool longRuns = Remaining(BoosterTypes::xp2x30min, now) > 0;
  for (auto& b : boosters) {
    // The shorter kind's labels and bars aren't updated while the longer one runs.
    if (b.type == BoosterTypes::xp2x15min && longRuns) continue;
    const double remaining = Remaining(b.type, now);
    if (remaining < 0) continue;
    for (auto& label : b.timers)
      if (label && label->object().ActiveInHierarchy()) label->text = leagues::FormatTime(remaining);
    for (auto& bar : b.timerBars)
      if (bar && bar->object().ActiveInHierarchy()) {
        bar->min = 0;
        bar->max = static_cast<float>(b.duration);
        bar->Set(static_cast<float>(remaining), false);
      }
  }
}

}  // namespace progression::boosters

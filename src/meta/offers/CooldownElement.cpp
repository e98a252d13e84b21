/*
 * Shows or hides the target from the time of use stored under the timer id, which Activate stamps
 * and later checks compare with the clock.
 */
#include "meta/offers/CooldownElement.h"

#include "core/save/SaveManager.h"

namespace meta::offers {

using core::save::SaveManager;

bool CooldownElement::Cooling() const {
  // With no stored use there is nothing to wait for.
  if (timerId.empty() || !SaveManager::Timers.Has(timerId)) return false;
  return !IsCooledDown(cooldownType, SaveManager::Timers.Get(timerId), engine::time::Clock::Now(),
                       customCooldownTime);
}

void CooldownElement::CheckCooldownState() {
  if (target) target->SetActive(!Cooling());
}

void CooldownElement::Activate() {
  if (timerId.empty()) return;
  SaveManager::Timers.Set(timerId, engine::time::Clock::Now());
  if (target) target->SetActive(false);
}

}  // namespace meta::offers

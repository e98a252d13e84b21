/*
 * Decides when the starter pack shows, which period it offers and what its purchase pays. Init
 * checks the session and timer, lets Show pick the period, then raises the saved state and stamps
 * the time. index_ remembers that period for this scene, because the raised state already points
 * at the next one. Purchase sets the state to 0, which ends all later offers.
 */
#include "meta/offers/StarterPack.h"

#include <algorithm>

#include "core/controller/Flags.h"
#include "engine/base/Log.h"

namespace meta::offers {

using engine::base::Log;
using engine::time::DateTime;

StarterPackConfig StarterPackConfig::FromFeatures() {
  const auto& f = core::controller::Flags();
  StarterPackConfig c;
  c.enabled = f.starterPackEnabled;
  c.bannerEnabled = f.starterBannerEnabled;
  c.bannerFirstSession = f.starterBannerFirstSession;
  c.buttonFirstSession = f.starterButtonFirstSession;
  c.offerButtonShowDelay = f.starterOfferButtonShowDelay;
  c.duration = f.starterDuration;
  c.stopShowAfterXPeriods = f.stopShowAfterXPeriods;
  c.reward1 = f.reward1;
  c.reward2 = f.reward2;
  c.promoString = f.promoString;
  return c;
}

// The record is held by pointer and changed in place, so it must outlive this object.
StarterPack::StarterPack(core::save::SaveGame& record, StarterPackConfig config)
    : record_(&record), config_(std::move(config)) {}

bool StarterPack::Offered() const { return record_->starterState != 0 && config_.enabled; }

bool StarterPack::ButtonAllowed() const {
  return Offered() && record_->session > 1 && record_->session >= config_.buttonFirstSession;
}

bool StarterPack::Init(DateTime now) {
  if (!Offered() || record_->session <= 1) return false;
  const auto& timers = record_->timerStorage;
  const auto last = timers.find(kTimerKey);
  bool show = false;
  if (last != timers.end()) {
    const double since = now.SecondsSince(last->second);
    Log::Info("StarterPack: state {}, session: {}, duration:{}, show {}", record_->starterState,
              record_->session, since, since > config_.duration);
    // With the default limit of 3, states 1, 2 and 3 each allow a showing, and state 4 stops them.
    // Later showings also wait until the previous one's duration has passed.
    show = since > config_.duration && record_->starterState <= config_.stopShowAfterXPeriods;
  } else {
    show = config_.bannerEnabled && record_->session >= config_.bannerFirstSession;
  }
  // Show must run before the state is raised, since the index is the state minus one. If it fails
  // on empty reward lists, neither state nor timer changes.
  if (!show || !Show()) return false;
  record_->starterState += 1;
  record_->timerStorage[kTimerKey] = now;
  return true;
}

bool StarterPack::Show() {
  if (!Offered()) return false;
  Log::Info("StarterPack SHOW. State: {}, session: {}", record_->starterState, record_->session);
  index_ = ShowIndex();
  return index_ >= 0;
}

int StarterPack::ShowIndex() const {
  // The shorter list sets the number of periods, and states beyond it repeat the last one.
  const int periods = static_cast<int>(std::min(config_.reward1.size(), config_.reward2.size()));
  return std::min(record_->starterState - 1, periods - 1);
}

StarterPeriod StarterPack::Period(int index) const {
  auto at = [index](const std::vector<int>& list) {
    if (list.empty()) return 0;
    // An index past the end takes the last entry: 5 in {10, 20, 30} gives 30. An empty list gives
    // 0.
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
  };
  return {index, at(config_.reward1), at(config_.reward2)};
}

std::string StarterPack::PromoKey(int index) const {
  const auto& promo = config_.promoString;
  if (index >= 0 && index < static_cast<int>(promo.size())) return promo[static_cast<size_t>(index)];
  if (!promo.empty()) return promo.front();
  return "starter.bestseller";
}

std::optional<double> StarterPack::Remaining(DateTime now) const {
  const auto last = record_->timerStorage.find(kTimerKey);
  if (last == record_->timerStorage.end()) return std::nullopt;
  // Goes negative once the showing has run out: 600 seconds into 3600 leaves 3000, and 4000
  // seconds in leaves -400.
  return config_.duration - now.SecondsSince(last->second);
}

bool StarterPack::CountdownRunning(DateTime now) const {
  const auto left = Remaining(now);
  return Offered() && left && *left > 0 && record_->starterState <= config_.stopShowAfterXPeriods;
}

std::optional<StarterPeriod> StarterPack::Purchase() {
  if (record_->starterState == 0) return std::nullopt;
  // Bought in a scene where it did not show: the period the state points at, within the lists.
  const int index = index_ >= 0 ? index_ : std::max(0, ShowIndex());
  const StarterPeriod period = Period(index);
  // The saved 0 makes a second call return nothing, so the caller must grant the returned period.
  record_->starterState = 0;
  return period;
}

}  // namespace meta::offers

/*
 * Decides from counts kept in the save record whether an ad point may show the web page, and how
 * often it does. IsEligible checks wins, games and elapsed time; MarkShown restarts the last two,
 * which IsEligible never does itself. PreferInterstitial splits the points by a carried fraction.
 */
#include "core/controller/WebPageLimits.h"

#include <cmath>

#include "core/controller/Flags.h"
#include "engine/base/Log.h"

namespace core::controller {

using engine::base::Log;

WebPageConfig WebPageConfig::FromFeatures() {
  const auto& f = Flags();
  return {f.LQEnabled,           f.LQUrl,      f.LQFirstShowLevel, f.LQMinGamesBetween,
          f.LQMinSecondsBetween, f.LQFrequency};
}

bool WebPageLimits::IsEligible(engine::time::DateTime now) {
  if (record_->gamesWin < config_.firstShowLevel) return false;
  const int games = record_->intStorage[kGamesKey];
  record_->intStorage[kGamesKey] = games + 1;
  // The count is read before this call's increment, so with a minimum of 3 the fifth call since a
  // reset, reading 4, is the first to pass.
  if (games <= config_.minGamesBetween) {
    Log::Info("LQ: Not enough games since last shown ({}/{})", games, config_.minGamesBetween);
    return false;
  }
  const auto last = record_->timerStorage.find(kLastShownKey);
  if (last == record_->timerStorage.end() || last->second == engine::time::DateTime::Min()) return true;
  const double seconds = now.SecondsSince(last->second);
  if (seconds < config_.minSecondsBetween) {
    Log::Info("LQ: Not enough time since last shown ({:.1f}/{} seconds)", seconds, config_.minSecondsBetween);
    return false;
  }
  return true;
}

void WebPageLimits::MarkShown(engine::time::DateTime now) {
  record_->timerStorage[kLastShownKey] = now;
  record_->intStorage[kGamesKey] = 0;
}

bool WebPageLimits::PreferInterstitial() {
  const float frequency = config_.frequency;
  if (frequency <= 0) return true;
  if (frequency >= 1) return false;
  // At 0.4 the stored value runs 40, 80, then the sum 1.2 picks the page and leaves 20.
  const float sum = frequency + static_cast<float>(record_->intStorage[kAccumulatorKey]) / 100.0f;
  const bool page = sum >= 1;
  const float rest = page ? sum - 1 : sum;
  record_->intStorage[kAccumulatorKey] = static_cast<int>(std::nearbyint(rest * 100.0f));  // halves to even
  Log::Info("LQ Frequency: {:.2f}, Accumulator: {:.2f}, Show LQ: {}", frequency, rest, page);
  return !page;
}

}  // namespace core::controller

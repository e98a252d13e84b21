/*
 * Keeps launch, game and ad counts in the preference store, or in members when there is none; Read
 * and Bump make that choice for the counts.
 */
#include "platform/sdk/AnalyticsFacts.h"

#include "platform/prefs/Preferences.h"

namespace platform::sdk {

std::optional<engine::time::DateTime> AnalyticsFacts::FirstAppLaunchDate() const {
  if (!store_) return firstLaunch_;
  return engine::time::DateTime::ParseIso(store_->GetText(kFirstLaunch));
}

void AnalyticsFacts::RecordLaunch() {
  if (!FirstAppLaunchDate()) {
    firstLaunch_ = engine::time::Clock::UtcNow();
    if (store_) store_->SetString(kFirstLaunch, firstLaunch_->ToIso());
  }
  Bump(kLaunches);
}

int AnalyticsFacts::Read(const char* key) const {
  if (store_) return store_->GetInt(key);
  // Compares pointers, not text, so callers must pass this class's own key constants; other keys
  // fall through to the rewarded count.
  if (key == kLaunches) return launches_;
  if (key == kGames) return games_;
  if (key == kInterstitials) return interstitials_;
  return rewarded_;
}

void AnalyticsFacts::Bump(const char* key) {
  if (store_) {
    store_->SetInt(key, store_->GetInt(key) + 1);
    store_->Flush();  // a lost count is harmless
    return;
  }
  // Falls through in the same way as Read, so the two must stay in step.
  int& count = key == kLaunches        ? launches_
               : key == kGames         ? games_
               : key == kInterstitials ? interstitials_
                                       : rewarded_;
  ++count;
}

}  // namespace platform::sdk

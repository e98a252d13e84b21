/*
 * Decides from plain facts, flags and stored values, with no scene involved. The dismissal count,
 * link time and revenue mark live in preferences and are flushed on each change, while the claimed
 * mark lives in the save record, which the caller saves.
 */
#include "meta/offerwall/AlmediaOffer.h"

#include <cmath>

#include "core/save/SaveGame.h"
#include "platform/links/DeepLinks.h"
#include "platform/links/Url.h"
#include "platform/prefs/Preferences.h"

namespace meta::offerwall {

bool AlmediaOffer::ShouldShowButton(const AlmediaFacts& f) const {
  return flags_.enabled && !f.claimed && !f.awaiting && f.consent && f.gamesWin >= flags_.buttonShowMinLevel;
}

// Does not look at the enabled switch; TryShowWindow tests that first.
bool AlmediaOffer::ShouldShowWindow(const AlmediaFacts& f) const {
  if (!f.consent || Dismissals() >= def_.maxWindowDismissals) return false;
  if (f.gamesPlayed < flags_.windowShowMinLevel || f.claimed || f.awaiting) return false;
  // An interval of zero or less means every game and also keeps the modulo from dividing by zero.
  // With a minimum of 5 and an interval of 3, the window is due at 5, 8 and 11 games.
  if (flags_.windowShowEveryXGames <= 0) return true;
  return (f.gamesPlayed - flags_.windowShowMinLevel) % flags_.windowShowEveryXGames == 0;
}

int AlmediaOffer::Dismissals() const { return store_.GetInt(kDismissCountKey, 0); }

void AlmediaOffer::CountDismissal() {
  store_.SetInt(kDismissCountKey, Dismissals() + 1);
  store_.Flush();
}

void AlmediaOffer::RememberLinkOpened(double now) {
  store_.SetNumber(kLinkOpenedKey, now);
  store_.Flush();
}

void AlmediaOffer::ForgetLinkOpened() {
  store_.DeleteKey(kLinkOpenedKey);
  store_.Flush();
}

bool AlmediaOffer::LinkOpenedBefore() const { return store_.HasKey(kLinkOpenedKey); }

bool AlmediaOffer::AcceptsReturn(std::string_view url, bool claimed, double now) const {
  const auto opened = store_.GetNumber(kLinkOpenedKey);
  // A time ahead of now is a clock set back since: still within the window's length from it.
  if (!flags_.enabled || claimed || !opened || std::abs(now - *opened) > kReturnWindowSeconds) return false;
  const auto parsed = platform::links::ParseUrl(url);
  if (!parsed || parsed->scheme != platform::links::kScheme ||
      platform::links::HostOf(*parsed) != kReturnHost)
    return false;
  // The value must be exactly "true": "reward=1" is refused.
  const auto is = [&](const char* key) {
    auto it = parsed->query.find(key);
    return it != parsed->query.end() && it->second == "true";
  };
  return is("fc-link") || is("reward");
}

bool AlmediaOffer::TakeRevenueReport() {
  // The mark is stored before the caller sends its report, so a second call gets false.
  if (store_.GetInt(kRevenueReportedKey, 0) == 1) return false;
  store_.SetInt(kRevenueReportedKey, 1);
  store_.Flush();
  return true;
}

bool AlmediaOffer::IsClaimed(const core::save::SaveGame& record) {
  // Uses find, so reading an absent flag does not add it to the record.
  auto it = record.flags.find(kClaimedFlag);
  return it != record.flags.end() && it->second;
}

void AlmediaOffer::MarkClaimed(core::save::SaveGame& record) { record.flags[kClaimedFlag] = true; }

}  // namespace meta::offerwall

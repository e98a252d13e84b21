/*
 * Decides whether the promotion may run, and checks that a reward claim really came back from the
 * right browser. Progress lives in the preference store: display count and date, install click,
 * claim and owed reward. A claim spans two calls: ClaimReward opens a page carrying a fresh id,
 * and OnDeepLinkActivated compares the returning link with that id and answers the stored
 * callback. The clock, the browser check and link opening come in through the device, so the rules
 * here do not call the platform for them directly.
 */
#include "meta/browserpromo/GoogleChromePromotionManager.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "platform/links/Url.h"
#include "platform/prefs/Preferences.h"

namespace meta::browserpromo {

namespace {
constexpr int64_t kDay = 24 * 3600;  // seconds
}

// Without a "links" section both addresses stay empty, and an empty address means the matching
// page is not opened.
PromotionAddresses PromotionAddresses::FromSettings() {
  using engine::assets::Reader;
  PromotionAddresses a;
  const auto settings = engine::assets::Assets::ReadJson("settings.json");
  if (!settings.Find("links")) return a;
  const Reader links = Reader("settings.json", settings).Child("links");
  a.claimPage = links.String("promotionClaimPage", "");
  a.browserSettings = links.String("browserSettings", "");
  return a;
}

GoogleChromePromotionManager::GoogleChromePromotionManager(platform::prefs::Preferences& store,
                                                           GoogleChromePromotionConfig config,
                                                           PromotionDevice device,
                                                           PromotionAddresses addresses)
    : store_(store),
      config_(std::move(config)),
      device_(std::move(device)),
      addresses_(std::move(addresses)) {
  // Read once here; IsActive compares this copy with the maximum, and CacheDisplay is what writes
  // it back.
  displayCount_ = GetDisplayCount();
}

int GoogleChromePromotionManager::GetDisplayCount() const {
  return store_.GetInt(PLAYER_PREF_DISPLAY_COUNT, 0);
}

std::optional<int64_t> GoogleChromePromotionManager::GetLastDisplayDate() const {
  const auto at = store_.GetNumber(PLAYER_PREF_LAST_DISPLAY_DATE);
  // A negative stored time counts as never displayed, which lets IsActive pass its interval check.
  if (!at || *at < 0) return std::nullopt;
  return static_cast<int64_t>(*at);
}

bool GoogleChromePromotionManager::IsLevelRequirementMet(int wins, int minLevel) {
  if (minLevel <= 0) {
    engine::base::Log::Info("Chrome Promo: No level requirement, allowing promo");
    return true;
  }
  const bool met = wins >= minLevel;
  engine::base::Log::Info("Chrome Promo: Level check - Current: {}, Required: {}, Met: {}", wins, minLevel,
                          met);
  return met;
}

bool GoogleChromePromotionManager::IsActive(int wins, int minLevel) const {
  if (!config_.enabled || IsClaimed() || !IsLevelRequirementMet(wins, minLevel)) return false;
  // A player who already followed the install link skips the checks below. Having the browser is
  // then expected, and the display limit or interval must not block the claim that is still open.
  if (GetClickedOnInstall()) return true;
  if (device_.browserInstalled() || displayCount_ >= config_.maximumDisplay) return false;
  const auto last = GetLastDisplayDate();
  // Whole days, rounded down: with a frequency of 2, 47 hours is 169200 / 86400 = 1 and too early,
  // while 48 hours gives 2 and passes.
  return !last || (device_.now() - *last) / kDay >= config_.displayFrequency;
}

void GoogleChromePromotionManager::DownloadGoogleChrome() {
  device_.open(config_.downloadLink);
  // Remembered across runs, so that IsActive still lets the player claim after the browser is
  // installed.
  store_.SetInt(PLAYER_PREF_CLICKED_ON_INSTALL, 1);
  store_.Flush();
}

bool GoogleChromePromotionManager::GetClickedOnInstall() const {
  return store_.GetInt(PLAYER_PREF_CLICKED_ON_INSTALL, 0) == 1;
}

void GoogleChromePromotionManager::CacheDisplay() {
  store_.SetInt(PLAYER_PREF_DISPLAY_COUNT, displayCount_);
  store_.SetNumber(PLAYER_PREF_LAST_DISPLAY_DATE, static_cast<double>(device_.now()));
  store_.Flush();
}

std::string GoogleChromePromotionManager::GetUrlScheme() {
  const std::string id = kAppIdentifier;
  // Takes what follows the last dot, so "com.example.game" would give "game". With no dot, npos +
  // 1 wraps to 0 and the whole identifier is used.
  return id.substr(id.rfind('.') + 1);
}

void GoogleChromePromotionManager::ClaimReward(std::function<void(bool)> callback) {
  // One claim is pending at a time: a second call replaces both callback and id, so a link from
  // the first page no longer matches.
  claimRewardCallback_ = std::move(callback);
  guid_ = device_.newGuid();
  if (addresses_.claimPage.empty()) return;
  // Both values are percent-encoded so that a reserved character in them cannot break up the
  // query.
  const std::string page = addresses_.claimPage + kClaimPath +
                           "?GUID=" + platform::links::PercentEncode(guid_) +
                           "&urlScheme=" + platform::links::PercentEncode(GetUrlScheme());
  (device_.openPrivately ? device_.openPrivately : device_.open)(page);
}

void GoogleChromePromotionManager::OpenBrowserSettings() {
  if (!addresses_.browserSettings.empty()) device_.open(addresses_.browserSettings);
}

bool GoogleChromePromotionManager::IsGoogleChrome(const std::string& userAgent) {
  return userAgent.find(CHROME_IOS_USER_AGENT) != std::string::npos;
}

void GoogleChromePromotionManager::OnDeepLinkActivated(const std::string& url) {
  // With no claim pending, a deep link is not a reply to this class and is left alone.
  if (guid_.empty()) return;
  // Takes the id out before any check, so it serves for one link, granted or refused; the same
  // link arriving twice is ignored the second time.
  const std::string pending = std::exchange(guid_, {});
  const auto parsed = platform::links::ParseUrl(url);
  bool granted = false;
  // A grant needs all of it: our scheme, the expected host, the pending id unchanged, and a user
  // agent that contains the browser's marker.
  if (parsed && parsed->scheme == GetUrlScheme() && platform::links::HostOf(*parsed) == kReturnHost) {
    const auto g = parsed->query.find(GUID);
    const auto u = parsed->query.find(USER_AGENT);
    granted = g != parsed->query.end() && g->second == pending && u != parsed->query.end() &&
              IsGoogleChrome(u->second);
  }
  // The claim is written before the callback runs, so it is already on record when the reward is
  // shown.
  if (granted) {
    store_.SetInt(PLAYER_PREF_CLAIMED, 1);
    store_.Flush();
  }
  if (claimRewardCallback_) claimRewardCallback_(granted);
}

bool GoogleChromePromotionManager::IsClaimed() const { return store_.GetInt(PLAYER_PREF_CLAIMED, 0) == 1; }

bool GoogleChromePromotionManager::RewardOwed() const {
  return store_.GetInt(PLAYER_PREF_REWARD_OWED, 0) == 1;
}

// Flushed at once because the debt has to outlive the app: it is set when a claim is granted and
// may be paid only in a later run.
void GoogleChromePromotionManager::SetRewardOwed(bool owed) {
  store_.SetInt(PLAYER_PREF_REWARD_OWED, owed ? 1 : 0);
  store_.Flush();
}

}  // namespace meta::browserpromo

#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/config/RemoteConfigs.h"

namespace platform::prefs {
class Preferences;
}

namespace meta::browserpromo {

using core::config::GoogleChromePromotionConfig;

// What the promotion needs of the device, so that the rule runs without one.
struct PromotionDevice {
  std::function<bool()> browserInstalled;
  std::function<int64_t()> now;                  // Unix seconds, UTC
  std::function<void(const std::string&)> open;  // opens an address in the browser
  // Opens an address that carries the claim's GUID without showing it to other processes; unset: open.
  std::function<void(const std::string&)> openPrivately;
  std::function<std::string()> newGuid;  // from a secure random source: a forger must not guess it
};

// Where the claim page and the browser's settings link live (assets/settings.json, "browserPromotion").
struct PromotionAddresses {
  std::string claimPage;        // "https://host"; the page is "/GoogleChromePromotion/index.html"
  std::string browserSettings;  // opens the browser's default-browser settings

  // From the settings file; a missing entry is an empty address, which opens nothing.
  static PromotionAddresses FromSettings();
};

// The browser promotion's cadence, download, claim and return link, over the preference store.
// A claim pays once: it needs the GUID of the claim this run started, which a return link uses up,
// and a granted claim is stored so that no later start offers it again.
class GoogleChromePromotionManager {
 public:
  static constexpr const char* PLAYER_PREF_DISPLAY_COUNT =
      "Orvane.Pellix.Ads.GoogleChromePromotion.DisplayCount";
  static constexpr const char* PLAYER_PREF_LAST_DISPLAY_DATE =
      "Orvane.Pellix.Ads.GoogleChromePromotion.LastDisplayDate";
  static constexpr const char* PLAYER_PREF_CLICKED_ON_INSTALL =
      "Orvane.Pellix.Ads.GoogleChromePromotion.ClickedOnInstall";
  static constexpr const char* PLAYER_PREF_CLAIMED = "Orvane.Pellix.Ads.GoogleChromePromotion.Claimed";
  // The coin reward of a granted claim that is not paid yet (quit before the reward screen closed).
  static constexpr const char* PLAYER_PREF_REWARD_OWED = "Orvane.Pellix.Ads.GoogleChromePromotion.RewardOwed";
  static constexpr const char* GUID = "GUID";
  static constexpr const char* USER_AGENT = "userAgent";
  static constexpr const char* CHROME_IOS_USER_AGENT = "CriOS";
  static constexpr const char* kClaimPath = "/GoogleChromePromotion/index.html";
  static constexpr const char* kAppIdentifier = "app.inkcart";
  // The claim page answers "<scheme>://promotion?GUID=...&userAgent=...".
  static constexpr const char* kReturnHost = "promotion";

  GoogleChromePromotionManager(platform::prefs::Preferences& store, GoogleChromePromotionConfig config,
                               PromotionDevice device, PromotionAddresses addresses = {});

  int GetDisplayCount() const;
  std::optional<int64_t> GetLastDisplayDate() const;
  // `wins` and `minLevel`: the save record's win count and the flag chromopromoMinLevel.
  bool IsActive(int wins, int minLevel) const;
  static bool IsLevelRequirementMet(int wins, int minLevel);
  void IncrementDisplayCount() { ++displayCount_; }
  int displayCount() const { return displayCount_; }

  void DownloadGoogleChrome();
  bool GetClickedOnInstall() const;
  void CacheDisplay();

  // Opens the claim page with a new GUID; the result comes back through OnDeepLinkActivated.
  void ClaimReward(std::function<void(bool)> callback);
  static std::string GetUrlScheme();
  void OpenBrowserSettings();
  bool HasPendingClaim() const { return !guid_.empty(); }

  // A link while a claim is pending: true for our scheme and the return host, the pending GUID and a
  // user agent with "CriOS"; any link uses the GUID up. Nothing happens without a pending claim. The
  // user agent is the page's own report: only the GUID, which only that page was given, vouches for it.
  void OnDeepLinkActivated(const std::string& url);
  static bool IsGoogleChrome(const std::string& userAgent);

  bool IsClaimed() const;
  bool RewardOwed() const;
  void SetRewardOwed(bool owed);
  const GoogleChromePromotionConfig& config() const { return config_; }

 private:
  platform::prefs::Preferences& store_;
  GoogleChromePromotionConfig config_;
  PromotionDevice device_;
  PromotionAddresses addresses_;
  std::string guid_;
  int displayCount_ = 0;
  std::function<void(bool)> claimRewardCallback_;
};

}  // namespace meta::browserpromo

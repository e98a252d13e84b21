#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/PromotedBrowser.h"

namespace core::services {

// One language's texts of the browser promotion.
struct GoogleChromePromotionLocalisation {
  std::string language;  // the language's English name, "English"
  std::string title1, title2, install, title3, downloadChrome, claimReward, setChromeDefaultBrowser,
      chromeNotDefaultBrowser, congratulations, close;

  template <class V>
  void Describe(V& v) {
    v("language", language);
    v("title1", title1);
    v("title2", title2);
    v("install", install);
    v("title3", title3);
    v("downloadChrome", downloadChrome);
    v("claimReward", claimReward);
    v("setChromeDefaultBrowser", setChromeDefaultBrowser);
    v("chromeNotDefaultBrowser", chromeNotDefaultBrowser);
    v("congratulations", congratulations);
    v("close", close);
  }

  // The entry of that language, else the English one, else none. Without a list, the remote
  // configuration's "promotionTexts" list is used.
  static std::optional<GoogleChromePromotionLocalisation> Get(
      std::string_view language,
      const std::vector<GoogleChromePromotionLocalisation>* localisations = nullptr);
  static std::vector<GoogleChromePromotionLocalisation> FromRemoteConfig();
  // The English name that the entries go by for a game language code ("de" is "German"); "English"
  // for a code it does not know.
  static std::string LanguageName(std::string_view code);
};

// Whether the promoted browser is installed: the desktop cannot tell and answers no, unless a virtual
// device says otherwise.
struct GoogleChromeChecker {
  static bool IsGoogleChromeInstalled() { return platform::device::PromotedBrowser::Installed(); }
};

}  // namespace core::services

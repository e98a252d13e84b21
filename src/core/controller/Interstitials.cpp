/*
 * Decides what an ad point shows, the web page, an interstitial or nothing, and gives control back
 * through the caller's callback. With the page feature on and a record loaded, the page's
 * frequency limits gate the whole ad point, so the interstitial is skipped too when they are not
 * met. While the page is open the callback waits in currentLQCallback_ for OnLQWebViewClosed;
 * otherwise it goes to the ad service or runs at once with true.
 */
#include <utility>

#include "core/config/RemoteConfigsLoader.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/controller/WebPageLimits.h"
#include "core/services/OrvanePellix.h"
#include "engine/base/Log.h"

namespace core::controller {

using engine::base::Log;
using services::OrvanePellix;

void GameController::ShowInterstitialOrLQ(std::function<void(bool)> onComplete, bool ignoreAdBlocker,
                                          const std::string& analyticsType) {
  Log::Info("About to show interstitial: {}", analyticsType);
  if (Flags().LQEnabled && loadedData_) {
    if (!IsLQEligible()) {
      Log::Info("LQ WebView frequency limits not met, executing callback directly: {}", analyticsType);
      if (onComplete) onComplete(true);
      return;
    }
    // Marked before the choice below, so the ad point counts against the limits whether the page
    // opens, fails to open or gives way to an interstitial.
    WebPageLimits(*loadedData_, WebPageConfig::FromFeatures()).MarkShown(engine::time::Clock::Now());
    if (!PreferInterstitialOverLQ()) {
      // Stored before Open, so a close reported while Open is still running already finds it.
      currentLQCallback_ = std::move(onComplete);
      if (hooks.webPage->Open()) {
        Log::Info("Showing LQ WebView instead of interstitial: {}", analyticsType);
        return;
      }
      // No page to show: the interstitial stands in, and the callback is no longer the page's.
      Log::Warning("LQ WebView unavailable, showing the interstitial instead: {}", analyticsType);
      onComplete = std::exchange(currentLQCallback_, {});
    }
  }
  ShowInterstitialOrCallback(onComplete, ignoreAdBlocker, analyticsType);
}

void GameController::ShowInterstitialOrCallback(const std::function<void(bool)>& onComplete,
                                                bool ignoreAdBlocker, const std::string& analyticsType) {
  const int after = config::RemoteConfigsLoader::Get<config::VESKConfig>().ShowInterAfterXWins;
  // With `after` at 3, a player with 2 wins goes straight to the callback and one with 3 can get
  // the ad.
  if (OrvanePellix::IsInterstitialAvailable(false) && loadedData_ && loadedData_->gamesWin >= after) {
    OrvanePellix::ShowInterstitial(onComplete, ignoreAdBlocker, analyticsType);
    return;
  }
  if (onComplete) onComplete(true);
}

bool GameController::IsLQEligible() {
  if (!loadedData_) return false;
  return WebPageLimits(*loadedData_, WebPageConfig::FromFeatures()).IsEligible(engine::time::Clock::Now());
}

bool GameController::PreferInterstitialOverLQ() {
  if (!loadedData_) return true;
  return WebPageLimits(*loadedData_, WebPageConfig::FromFeatures()).PreferInterstitial();
}

void GameController::OnLQWebViewClosed() {
  auto callback = std::exchange(currentLQCallback_, {});  // taken first: a second close finds none
  if (!callback) return;
  Log::Info("LQ WebView closed, executing callback");
  callback(true);
}

}  // namespace core::controller

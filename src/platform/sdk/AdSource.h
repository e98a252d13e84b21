#pragma once
#include <optional>
#include <string>

#include "platform/sdk/AdPresenter.h"

namespace platform::sdk {

// What an ad source tells about one ad.
struct AdSourceInfo {
  std::string network;
  std::string creativeId;
  std::optional<double> revenue;  // of an impression, or the price of a loaded ad
};

// Where an ad unit's events from its source go. Every call comes on the main thread except
// OnSourceImpression, which may come on the source's own thread.
class AdSourceListener {
 public:
  virtual ~AdSourceListener() = default;
  virtual void OnSourceLoaded(const AdSourceInfo& info) = 0;
  virtual void OnSourceLoadFailed(int code, const std::string& message) = 0;
  virtual void OnSourceDisplayed() = 0;
  virtual void OnSourceClicked() = 0;
  virtual void OnSourceImpression(const AdSourceInfo& info) = 0;
  virtual void OnSourceHidden(bool rewardUser) = 0;
};

// An outside ad network that serves the full-screen formats in place of the SDK's own test ads. It
// draws its own ads; the SDK only asks it to load and show. Main thread.
class AdSource {
 public:
  virtual ~AdSource() = default;
  // The units of the interstitial and rewarded formats register here when the source is installed.
  virtual void SetListener(AdFormat format, AdSourceListener* listener) = 0;
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) = 0;
  virtual void Show(AdFormat format) = 0;
};

// An ad network that the SDK starts with its ad sources: once a run, on the main thread, after the SDK
// has initialised and the player has made the privacy choice.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Start(bool adsConsent) = 0;
  // Null: the SDK's own test ads serve, and the network only hears the analytics (mediation).
  virtual AdSource* Source() = 0;
};

}  // namespace platform::sdk

#pragma once
#include <memory>

#include "arbo/ArboAdSource.h"
#include "arbo/ArboSdk.h"
#include "arbo/ArboSettings.h"
#include "arbo/ArboWatches.h"
#include "platform/sdk/AdSource.h"

namespace platform::sdk {
class Sdk;
}

namespace arbo {

// The SDK's ad-network initializer: makes the ad network's process-wide instance, and when the SDK
// starts its ad sources starts the network, standalone (it then serves the full-screen ads) or
// mediated, with the player's consent.
class ArboAdNetwork : public platform::sdk::AdNetwork {
 public:
  // bridge: null makes the Android bridge on the settings' names.
  ArboAdNetwork(platform::sdk::Sdk& sdk, ArboSettings settings, std::unique_ptr<IArboSdk> bridge = nullptr);
  ~ArboAdNetwork() override;

  void Start(bool adsConsent) override;
  platform::sdk::AdSource* Source() override { return settings_.standalone ? &source_ : nullptr; }

  // The remote item "ContextSDKConfiguration" over the packaged defaults.
  ArboContextSDKConfiguration ContextConfiguration() const;
  ArboSdk& Sdk() { return arbo_; }

 private:
  platform::sdk::Sdk& sdk_;
  ArboSettings settings_;
  ArboSdk arbo_;
  ArboAdSource source_;
  ArboWatches watches_;
};

}  // namespace arbo

#pragma once
#include <array>
#include <atomic>
#include <vector>

#include "platform/sdk/AdSource.h"
#include "platform/sdk/SharedEvent.h"

namespace arbo {

class ArboSdk;

// The ad network as the SDK's source of interstitials and rewarded videos (standalone mode): the SDK's
// units ask through it, and the network's events come back to them.
class ArboAdSource : public platform::sdk::AdSource {
 public:
  explicit ArboAdSource(ArboSdk& sdk);

  void SetListener(platform::sdk::AdFormat format, platform::sdk::AdSourceListener* listener) override;
  void Load(platform::sdk::AdFormat format) override;
  bool IsReady(platform::sdk::AdFormat format) override;
  void Show(platform::sdk::AdFormat format) override;

 private:
  platform::sdk::AdSourceListener* Listener(platform::sdk::AdFormat format) const;
  void Subscribe();

  ArboSdk& sdk_;
  // Read on the plug-in's thread for impressions.
  std::array<std::atomic<platform::sdk::AdSourceListener*>, 2> listeners_{};
  std::vector<platform::sdk::SharedSubscription> subscriptions_;
};

}  // namespace arbo

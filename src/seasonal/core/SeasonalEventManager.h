#pragma once
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "seasonal/core/SeasonalEventService.h"

namespace seasonal::core {

// The package's persistent component: owns the one event service of the run, publishes it, refreshes it
// every 30 s of real time and when the app comes back, and keeps a store-purchase notice that arrives
// before the service exists.
class SeasonalEventManager : public engine::scene::Comp<SeasonalEventManager> {
 public:
  static constexpr float RefreshIntervalSeconds = 30;

  SeasonalEventManager() = default;
  SeasonalEventManager(const SeasonalEventManager&) = delete;  // one per run, never copied

  // Creates the manager on a persistent object when there is none and, once, its service: constructed
  // with the bundle (a missing required adapter throws before anything is kept), given a waiting
  // purchase notice, initialised, with the launcher-icon controller beside it. A second call changes
  // nothing.
  static SeasonalEventManager& Bootstrap(SeasonalEventServices services);
  static SeasonalEventManager* Instance() { return instance_; }
  static SeasonalEventService* Service();
  static ICurrencyIconProvider* CurrencyIcons() { return currencyIcons_.get(); }
  // Called by the game's store side after every completed purchase.
  static void NotifyIapPurchased();

  void Update(float dt) override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  static SeasonalEventManager* instance_;
  static std::shared_ptr<ICurrencyIconProvider> currencyIcons_;
  static std::optional<engine::time::DateTime> pendingIapPurchaseUtc_;
  std::unique_ptr<SeasonalEventService> service_;
  float refreshTimer_ = 0;
};

}  // namespace seasonal::core

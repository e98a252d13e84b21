/*
 * Creates the service once and drives it: Bootstrap builds and initialises it, after which the
 * frame timer, regained focus and the end of a pause each call Refresh. The static members let the
 * game reach the service, or leave a purchase time before Bootstrap has run.
 */
#include "seasonal/core/SeasonalEventManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "seasonal/core/SeasonalIconController.h"

namespace seasonal::core {

SeasonalEventManager* SeasonalEventManager::instance_ = nullptr;
std::shared_ptr<ICurrencyIconProvider> SeasonalEventManager::currencyIcons_;
std::optional<engine::time::DateTime> SeasonalEventManager::pendingIapPurchaseUtc_;

SeasonalEventManager& SeasonalEventManager::Bootstrap(SeasonalEventServices services) {
  if (!instance_) {
    auto& o = engine::scene::Engine::Get().Persistent().Create("SeasonalEventManager");
    instance_ = &o.Add<SeasonalEventManager>();
  }
  SeasonalEventManager& m = *instance_;
  // A manager left without a service by a throwing constructor gets one on the next call.
  if (m.service_) return m;
  auto icons = services.CurrencyIcons;
  auto service = std::make_unique<SeasonalEventService>(std::move(services));
  currencyIcons_ = std::move(icons);
  m.service_ = std::move(service);
  if (pendingIapPurchaseUtc_)
    m.service_->RecordIapPurchase(*std::exchange(pendingIapPurchaseUtc_, std::nullopt));
  m.service_->Initialise();
  if (!m.object().Get<SeasonalIconController>()) m.object().Add<SeasonalIconController>();
  return m;
}

SeasonalEventService* SeasonalEventManager::Service() {
  return instance_ && !instance_->IsDestroyed() ? instance_->service_.get() : nullptr;
}

void SeasonalEventManager::NotifyIapPurchased() {
  if (auto* s = Service()) return s->NotifyIapPurchased();
  // Holds one time only: a later purchase before startup replaces the earlier one.
  pendingIapPurchaseUtc_ = engine::time::Clock::UtcNow();
}

void SeasonalEventManager::Update(float) {
  if (!service_) return;
  // Unscaled time keeps the interval real when the game is slowed or stopped by its time scale.
  refreshTimer_ += engine::time::Frame().unscaledDeltaTime;
  if (refreshTimer_ < RefreshIntervalSeconds) return;
  refreshTimer_ = 0;
  service_->Refresh();
}

void SeasonalEventManager::OnFocus(bool focused) {
  if (focused && service_) service_->Refresh();
}

void SeasonalEventManager::OnPause(bool paused) {
  if (!paused && service_) service_->Refresh();
}

void SeasonalEventManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace seasonal::core

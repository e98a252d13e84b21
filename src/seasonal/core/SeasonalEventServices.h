#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "seasonal/core/SeasonalAnalytics.h"
#include "seasonal/core/SeasonalEventConfiguration.h"
#include "seasonal/core/SeasonalEventSaveData.h"

namespace engine::scene {
class Object;
}

// The package never names the game: it reaches it through these interfaces, which the game implements
// and hands over in one SeasonalEventServices bundle. Main thread only.
namespace seasonal::core {

class IRemoteConfigProvider {
 public:
  virtual ~IRemoteConfigProvider() = default;
  // The configuration made from the game's remote values, asked afresh each time; none: the defaults.
  virtual std::optional<SeasonalEventConfiguration> GetConfiguration() = 0;
};

class ISaveService {
 public:
  virtual ~ISaveService() = default;
  // The stored record, or a new one when none is stored or it cannot be read.
  virtual std::optional<SeasonalEventSaveData> LoadOrCreate() = 0;
  virtual void Save(const SeasonalEventSaveData& data) = 0;  // the whole record, durably
  virtual void Delete() = 0;
};

class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  // Safe to read every frame; they advance with real time.
  virtual engine::time::DateTime UtcNow() = 0;
  virtual engine::time::DateTime LocalNow() = 0;
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void TrackEvent(const std::string& eventName, const Params& parameters) = 0;
};

class ICurrencyService {
 public:
  virtual ~ICurrencyService() = default;
  // source: "seasonal_daily_reward" or "seasonal_grand_prize".
  virtual void Grant(const std::string& currencyId, int amount, const std::string& source) = 0;
};

class ICurrencyIconProvider {
 public:
  virtual ~ICurrencyIconProvider() = default;
  virtual std::string GetIcon(const std::string& currencyId) = 0;  // a picture path, empty: none
};

class IIapService {
 public:
  virtual ~IIapService() = default;
  virtual bool HasProduct(const std::string& productId) = 0;  // false while the catalogue is not loaded
  virtual std::string GetLocalisedPrice(const std::string& productId) = 0;  // empty when unknown
  // onComplete(true) once the product is delivered, (false) on failure or cancel; exactly once.
  virtual void Purchase(const std::string& productId, const std::string& placement,
                        std::function<void(bool)> onComplete) = 0;
};

class IRewardedAdService {
 public:
  virtual ~IRewardedAdService() = default;
  // onComplete(true) only when watched to the end; exactly once.
  virtual void Show(const std::string& placement, std::function<void(bool)> onComplete) = 0;
};

// A pop-up template: the packaged path it is known by, and the builder of its object tree.
struct PopupTemplate {
  std::string path;
  std::function<void(engine::scene::Object& root)> build;
};

class IPopupPresenter {
 public:
  virtual ~IPopupPresenter() = default;
  virtual bool IsAnyPopupOpen() = 0;
  // A new instance of the template, shown on top; empty when it could not be placed. The instance's
  // parent may be rebuilt at any time, so callers hold it only weakly.
  virtual engine::scene::Ref<engine::scene::Object> ShowPopup(const PopupTemplate& popupTemplate) = 0;
  virtual void HidePopup(engine::scene::Ref<engine::scene::Object> popupInstance) = 0;
};

// Optional sides of a presenter.
class IHomeScreenPresenter {
 public:
  virtual ~IHomeScreenPresenter() = default;
  virtual bool IsHomeScreenVisible() = 0;
};
class IPopupBlockReason {
 public:
  virtual ~IPopupBlockReason() = default;
  virtual std::string OpenPopupName() = 0;
};

// The adapters, owned by the bundle for the whole run; the three first are required.
struct SeasonalEventServices {
  std::shared_ptr<IRemoteConfigProvider> RemoteConfig;
  std::shared_ptr<ISaveService> Save;
  std::shared_ptr<ITimeProvider> Time;
  std::shared_ptr<IAnalyticsService> Analytics;
  std::shared_ptr<ICurrencyService> Currency;
  std::shared_ptr<ICurrencyIconProvider> CurrencyIcons;
  std::shared_ptr<IIapService> Iap;
  std::shared_ptr<IRewardedAdService> RewardedAds;
  std::shared_ptr<IPopupPresenter> Popups;

  // Throws std::logic_error naming the first required adapter that is missing.
  void ValidateCore() const;
};

}  // namespace seasonal::core

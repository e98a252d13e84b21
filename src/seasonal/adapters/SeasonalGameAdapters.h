#pragma once
// The game's side of the seasonal package's adapter bundle: one small class per interface.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "seasonal/core/SeasonalEventServices.h"

namespace engine::scene {
class Object;
}

namespace seasonal::adapters {

// The package's configuration from the game's remote item, read afresh at every call.
class RemoteConfigProvider : public core::IRemoteConfigProvider {
 public:
  std::optional<core::SeasonalEventConfiguration> GetConfiguration() override;
};

// The package's record as JSON text under its own preference key, flushed after every write.
class SeasonalSaveService : public core::ISaveService {
 public:
  static constexpr const char* Key = "SeasonalEvent_data";
  // Bad records, set aside: the first under this key, later ones under "<key>.2" up to kUnreadableSlots.
  static constexpr const char* UnreadableKey = "SeasonalEvent_data_unreadable";
  static constexpr int kUnreadableSlots = 10;
  std::optional<core::SeasonalEventSaveData> LoadOrCreate() override;
  void Save(const core::SeasonalEventSaveData& data) override;
  void Delete() override;

 private:
  static void KeepUnreadable(const std::string& text);
};

// Forwards to the SDK's analytics with the player's country and the open pop-up's place.
class AnalyticsService : public core::IAnalyticsService {
 public:
  AnalyticsService(std::function<std::string()> geoVariant, std::function<int()> popupIndex)
      : geoVariant_(std::move(geoVariant)), popupIndex_(std::move(popupIndex)) {}
  void TrackEvent(const std::string& eventName, const core::Params& parameters) override;

 private:
  std::function<std::string()> geoVariant_;
  std::function<int()> popupIndex_;
};

struct GeoVariant {
  // The device region's two-letter code in upper case; empty when it cannot be read.
  static std::string Resolve();
};

// Pays the package's rewards into the game. A grant that arrives while no game controller has its
// record loaded (the package may start during the preloader) waits for one instead of being lost.
class CurrencyService : public core::ICurrencyService, public core::ICurrencyIconProvider {
 public:
  static constexpr const char* Coins = "coins";
  static constexpr const char* Gems = "gems";
  static constexpr const char* Skipits = "skipits";
  static constexpr const char* Placement = "SeasonalEvent";

  void Grant(const std::string& currencyId, int amount, const std::string& source) override;
  std::string GetIcon(const std::string& currencyId) override;
  // Pays what waits, once a loaded controller exists; called every frame by the installer.
  void FlushHeld();
  size_t HeldCount() const { return held_.size(); }

 private:
  struct Held {
    std::string currencyId;
    int amount;
    std::string source;
  };
  bool Pay(const Held& grant);
  std::deque<Held> held_;
};

class RewardedAdService : public core::IRewardedAdService {
 public:
  void Show(const std::string& placement, std::function<void(bool)> onComplete) override;
};

// Hosts the pop-ups on the UI shell's canvas. The shell is rebuilt every round, so every instance is held
// weakly and a destroyed one simply drops out.
class PopupPresenter : public core::IPopupPresenter,
                       public core::IHomeScreenPresenter,
                       public core::IPopupBlockReason {
 public:
  bool IsAnyPopupOpen() override;
  engine::scene::Ref<engine::scene::Object> ShowPopup(const core::PopupTemplate& popupTemplate) override;
  void HidePopup(engine::scene::Ref<engine::scene::Object> popupInstance) override;
  bool IsHomeScreenVisible() override;
  std::string OpenPopupName() override;
  int CurrentPopupIndex();

 private:
  engine::scene::Object* Parent();
  void Purge();
  engine::scene::Ref<engine::scene::Object> parent_;
  std::vector<engine::scene::Ref<engine::scene::Object>> open_;
};

// The event's store products, sold through the sandbox store.
class StoreService : public core::IIapService {
 public:
  struct Product {
    std::string id, title, price;
    std::vector<core::RewardDefinition> contents;
  };
  static constexpr const char* CatalogueFile = "seasonal/products.json";

  explicit StoreService(std::shared_ptr<CurrencyService> currency) : currency_(std::move(currency)) {}
  bool HasProduct(const std::string& productId) override;
  std::string GetLocalisedPrice(const std::string& productId) override;
  void Purchase(const std::string& productId, const std::string& placement,
                std::function<void(bool)> onComplete) override;
  // Reads the catalogue; throws engine::assets::AssetError naming the file and key.
  static std::vector<Product> ReadCatalogue();

 private:
  const Product* Find(const std::string& productId);
  std::shared_ptr<CurrencyService> currency_;
  std::optional<std::vector<Product>> catalogue_;
};

}  // namespace seasonal::adapters

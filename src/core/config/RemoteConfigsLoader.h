#pragma once
#include <fmt/core.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/RemoteConfigs.h"
#include "core/services/OrvanePellix.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace core::config {

// Holds the current item of every remote configuration class: defaults from the first use until the SDK
// has finished starting, then, once per run, the SDK's items, all replaced in one call in the fetch
// order. Readers that keep an item's shared pointer keep the values they saw.
// The first loader made is the registered one and survives scene loads; a later copy stays inert.
class RemoteConfigsLoader {
 public:
  static constexpr float DefaultStartDelay = 3.1f;  // seconds

  RemoteConfigsLoader();
  ~RemoteConfigsLoader();
  RemoteConfigsLoader(const RemoteConfigsLoader&) = delete;
  RemoteConfigsLoader& operator=(const RemoteConfigsLoader&) = delete;

  bool IsRegistered() const { return Instance() == this; }
  static RemoteConfigsLoader* Instance();
  static bool IsInitialized();

  // Raised on the registered loader once all items have been fetched.
  engine::scene::Event<> onInitialized;

  // Replaces every item with GetItemOrDefault, marks the set initialised and raises onInitialized.
  static void InitializeConfigs();
  void OnOrvanePellixInitFinished(const services::OrvanePellixInitCallbackResult&) { InitializeConfigs(); }
  // A fallback for an SDK that never reports its start: after DefaultStartDelay seconds of game time,
  // stops listening to the SDK and fetches. Nothing starts it by default; a component may
  // (StartRoutine(loader.DefaultLoad())). The loader must outlive the routine.
  engine::scene::Routine DefaultLoad();

  // The current item of class T. Throws std::logic_error when it has been made absent.
  template <class T>
  static const T& Get() {
    const auto& item = Slot<T>();
    if (!item) throw std::logic_error(fmt::format("remote configuration item {} is absent", T::kName));
    return *item;
  }
  template <class T>
  static std::shared_ptr<const T> Current() {
    return Slot<T>();
  }
  template <class T>
  static void Replace(std::shared_ptr<const T> item) {
    Slot<T>() = std::move(item);
  }

  // A default item while the flag holder simulates no consent, else the SDK's item of class T.
  template <class T>
  static T GetItemOrDefault() {
    return SimulatingNoConsent() ? T{} : services::OrvanePellix::GetItemOrDefault<T>();
  }

  // Back to a fresh run: every item at its defaults, not initialised.
  static void ResetToDefaults();

  // Every warning that fetching from `root` gives: unknown items, unknown fields, wrong types.
  static std::vector<std::string> Check(const engine::json::Value& root);

  // The item class names in fetch order, and the current item of one of them as JSON (for debug rows
  // and exports); nullopt for an unknown or absent item.
  static std::vector<std::string_view> ItemNames();
  static std::optional<engine::json::Value> ItemJson(std::string_view className);

 private:
  template <class T>
  static std::shared_ptr<const T>& Slot() {
    static std::shared_ptr<const T> item = std::make_shared<const T>();
    return item;
  }
  static bool SimulatingNoConsent();
  static std::vector<std::string> UnknownItems(const engine::json::Value& root);

  services::OrvanePellix::InitSubscription subscription_ = 0;
};

}  // namespace core::config

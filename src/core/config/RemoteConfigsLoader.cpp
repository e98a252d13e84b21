/*
 * Moves the process-wide item slots from defaults to the SDK's values and checks configuration
 * JSON for mistakes. The registered loader subscribes to the SDK's start; when that event comes,
 * InitializeConfigs fills each slot in list order, logs unknown items, marks the set initialised
 * and raises onInitialized. The slots and the initialised mark are static, so they outlive any
 * loader object. Check works on the JSON it is given and leaves the slots alone.
 */
#include "core/config/RemoteConfigsLoader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/config/FeatureManager.h"
#include "engine/base/Log.h"
#include "engine/json/Fields.h"

namespace core::config {
namespace {
// Not owning: the registered loader sets it in its constructor and clears it in its destructor.
RemoteConfigsLoader* g_instance = nullptr;
// Separate from the loader object: destroying the loader leaves it set, and only ResetToDefaults
// clears it.
bool g_initialized = false;

// Generated from the item list, so the names follow the fetch order and cannot drift from the set
// of slots.
constexpr std::array kItemNames = {
#define INKCART_ITEM_NAME(T) T::kName,
    INKCART_REMOTE_ITEMS(INKCART_ITEM_NAME)
#undef INKCART_ITEM_NAME
};
}  // namespace

RemoteConfigsLoader::RemoteConfigsLoader() {
  if (g_instance) return;  // a copy brought by a later scene: the registered loader keeps its items
  g_instance = this;
  // The callback captures this, so the subscription must end before the loader does; the
  // destructor sees to that.
  subscription_ = services::OrvanePellix::SubscribeOnInitFinishedEvent(
      [this](const services::OrvanePellixInitCallbackResult& r) { OnOrvanePellixInitFinished(r); });
}

RemoteConfigsLoader::~RemoteConfigsLoader() {
  // An inert copy has no subscription and must not clear the registered pointer, so it leaves at
  // once.
  if (g_instance != this) return;
  services::OrvanePellix::UnSubscribeOnInitFinishedEvent(subscription_);
  g_instance = nullptr;
}

RemoteConfigsLoader* RemoteConfigsLoader::Instance() { return g_instance; }

bool RemoteConfigsLoader::IsInitialized() { return g_initialized; }

engine::scene::Routine RemoteConfigsLoader::DefaultLoad() {
  co_await engine::scene::Seconds{DefaultStartDelay};
  // Done before fetching, so a late start report from the SDK does not bring a second fetch.
  services::OrvanePellix::UnSubscribeOnInitFinishedEvent(subscription_);
  // Forgets the ended subscription, so the destructor does not pass on its old id.
  subscription_ = 0;
  InitializeConfigs();
}

void RemoteConfigsLoader::InitializeConfigs() {
// The new item is built in full before it replaces the old one. A reference from Get() ends with
// the replaced item unless a shared pointer from Current() keeps that item alive.
#define INKCART_FETCH(T) Replace<T>(std::make_shared<const T>(GetItemOrDefault<T>()));
  INKCART_REMOTE_ITEMS(INKCART_FETCH)
#undef INKCART_FETCH
  if (!SimulatingNoConsent())
    for (const auto& w : UnknownItems(platform::sdk::Sdk::Get().remoteConfig.Root()))
      engine::base::Log::Warning("Remote configuration: {}", w);
  // Set after the last replacement and before the event, so a handler sees both the new items and
  // IsInitialized() true.
  g_initialized = true;
  // This method is static and may run with no loader registered; the items are still replaced, and
  // only the event is skipped.
  if (g_instance) g_instance->onInitialized.Raise();
}

// Raises no event and leaves the registered loader's subscription as it is.
void RemoteConfigsLoader::ResetToDefaults() {
#define INKCART_RESET(T) Replace<T>(std::make_shared<const T>());
  INKCART_REMOTE_ITEMS(INKCART_RESET)
#undef INKCART_RESET
  g_initialized = false;
}

bool RemoteConfigsLoader::SimulatingNoConsent() {
  const FeatureConfiguration* config = FeatureManager::Config();
  return config && config->simulateNoConsent;  // no holder yet: nothing asks to simulate
}

// Looks only at the top level of the JSON. Three reserved keys are not items and have just their
// type checked; any other name must be in the item list or be SeasonalEventsConfig, which the list
// does not hold.
std::vector<std::string> RemoteConfigsLoader::UnknownItems(const engine::json::Value& root) {
  std::vector<std::string> warnings;
  // Gives no warning of its own: Check reports a root that is not an object before it gets here.
  if (!root.IsObject()) return warnings;
  for (const auto& [name, value] : root.AsObject()) {
    if (name == platform::sdk::RemoteConfig::kCohortKey) {
      if (!value.IsString())
        warnings.push_back(std::string("cohort: expected text, found ") + value.TypeName());
    } else if (name == platform::sdk::RemoteConfig::kInitSecondsKey) {
      if (!value.IsNumber()) warnings.push_back(name + ": expected seconds, found " + value.TypeName());
    } else if (name == platform::sdk::RemoteConfig::kPromotionTextsKey) {
      if (!value.IsArray()) warnings.push_back(name + ": expected a list, found " + value.TypeName());
    } else if (std::find(kItemNames.begin(), kItemNames.end(), name) == kItemNames.end() &&
               name != SeasonalEventsConfig::kName) {
      warnings.push_back(name + ": unknown item, ignored");
    }
  }
  return warnings;
}

std::vector<std::string> RemoteConfigsLoader::Check(const engine::json::Value& root) {
  std::vector<std::string> warnings;
  if (!root.IsObject()) return {std::string("expected an object, found ") + root.TypeName()};
// The item read is thrown away; only the warnings count. An item missing from the root is looked
// up as null and adds none.
#define INKCART_CHECK(T) ReadItem<T>(root.Find(T::kName), warnings);
  INKCART_REMOTE_ITEMS(INKCART_CHECK)
  INKCART_CHECK(SeasonalEventsConfig)  // read by its own adapter, checked with the rest
#undef INKCART_CHECK
  auto unknown = UnknownItems(root);
  // Field warnings come first, in fetch order, followed by the top-level ones.
  warnings.insert(warnings.end(), unknown.begin(), unknown.end());
  return warnings;
}

std::vector<std::string_view> RemoteConfigsLoader::ItemNames() {
  // The views point at string literals, so they stay valid after the returned vector is gone.
  return {kItemNames.begin(), kItemNames.end()};
}

// Tries the names one after another. A slot that was made absent gives nullopt here, where Get()
// would throw; SeasonalEventsConfig also gives nullopt, as it has no place in the list.
std::optional<engine::json::Value> RemoteConfigsLoader::ItemJson(std::string_view className) {
#define INKCART_ITEM_JSON(T) \
  if (className == T::kName) \
    return Slot<T>() ? std::optional(engine::json::ToValue(*Slot<T>())) : std::nullopt;
  INKCART_REMOTE_ITEMS(INKCART_ITEM_JSON)
#undef INKCART_ITEM_JSON
  return std::nullopt;
}

}  // namespace core::config

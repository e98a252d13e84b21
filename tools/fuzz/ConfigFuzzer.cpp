// A remote configuration file, as a player may name one or a server may send one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ItemReader.h"
#include "core/config/RemoteConfigs.h"
#include "platform/sdk/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace core::config;
  const auto loaded =
      platform::sdk::RemoteConfig::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!loaded.ok()) return 0;
  platform::sdk::RemoteConfig config;
  config.Set(loaded.root);
  (void)config.Cohort();
  std::vector<std::string> warnings;
#define INKCART_READ(T) (void)ReadItem<T>(config.Item(T::kName), warnings);
  INKCART_REMOTE_ITEMS(INKCART_READ)
  INKCART_READ(SeasonalEventsConfig)
#undef INKCART_READ
  return 0;
}

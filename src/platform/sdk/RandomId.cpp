#include "platform/sdk/RandomId.h"

#include <fmt/core.h>

#include "engine/base/Random.h"
#include "engine/time/DateTime.h"
#include "platform/prefs/Preferences.h"

namespace platform::sdk {

std::string RandomId() {
  const auto seed = static_cast<uint64_t>(engine::time::Clock::UtcNow().ticks) ^
                    static_cast<uint64_t>(engine::time::Clock::Monotonic() * 1e9);
  engine::base::Random random(seed);
  return fmt::format("{:08x}-{:04x}-{:04x}-{:08x}", random.Next(), random.Next() & 0xffff,
                     random.Next() & 0xffff, random.Next());
}

std::string DeviceId() {
  constexpr const char* kKey = "sdk.device.id";
  auto& store = prefs::Preferences::Get();
  std::string id = store.GetText(kKey);
  if (id.empty()) {
    id = RandomId();
    store.SetString(kKey, id);
    store.Flush();  // a lost write only means a new id next run
  }
  return id;
}

}  // namespace platform::sdk

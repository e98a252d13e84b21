#include "platform/sdk/Identity.h"

#include <fmt/core.h>

#include "engine/base/Random.h"
#include "engine/time/DateTime.h"
#include "platform/prefs/Preferences.h"

namespace platform::sdk {
namespace {
std::string NewId() {
  // Its own generator, so that making an id never moves the game's chance.
  const auto seed = static_cast<uint64_t>(engine::time::Clock::UtcNow().ticks) ^
                    static_cast<uint64_t>(engine::time::Clock::Monotonic() * 1e9);
  engine::base::Random random(seed);
  return fmt::format("{:08x}-{:04x}-{:04x}-{:08x}", random.Next(), random.Next() & 0xffff,
                     random.Next() & 0xffff, random.Next());
}
}  // namespace

std::string Identity::Kept(const char* key, std::string& cache) {
  if (!cache.empty()) return cache;
  if (store_) cache = store_->GetText(key);
  if (cache.empty()) {
    cache = NewId();
    if (store_) {
      store_->SetString(key, cache);
      store_->Flush();  // a lost write only means a new id next run
    }
  }
  return cache;
}

const std::string& Identity::UserId() {
  Kept(kUserIdKey, userId_);
  return userId_;
}

std::string Identity::AttributionId(bool adsConsent, bool enforcement) {
  if (enforcement && !adsConsent) return "";
  return Kept(kAttributionKey, attributionId_);
}

}  // namespace platform::sdk

/*
 * Hands out two lasting random ids through Kept, which looks in the cache, then the store, and
 * only then makes and saves a new one.
 */
#include "platform/sdk/Identity.h"

#include "platform/prefs/Preferences.h"
#include "platform/sdk/RandomId.h"

namespace platform::sdk {

std::string Identity::Kept(const char* key, std::string& cache) {
  if (!cache.empty()) return cache;
  if (store_) cache = store_->GetText(key);
  if (cache.empty()) {
    cache = RandomId();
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
  // Returns before Kept, so a refused request neither creates nor stores an id.
  if (enforcement && !adsConsent) return "";
  return Kept(kAttributionKey, attributionId_);
}

}  // namespace platform::sdk

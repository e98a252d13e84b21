/*
 * Calls Java's Locale.getDefault().getCountry() through the Android bridge, giving a code such as
 * "DE"; a BridgeError becomes an empty string.
 */
#include "core/services/PrivacyUtils.h"

#include "platform/android/Bridge.h"

namespace core::services {

std::string PrivacyUtils::GetLocale() {
  using platform::android::Bridge;
  try {
    auto locale = Bridge::Get().CallStatic("java.util.Locale", "getDefault");
    return platform::android::AsString(Bridge::Call(locale, "getCountry"));
  } catch (const platform::android::BridgeError&) {
    return "";
  }
}

}  // namespace core::services

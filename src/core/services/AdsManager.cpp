/*
 * Forwards the rectangle ad's ready check, show and hide to the SDK's rectangle unit, fetched anew
 * at each call, so the one shared MrecAd holds no state.
 */
#include "core/services/AdsManager.h"

#include "platform/sdk/Sdk.h"

namespace core::services {

using platform::sdk::AdFormat;
using platform::sdk::Sdk;

bool MrecAd::IsLoaded() const { return Sdk::Get().ads.Unit(AdFormat::rectangle).IsReady(); }

void MrecAd::Show(float x, float y, const std::string& placement) {
  Sdk::Get().ads.Unit(AdFormat::rectangle).Show(placement, {}, x, y);
}

void MrecAd::Hide() { Sdk::Get().ads.Unit(AdFormat::rectangle).Hide(); }

MrecAd& AdsManager::Mrec() {
  static MrecAd mrec;
  return mrec;
}

}  // namespace core::services

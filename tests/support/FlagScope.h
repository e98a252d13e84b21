#pragma once
#include <memory>

#include "core/config/FeatureManager.h"
#include "core/config/RemoteConfigs.h"
#include "core/config/RemoteConfigsLoader.h"

namespace support {

// A registered feature holder over default items for one test; set fields through Set, back to the
// defaults after.
class FlagScope {
 public:
  FlagScope() { core::config::RemoteConfigsLoader::ResetToDefaults(); }
  ~FlagScope() { core::config::RemoteConfigsLoader::ResetToDefaults(); }

  // Set<CameraConfig>([](auto& c) { c.noZoomCamera = true; });
  template <class Item, class F>
  void Set(F&& edit) {
    auto item = std::make_shared<Item>(core::config::RemoteConfigsLoader::Get<Item>());
    edit(*item);
    core::config::RemoteConfigsLoader::Replace<Item>(item);
  }

 private:
  core::config::FeatureManager holder_;
};

}  // namespace support

#pragma once
#include <memory>

#include "core/config/FeatureConfiguration.h"

namespace core::config {

// Holds the feature configuration that all game code reads through FeatureManager::Config(). The
// first holder made is registered and survives scene loads; a later copy stays inert.
class FeatureManager {
 public:
  explicit FeatureManager(
      std::shared_ptr<FeatureConfiguration> configuration = std::make_shared<FeatureConfiguration>());
  ~FeatureManager();
  FeatureManager(const FeatureManager&) = delete;
  FeatureManager& operator=(const FeatureManager&) = delete;

  bool IsRegistered() const;
  // The registered holder's configuration; null while there is none.
  static FeatureConfiguration* Config();
  // Config(), or while there is no holder a process-wide configuration: every configuration reads the
  // same items, so the values agree; only simulateNoConsent is the holder's own.
  static FeatureConfiguration& Flags();

 private:
  std::shared_ptr<FeatureConfiguration> configuration_;
};

}  // namespace core::config

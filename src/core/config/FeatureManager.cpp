/*
 * Keeps track of which holder is the registered one and gives the rest of the program its
 * configuration. The constructor registers a holder only if there is none, the destructor
 * withdraws only its own registration, and the static accessors go through that one pointer.
 */
#include "core/config/FeatureManager.h"

namespace core::config {
namespace {
// Points at the registered holder without owning it; the destructor clears it so that it never
// dangles.
FeatureManager* g_holder = nullptr;
}

FeatureManager::FeatureManager(std::shared_ptr<FeatureConfiguration> configuration)
    : configuration_(std::move(configuration)) {
  // Only construction registers. A copy made while another holder is registered stays inert even
  // after that holder is gone, and the next holder constructed takes the place.
  if (!g_holder) g_holder = this;
}

FeatureManager::~FeatureManager() {
  // The test keeps an inert copy from unregistering the real holder when it is destroyed.
  if (g_holder == this) g_holder = nullptr;
}

bool FeatureManager::IsRegistered() const { return g_holder == this; }

// The raw pointer shares no ownership, so a caller should not keep it beyond the holder's life.
FeatureConfiguration* FeatureManager::Config() { return g_holder ? g_holder->configuration_.get() : nullptr; }

FeatureConfiguration& FeatureManager::Flags() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static FeatureConfiguration fallback;
  FeatureConfiguration* config = Config();
  // Also covers a holder that was constructed with a null configuration, since Config() is null
  // then too.
  return config ? *config : fallback;
}

}  // namespace core::config

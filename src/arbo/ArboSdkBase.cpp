/*
 * Runs a bridge's start and logs a failure instead of throwing it, so the caller of Initialize
 * gets no sign of one.
 */
#include "arbo/ArboSdkBase.h"

#include <exception>
#include <string>

#include "arbo/ArboEventExecutor.h"
#include "arbo/ArboLogger.h"

namespace arbo {

void ArboSdkBase::Initialize(ArboSdkInitializationMode mode) {
  if (isInitialized_) return;
  isInitialized_ = true;  // first, so that a start that fails is never tried again
  try {
    ApplyPreferences();
    if (mode == ArboSdkInitializationMode::Standalone) {
      // The executor comes before the plug-in, which may report events from its own thread once
      // started.
      ArboEventExecutor::InitializeIfNeeded();
      InitializeSdk();
    }
  } catch (const std::exception& e) {
    ArboLogger::LogError(std::string("ArboSdkInitializer initialization failed: ") + e.what());
  }
}

void ArboSdkBase::ApplyPreferences() {
  SetTestAdsEnabled(preferences_.IsTestAdsEnabled());
  SetDebugModeEnabled(preferences_.IsDebugModeEnabled());
}

}  // namespace arbo

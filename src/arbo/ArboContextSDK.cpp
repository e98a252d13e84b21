/*
 * Passes ad moments to a platform SDK as named refresh requests and keeps the last answer.
 * Initialize opens the gate: until it succeeds, refreshes are dropped and the instance's signals
 * are an empty object. Answers arrive through the static SaveSignals and land in state shared by
 * all instances, where LatestSignals reads them. The collector at the end only picks the trigger
 * name for each ad event.
 */
#include "arbo/ArboContextSDK.h"

#include <mutex>

#include "arbo/ArboContextSDKTriggerNames.h"
#include "arbo/ArboLogger.h"

namespace arbo {
namespace {

using T = ArboContextSDKTriggerNames;

struct Shared {
  std::mutex lock;
  engine::json::Value latest = engine::json::Value::MakeObject();
  ArboContextSDKConfiguration loaded;
};

// Built on first use, which the language makes thread-safe, so a call during static start-up also
// finds it ready.
Shared& State() {
  static Shared shared;
  return shared;
}

}  // namespace

// A null platformSdk is replaced by the unsupported-platform one, so platformSdk_ is never null
// and later calls need no check.
ArboContextSDK::ArboContextSDK(std::unique_ptr<IArboContextSDK> platformSdk)
    : platformSdk_(platformSdk ? std::move(platformSdk)
                               : std::make_unique<ArboContextSDKUnsupportedPlatform>()) {}

void ArboContextSDK::Initialize(const ArboContextSDKConfiguration& config) {
  if (isInitialized_) return;
  {
    std::lock_guard lock(State().lock);
    // Recorded before the checks below, so LoadedContextSDKConfiguration also reports a refused
    // configuration. The lock ends with this block because SaveSignals takes it too, and an answer
    // may come on the calling thread.
    State().loaded = config;
  }
  if (!config.enabled) {
    ArboLogger::LogWarning("ContextSDK could not be initialized because the configuration is disabled.");
    return;
  }
  if (config.licenseKey.empty()) {
    ArboLogger::LogWarning("ContextSDK could not be initialized because the license key is empty.");
    return;
  }
  // Has to be set before RefreshSignal below, which does nothing while it is false.
  isInitialized_ = true;
  platformSdk_->Initialize(config.licenseKey, config.delay);
  ArboLogger::LogDebug("ContextSDK is set up with a delay of " + std::to_string(config.delay) + " ms");
  RefreshSignal(T::TriggerBeforeBidRequest, T::Unknown);
}

void ArboContextSDK::RefreshSignal(const std::string& trigger, const std::string& id) {
  if (isInitialized_) platformSdk_->GetSignals(trigger, id, &ArboContextSDK::SaveSignals);
}

engine::json::Value ArboContextSDK::GetLatestSignals() {
  // Asks the platform SDK directly; it does not read the shared copy that SaveSignals fills.
  return isInitialized_ ? platformSdk_->GetLatestSignals() : engine::json::Value::MakeObject();
}

void ArboContextSDK::SaveSignals(engine::json::Value signals) {
  std::lock_guard lock(State().lock);
  State().latest = std::move(signals);
}

engine::json::Value ArboContextSDK::LatestSignals() {
  std::lock_guard lock(State().lock);
  return State().latest;
}

ArboContextSDKConfiguration ArboContextSDK::LoadedContextSDKConfiguration() {
  std::lock_guard lock(State().lock);
  return State().loaded;
}

ArboContextSDKSignalsCollector::ArboContextSDKSignalsCollector(const ArboContextSDKConfiguration& config,
                                                               std::unique_ptr<IArboContextSDK> platformSdk)
    : contextSDK_(std::move(platformSdk)) {
  contextSDK_.Initialize(config);
}

void ArboContextSDKSignalsCollector::OnAdLoadRequestEvent(const std::string& id) {
  contextSDK_.RefreshSignal(T::TriggerADLoadRequest, id);
}
void ArboContextSDKSignalsCollector::OnAdLoadedEvent(const std::string& id) {
  contextSDK_.RefreshSignal(T::TriggerADLoaded, id);
}
void ArboContextSDKSignalsCollector::OnAdShownEvent(const std::string& id) {
  contextSDK_.RefreshSignal(T::TriggerADShown, id);
}
void ArboContextSDKSignalsCollector::OnAdShowFailedEvent(const std::string& id) {
  contextSDK_.RefreshSignal(T::TriggerADShowFailed, id);
}
void ArboContextSDKSignalsCollector::OnAdClickedEvent(const std::string& id) {
  contextSDK_.RefreshSignal(T::TriggerADClicked, id);
}
void ArboContextSDKSignalsCollector::OnAdClosedEvent(const std::string& id) {
  contextSDK_.RefreshSignal(T::TriggerADClosed, id);
  // A close sends two requests: one for the closed ad, then one with the unknown id for the bid
  // that follows.
  contextSDK_.RefreshSignal(T::TriggerBeforeBidRequest, T::Unknown);
}

}  // namespace arbo

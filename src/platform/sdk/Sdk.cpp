#include "platform/sdk/Sdk.h"

namespace platform::sdk {

Sdk& Sdk::Get() {
  static Sdk sdk;
  return sdk;
}

void Sdk::Start(SdkSettings settings) {
  remoteConfig.Set(std::move(settings.remoteConfig));
  initSeconds_ = settings.initSeconds;
  elapsed_ = 0;
  initialized_ = false;
  result_ = {};
  waiting_.clear();
}

void Sdk::Tick(float realSeconds) {
  executor.RunPending();
  if (initialized_) return;
  elapsed_ += realSeconds;
  if (elapsed_ >= initSeconds_) FinishInit();
}

void Sdk::FinishInit() {
  initialized_ = true;
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& [id, callback] : waiting) callback(result_);
}

Sdk::InitSubscription Sdk::SubscribeInitFinished(InitCallback callback) {
  if (!callback) return 0;
  if (initialized_) {
    callback(result_);
    return 0;
  }
  const InitSubscription id = nextId_++;
  waiting_.emplace(id, std::move(callback));
  return id;
}

void Sdk::UnsubscribeInitFinished(InitSubscription id) { waiting_.erase(id); }

}  // namespace platform::sdk

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/sdk/InitResult.h"
#include "platform/sdk/MainThreadExecutor.h"
#include "platform/sdk/Reachability.h"
#include "platform/sdk/RemoteConfig.h"

namespace platform::sdk {

struct SdkSettings {
  engine::json::Value remoteConfig = engine::json::Value::MakeObject();
  float initSeconds = 0.4f;  // real seconds from Start until initialisation finishes
};

// Our own SDK: the services that the game's facade forwards to. One per process; main thread only
// unless a member says otherwise.
class Sdk {
 public:
  using InitCallback = std::function<void(const InitResult&)>;
  using InitSubscription = uint64_t;  // 0: the callback already ran

  static Sdk& Get();

  // Starts afresh: forgets subscribers and readiness. Initialisation finishes on the Tick that reaches
  // settings.initSeconds, whatever else happens.
  void Start(SdkSettings settings);
  // Once a frame on the main thread, with real (unscaled) seconds.
  void Tick(float realSeconds);

  bool IsInitialized() const { return initialized_; }
  const InitResult& Result() const { return result_; }

  // Runs the callback once: at once (inside this call) when initialised, else when initialisation
  // finishes.
  InitSubscription SubscribeInitFinished(InitCallback callback);
  void UnsubscribeInitFinished(InitSubscription id);

  RemoteConfig remoteConfig;
  MainThreadExecutor executor;
  Reachability reachability;

 private:
  void FinishInit();

  float initSeconds_ = 0;
  float elapsed_ = 0;
  bool initialized_ = false;
  InitResult result_;
  InitSubscription nextId_ = 1;
  std::map<InitSubscription, InitCallback> waiting_;  // ordered: subscribers run in subscription order
};

}  // namespace platform::sdk

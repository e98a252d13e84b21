#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/json/Json.h"

namespace arbo {

// The contextual-signals SDK of one platform. Signal maps are JSON objects.
class IArboContextSDK {
 public:
  using SignalsCallback = std::function<void(engine::json::Value signals)>;  // any thread
  virtual ~IArboContextSDK() = default;
  virtual void Initialize(const std::string& licenseKey, uint32_t delay) = 0;
  virtual void GetSignals(const std::string& trigger, const std::string& adId, SignalsCallback callback) = 0;
  virtual engine::json::Value GetLatestSignals() = 0;
};

// Where the contextual SDK does not run (Android and the desktop): it starts, never answers a request
// and has no signals.
class ArboContextSDKUnsupportedPlatform : public IArboContextSDK {
 public:
  static constexpr bool IsInitialized = false;
  static constexpr const char* ContextSDKVersion = "";
  void Initialize(const std::string&, uint32_t) override {}
  void GetSignals(const std::string&, const std::string&, SignalsCallback) override {}
  engine::json::Value GetLatestSignals() override { return engine::json::Value::MakeObject(); }
};

}  // namespace arbo

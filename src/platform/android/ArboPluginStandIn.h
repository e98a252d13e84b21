#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "platform/android/Bridge.h"
#include "platform/sdk/AdUnit.h"

namespace platform::android {

struct ArboPluginStandInSettings {
  std::string pluginClass = "app.arbo.publisher.ArboAndroidPlugin";
  bool installed = true;     // false: the class is missing, as on a phone without the plug-in
  float loadSeconds = 0.6f;  // real seconds from a load to its answer
  bool fill = true;          // false: every load fails with no fill
};

// The desktop's stand-in for the ad network's Android plug-in, registered behind the bridge under the
// plug-in's class name with its static methods. It shows the SDK's test ads through the SDK's ad
// presenter and sends its events as JSON texts from a thread of its own, like the real plug-in.
// Methods are called on the main thread; Tick runs its ads there once a frame.
class ArboPluginStandIn {
 public:
  static ArboPluginStandIn& Get();
  ~ArboPluginStandIn();

  // Registers (or, when not installed, removes) the plug-in class on the bridge. Stops any earlier run.
  void Install(Bridge& bridge, ArboPluginStandInSettings settings);
  // Ends the event thread after it has sent what was queued; forgets the callback.
  void Stop();
  // Runs the ads, then waits until the event thread has delivered everything queued so far, so that
  // events reach the game at the same frame on every run.
  void Tick(float realSeconds);

  // Registers or removes the plug-in class; the ads and callback stay as they are.
  void SetInstalled(Bridge& bridge, bool installed);
  void SetLoadSeconds(float seconds);
  void SetFill(bool fill);
  bool IsInitialized() const { return initialized_; }
  // What the bridge has passed, in order.
  const std::vector<std::pair<std::string, std::string>>& Parameters() const { return parameters_; }
  const std::string& LastSignals() const { return lastSignals_; }
  bool TestMode() const { return testMode_; }
  bool VerboseLogging() const { return verbose_; }
  size_t EventsSent() const;

 private:
  struct Format {
    platform::sdk::AdFormat format;
    const char* prefix;  // of the event names: "Interstitial", "RewardedAd"
    std::unique_ptr<platform::sdk::AdUnit> unit;
    engine::scene::Subscription availability;
  };

  JavaClass MakeClass();
  void Initialize(std::shared_ptr<JavaObject> callback);
  void Load(Format& f);
  void Show(Format& f);
  void OnAvailability(Format& f);
  engine::json::Value AdEvent(const Format& f, const char* what) const;
  void Send(const engine::json::Value& event);
  void Run();

  ArboPluginStandInSettings settings_;
  Format formats_[2];
  bool initialized_ = false;
  bool testMode_ = false;
  bool verbose_ = false;
  std::vector<std::pair<std::string, std::string>> parameters_;
  std::string lastSignals_;
  int adCount_ = 0;  // ads loaded: each gets the next id

  mutable std::mutex mutex_;  // guards what the event thread shares
  std::condition_variable wake_;
  std::condition_variable idle_;  // the outbox is empty and nothing is being delivered
  bool delivering_ = false;
  std::deque<std::string> outbox_;
  std::shared_ptr<JavaObject> callback_;
  bool stopping_ = false;
  size_t sent_ = 0;
  std::thread thread_;
};

}  // namespace platform::android

/*
 * Implements an ad plug-in's Java class in C++: the bridge calls its static methods, and the ad
 * units it drives report back as JSON events. Events are queued by Send and delivered in order by
 * a worker thread, which starts at the first Initialize and is joined in Stop. The mutex guards
 * the callback, the queue and the delivery flags shared with that thread. Install has to come
 * first, since it creates the ad units, and loads and shows are ignored until Initialize has run.
 */
#include "platform/android/ArboPluginStandIn.h"

#include <fmt/core.h>

#include "platform/sdk/Sdk.h"

namespace platform::android {

using engine::json::Value;
using platform::sdk::AdFormat;
using platform::sdk::AdFormatSettings;
using platform::sdk::AdState;
using platform::sdk::AdUnit;

namespace {

// get_if yields null for another type, so a missing argument and one of the wrong type raise the
// same error. Indices in the messages count from 0.
bool Flag(const JavaArgs& args, size_t i) {
  const bool* b = i < args.size() ? std::get_if<bool>(&args[i]) : nullptr;
  if (!b) throw BridgeError("expected a flag as argument " + std::to_string(i));
  return *b;
}

std::string Text(const JavaArgs& args, size_t i) {
  if (i >= args.size()) throw BridgeError("missing argument " + std::to_string(i));
  return AsString(args[i]);
}

}  // namespace

ArboPluginStandIn& ArboPluginStandIn::Get() {
  static ArboPluginStandIn plugin;
  return plugin;
}

// A std::thread that is still joinable when destroyed ends the program, so the worker is joined
// here.
ArboPluginStandIn::~ArboPluginStandIn() { Stop(); }

void ArboPluginStandIn::Install(Bridge& bridge, ArboPluginStandInSettings settings) {
  // Ends the previous worker before the state below is reset, so no old event reaches a new
  // callback.
  Stop();
  settings_ = std::move(settings);
  initialized_ = testMode_ = verbose_ = false;
  parameters_.clear();
  lastSignals_.clear();
  adCount_ = 0;
  formats_[0] = {AdFormat::interstitial, "Interstitial", nullptr, {}};
  formats_[1] = {AdFormat::rewardedVideo, "RewardedAd", nullptr, {}};
  for (Format& f : formats_) {
    AdFormatSettings unit = AdFormatSettings::For(f.format);
    unit.loadSeconds = settings_.loadSeconds;
    f.unit = std::make_unique<AdUnit>(f.format, unit);
    f.unit->SetNoFill(!settings_.fill);
    // The handler keeps a reference to `f`, which works because `f` is an element of the member
    // formats_ and not a local copy.
    f.availability = f.unit->availabilityChanged.Subscribe([this, &f](bool) { OnAvailability(f); });
  }
  SetInstalled(bridge, settings_.installed);
}

JavaClass ArboPluginStandIn::MakeClass() {
  JavaClass c;
  // Adapts a body without a result to the signature the method table needs, returning an empty
  // JavaValue.
  auto none = [](auto body) {
    return [body](const JavaArgs& args) -> JavaValue {
      body(args);
      return {};
    };
  };
  c.staticMethods["initialize"] = none([this](const JavaArgs& a) { Initialize(AsObject(a.at(0))); });
  c.staticMethods["isInitialized"] = [this](const JavaArgs&) -> JavaValue { return initialized_; };
  c.staticMethods["setVerboseLogging"] = none([this](const JavaArgs& a) { verbose_ = Flag(a, 0); });
  c.staticMethods["setTestMode"] = none([this](const JavaArgs& a) { testMode_ = Flag(a, 0); });
  c.staticMethods["setSdkParameter"] =
      none([this](const JavaArgs& a) { parameters_.emplace_back(Text(a, 0), Text(a, 1)); });
  // Shares the parameter list under a "signal:" prefix, so the debug line's parameter count
  // includes these entries. The plural form below instead replaces the whole text at each call.
  c.staticMethods["setPublisherSignal"] =
      none([this](const JavaArgs& a) { parameters_.emplace_back("signal:" + Text(a, 0), Text(a, 1)); });
  c.staticMethods["setPublisherSignals"] = none([this](const JavaArgs& a) { lastSignals_ = Text(a, 0); });
  c.staticMethods["logSdkDebugInfo"] = [this](const JavaArgs&) -> JavaValue {
    auto state = [](const Format& f) {
      return f.unit->IsReady() ? "ready" : f.unit->IsShowing() ? "showing" : "empty";
    };
    return fmt::format(
        "ARBO plug-in stand-in: initialized={}, testMode={}, verbose={}, interstitial={}, "
        "rewarded={}, parameters={}, signals={} bytes, events sent={}",
        initialized_, testMode_, verbose_, state(formats_[0]), state(formats_[1]), parameters_.size(),
        lastSignals_.size(), EventsSent());
  };
  c.staticMethods["loadInterstitial"] = none([this](const JavaArgs&) { Load(formats_[0]); });
  c.staticMethods["isInterstitialReady"] = [this](const JavaArgs&) -> JavaValue {
    // An ad that is filled still reads as not ready until Initialize has been called.
    return initialized_ && formats_[0].unit->IsReady();
  };
  c.staticMethods["showInterstitial"] = none([this](const JavaArgs&) { Show(formats_[0]); });
  c.staticMethods["loadRewardedAd"] = none([this](const JavaArgs&) { Load(formats_[1]); });
  c.staticMethods["isRewardedAdReady"] = [this](const JavaArgs&) -> JavaValue {
    return initialized_ && formats_[1].unit->IsReady();
  };
  c.staticMethods["showRewardedAd"] = none([this](const JavaArgs&) { Show(formats_[1]); });
  return c;
}

void ArboPluginStandIn::Initialize(std::shared_ptr<JavaObject> callback) {
  {
    std::lock_guard lock(mutex_);
    // Set before the event below is sent, because Send drops events while there is no callback.
    callback_ = std::move(callback);
    // A worker started with this flag still raised would return as soon as it found the queue
    // empty.
    stopping_ = false;
  }
  // A repeated call swaps the callback and keeps the running thread.
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  // Raised before the event goes out, so a callback that loads an ad at once is not ignored by
  // Load.
  initialized_ = true;
  Value event = Value::MakeObject();
  event.Set("name", "OnSdkInitializedEvent");
  event.Set("isSuccessfullyInitialized", true);
  Send(event);
}

void ArboPluginStandIn::Load(Format& f) {
  if (!initialized_) return;
  if (f.unit->IsReady()) {
    OnAvailability(f);  // already filled: answer again
    return;
  }
  f.unit->Load();
}

void ArboPluginStandIn::Show(Format& f) {
  // A show without a ready ad does nothing and sends no event.
  if (!initialized_ || !f.unit->IsReady()) return;
  f.unit->SetPresenter(platform::sdk::Sdk::Get().ads.Presenter());
  // The SDK's mediation passes the player's consent with every show, so a change holds from the next ad
  // on; the network's own signals keep the consent it started with.
  f.unit->SetPersonalisation([] { return platform::sdk::Sdk::Get().privacy.Current().ads; });
  const double revenue = AdFormatSettings::For(f.format).testCpm;
  const bool rewarded = f.format == AdFormat::rewardedVideo;
  // Built before the show starts, so it keeps the id of this ad even if another load raises the
  // count before the ad is closed.
  Value hidden = AdEvent(f, "HiddenEvent");
  f.unit->Show("ARBO network", [this, rewarded, hidden](bool completed) mutable {
    // Just rewarded ads carry this field; it is false when the ad was not watched to completion.
    if (rewarded) hidden.Set("rewardUser", completed);
    Send(hidden);
  });
  Send(AdEvent(f, "DisplayedEvent"));
  Value impression = AdEvent(f, "ImpressionEvent");
  impression.Set("revenue", revenue);
  Send(impression);
}

// Runs on a change in either direction but reports just the turn to ready; a failed load is
// reported from Tick. Repeated calls for the same ad each raise the count, so each LoadedEvent has
// a new id.
void ArboPluginStandIn::OnAvailability(Format& f) {
  if (f.unit->IsReady()) {
    ++adCount_;
    Value loaded = AdEvent(f, "LoadedEvent");
    loaded.Set("revenue", AdFormatSettings::For(f.format).testCpm);
    Send(loaded);
  }
}

Value ArboPluginStandIn::AdEvent(const Format& f, const char* what) const {
  Value event = Value::MakeObject();
  // The name is put together from the format's prefix: "Interstitial" and "LoadedEvent" give
  // "OnInterstitialLoadedEvent".
  event.Set("name", std::string("On") + f.prefix + what);
  event.Set("id", "arbo-" + std::to_string(adCount_));
  event.Set("adFormat", f.format == AdFormat::interstitial ? "INTER" : "REWARDED");
  event.Set("creativeId", std::string("test-") + f.prefix);
  return event;
}

void ArboPluginStandIn::Tick(float realSeconds) {
  for (Format& f : formats_) {
    if (!f.unit) continue;
    // The state is compared across the tick, so one failed load sends one event and not one per
    // frame while the unit stays at noFill.
    const bool wasLoading = f.unit->State() == AdState::loading;
    f.unit->Tick(realSeconds);
    if (wasLoading && f.unit->State() == AdState::noFill) {
      Value failed = AdEvent(f, "LoadFailedEvent");
      failed.Set("errorCode", 204);
      failed.Set("errorMessage", "No fill");
      Send(failed);
    }
  }
  std::unique_lock lock(mutex_);
  // Blocks until the queued events have been delivered, so their effects are in place when Tick
  // returns. The queue alone is not enough to test, as Run takes an event out before calling back.
  // Do not call Tick from inside the callback: delivering_ stays set until that callback returns,
  // so the wait would not end.
  idle_.wait(lock, [this] { return !thread_.joinable() || (outbox_.empty() && !delivering_); });
}

// Changes just the registration; the ad units, the callback and the worker stay as they are.
void ArboPluginStandIn::SetInstalled(Bridge& bridge, bool installed) {
  settings_.installed = installed;
  if (installed)
    bridge.Register(settings_.pluginClass, MakeClass());
  else
    bridge.Unregister(settings_.pluginClass);
}

// Reaches the existing units as well as the settings. Before Install there are no units, and
// Install then replaces the settings with its own argument.
void ArboPluginStandIn::SetLoadSeconds(float seconds) {
  settings_.loadSeconds = seconds;
  for (Format& f : formats_)
    if (f.unit) f.unit->SetLoadSeconds(seconds);
}

void ArboPluginStandIn::SetFill(bool fill) {
  settings_.fill = fill;
  // The unit's switch has the opposite sense, hence the negation.
  for (Format& f : formats_)
    if (f.unit) f.unit->SetNoFill(!fill);
}

void ArboPluginStandIn::Send(const Value& event) {
  std::lock_guard lock(mutex_);
  if (!callback_) return;
  // Stored as text, so later changes to the Value do not reach the worker.
  outbox_.push_back(engine::json::Dump(event));
  wake_.notify_one();
}

size_t ArboPluginStandIn::EventsSent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

void ArboPluginStandIn::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !outbox_.empty(); });
    // The wait ends with an empty queue just when stopping, so events queued before Stop still go
    // out.
    if (outbox_.empty()) return;  // stopping, and everything was sent
    std::string text = std::move(outbox_.front());
    outbox_.pop_front();
    // A copy of the pointer keeps the object alive through the call, even if Initialize swaps the
    // callback meanwhile.
    auto callback = callback_;
    delivering_ = true;
    // The lock is released for the call, because a callback that leads to Send would otherwise
    // block on the same mutex.
    lock.unlock();
    if (callback) callback->Call("onEvent", {text});
    lock.lock();
    delivering_ = false;
    ++sent_;
    // Wakes a Tick that waits for the queue to drain.
    if (outbox_.empty()) idle_.notify_all();
  }
}

void ArboPluginStandIn::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_one();
  // Joined without holding the mutex, which the worker needs to send what is left and return.
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  callback_.reset();
  outbox_.clear();
  // Lowered again so that a later Initialize can start a new worker.
  stopping_ = false;
}

}  // namespace platform::android

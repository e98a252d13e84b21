/*
 * Turns each SDK operation into a static call, by method name, on the plug-in class named in the
 * settings. Operations without an answer go through Call, yes-or-no questions through CallFlag,
 * and both ask HasPlugin first, which on first use looks the class up and builds the callback
 * proxy. Events travel the other way: the proxy hands each text to ArboSdkCallbacks. Bridge errors
 * raised by these calls are logged here and do not reach the caller.
 */
#include "arbo/ArboSdkAndroid.h"

#include "arbo/ArboLogger.h"
#include "arbo/ArboSdkCallbacks.h"
#include "platform/android/Bridge.h"

namespace arbo {

using platform::android::Bridge;
using platform::android::JavaArgs;
using platform::android::JavaValue;

ArboSdkAndroid::ArboSdkAndroid(ArboBridgeSettings settings, ArboPreferences preferences)
    : ArboSdkBase(preferences), settings_(std::move(settings)) {}

bool ArboSdkAndroid::HasPlugin() {
  MakeHandles();
  return hasPlugin_;
}

// The flag is set before the lookup, so a missing class is logged once and not looked up again;
// from then on hasPlugin_ alone decides.
void ArboSdkAndroid::MakeHandles() {
  if (handlesMade_) return;
  handlesMade_ = true;
  hasPlugin_ = Bridge::Get().Has(settings_.pluginClass);
  if (!hasPlugin_) {
    ArboLogger::LogError("The ad network's plug-in class " + settings_.pluginClass + " is not installed");
    return;
  }
  callbackProxy_ =
      Bridge::Proxy(settings_.callbackInterface, [](std::string_view method, const JavaArgs& args) {
        // Another method name or argument count is ignored, and the Java side still gets an empty
        // value back.
        if (method == "onEvent" && args.size() == 1) {
          // An argument that is not a string goes on as the text "null", which ForwardEvent then
          // reports as invalid event data because it is no object.
          const auto* text = std::get_if<std::string>(&args[0]);
          ArboSdkCallbacks::HandleEventBackgroundCallback(text ? *text : "null");
        }
        return JavaValue{};
      });
}

// A failing plug-in call is logged and answered as if the plug-in were absent.
template <class... A>
void ArboSdkAndroid::Call(const char* method, A&&... args) {
  // The template can live in this source file because it is private and its callers are all here.
  if (!HasPlugin()) return;
  try {
    Bridge::Get().CallStatic(settings_.pluginClass, method, JavaArgs{JavaValue(std::forward<A>(args))...});
  } catch (const platform::android::BridgeError& e) {
    ArboLogger::LogError(std::string("Plug-in call ") + method + " failed: " + e.what());
  }
}

bool ArboSdkAndroid::CallFlag(const char* method) {
  if (!HasPlugin()) return false;
  try {
    const JavaValue v = Bridge::Get().CallStatic(settings_.pluginClass, method);
    const bool* flag = std::get_if<bool>(&v);
    // An answer of another type than bool leaves the pointer null and counts as false.
    return flag && *flag;
  } catch (const platform::android::BridgeError& e) {
    ArboLogger::LogError(std::string("Plug-in call ") + method + " failed: " + e.what());
    return false;
  }
}

void ArboSdkAndroid::InitializeSdk() {
  // HasPlugin has to come first: it is what fills callbackProxy_, which is still null before the
  // first use.
  if (HasPlugin() && callbackProxy_) Call("initialize", callbackProxy_);
}

bool ArboSdkAndroid::IsInitialized() { return CallFlag("isInitialized"); }

void ArboSdkAndroid::SetDebugModeEnabled(bool enabled) {
  Call("setVerboseLogging", enabled);
  if (enabled) SetSdkParameter("diagnostic_sampling_percentage", "100");
}

void ArboSdkAndroid::SetSdkParameter(const std::string& key, const std::string& value) {
  Call("setSdkParameter", key, value);
}

void ArboSdkAndroid::SetPublisherSignal(const std::string& key, const std::string& value) {
  Call("setPublisherSignal", key, value);
}

void ArboSdkAndroid::SetPublisherSignals(const std::string& json) { Call("setPublisherSignals", json); }

void ArboSdkAndroid::SetTestAdsEnabled(bool enabled) { Call("setTestMode", enabled); }

std::optional<std::string> ArboSdkAndroid::LogSdkDebugInfo() {
  if (!HasPlugin()) return std::nullopt;
  try {
    const JavaValue v = Bridge::Get().CallStatic(settings_.pluginClass, "logSdkDebugInfo");
    const auto* text = std::get_if<std::string>(&v);
    // An empty text from the plug-in is still a value; nullopt means no plug-in, a failed call or
    // an answer that is no string.
    return text ? std::optional<std::string>(*text) : std::nullopt;
  } catch (const platform::android::BridgeError& e) {
    ArboLogger::LogError(std::string("Plug-in call logSdkDebugInfo failed: ") + e.what());
    return std::nullopt;
  }
}

// Loading returns nothing: its outcome arrives later as a loaded or load-failed event through the
// callback proxy.
void ArboSdkAndroid::LoadInterstitial() { Call("loadInterstitial"); }
bool ArboSdkAndroid::IsInterstitialReady() { return CallFlag("isInterstitialReady"); }
void ArboSdkAndroid::ShowInterstitial() { Call("showInterstitial"); }
void ArboSdkAndroid::LoadRewardedAd() { Call("loadRewardedAd"); }
bool ArboSdkAndroid::IsRewardedAdReady() { return CallFlag("isRewardedAdReady"); }
void ArboSdkAndroid::ShowRewardedAd() { Call("showRewardedAd"); }

}  // namespace arbo

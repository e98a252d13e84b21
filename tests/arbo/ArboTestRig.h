#pragma once
// The real SDK on an in-memory store, with the ad network's plug-in stand-in behind the bridge.
#include <memory>

#include "arbo/ArboAdNetwork.h"
#include "arbo/ArboEventExecutor.h"
#include "engine/scene/Engine.h"
#include "platform/android/ArboPluginStandIn.h"
#include "platform/sdk/Sdk.h"
#include "support/MemoryPreferences.h"

namespace arbo::testing {

struct ArboTestRig {
  explicit ArboTestRig(bool consent = true,
                       platform::android::ArboPluginStandInSettings plugin = {.loadSeconds = 0.1f}) {
    engine::scene::Engine::Get().Reset();
    ArboEventExecutor::DiscardQueued();
    StartSdk(consent);
    platform::android::ArboPluginStandIn::Get().Install(platform::android::Bridge::Get(), plugin);
  }
  ~ArboTestRig() {
    platform::android::ArboPluginStandIn::Get().Stop();
    platform::sdk::Sdk::Get().InstallAdNetwork(nullptr);
    network.reset();
    platform::android::Bridge::Get().Reset();
    engine::scene::Engine::Get().Reset();
    ArboEventExecutor::DiscardQueued();
  }

  void StartSdk(bool consent) {
    auto& sdk = platform::sdk::Sdk::Get();
    sdk.Start({.initSeconds = 0, .preferences = &prefs});
    sdk.privacy.Choose({consent, consent});
  }
  // The network the game uses, installed in the SDK.
  ArboAdNetwork& Network(bool standalone = true) {
    ArboSettings settings;
    settings.standalone = standalone;
    settings.contextLicenseKey = "test-key";
    network = std::make_unique<ArboAdNetwork>(platform::sdk::Sdk::Get(), settings);
    platform::sdk::Sdk::Get().InstallAdNetwork(network.get());
    return *network;
  }
  // One frame as the session runs it: the SDK, the plug-in, then the engine (which runs the executor).
  void Frames(int n, float seconds = 1 / 60.0f) {
    for (int i = 0; i < n; ++i) {
      platform::sdk::Sdk::Get().Tick(seconds);
      platform::android::ArboPluginStandIn::Get().Tick(seconds);
      engine::scene::Engine::Get().Frame(seconds);
    }
  }
  // A restart on the same store: a new SDK start and a new network.
  void Restart(bool consent = true) {
    platform::android::ArboPluginStandIn::Get().Stop();
    platform::sdk::Sdk::Get().InstallAdNetwork(nullptr);
    network.reset();
    ArboEventExecutor::DiscardQueued();
    StartSdk(consent);
    platform::android::ArboPluginStandIn::Get().Install(platform::android::Bridge::Get(),
                                                        {.loadSeconds = 0.1f});
  }
  platform::android::ArboPluginStandIn& Plugin() { return platform::android::ArboPluginStandIn::Get(); }
  engine::json::Value Signals() {
    auto text = network ? network->Sdk().LogSdkDebugInfo() : std::nullopt;
    return text ? engine::json::Parse(*text) : engine::json::Value();
  }

  support::MemoryPreferences prefs;
  std::unique_ptr<ArboAdNetwork> network;
};

}  // namespace arbo::testing

#include <benchmark/benchmark.h>

#include "arbo/ArboEventExecutor.h"
#include "arbo/ArboSdkCallbacks.h"
#include "arbo/ArboSignalsCollector.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/sdk/Sdk.h"

namespace {
using namespace platform::sdk;

// One plug-in event from its JSON text to the main-thread queue and through it: parsing, both payloads,
// the handler list's snapshot and the frame's drain.
void BM_ArboEventToMainThread(benchmark::State& state) {
  int seen = 0;
  auto sub = arbo::ArboSdkCallbacks::Rewarded.OnAdLoaded.Subscribe([&](const arbo::ArboAdInfo&) { ++seen; });
  const char* text =
      R"({"name":"OnRewardedAdLoadedEvent","id":"arbo-7","adFormat":"REWARDED","revenue":0.01,"creativeId":"c"})";
  for (auto _ : state) {
    arbo::ArboSdkCallbacks::HandleEventBackgroundCallback(text);
    arbo::ArboEventExecutor::RunQueued();
  }
  benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_ArboEventToMainThread);

// The publisher-signals object with twenty ads in this session's list and in the first ads', built and
// written as text, as after every load request.
void BM_ArboSignalsWithFullHistory(benchmark::State& state) {
  platform::prefs::MemoryPreferences prefs;
  Sdk::Get().Start({.initSeconds = 0, .preferences = &prefs});
  arbo::ArboSignalsCollector collector(Sdk::Get(), arbo::ArboSignalsHelper(&prefs), {});
  collector.Initialize(true, {});
  auto& m = Sdk::Get().analyticsManager;
  for (int i = 0; i < 20; ++i) {
    const std::string id = "rv-" + std::to_string(i);
    m.OnRewardedVideoLoadRequestEvent.Raise(AdAnalyticsInfo{id});
    m.OnRewardedVideoLoadedEvent.Raise(AdLoadedEventAnalyticsInfo{id, "arbo", "c", {}, 0.01});
    m.OnRewardedVideoClosedEvent.Raise(AdClosedEventAnalyticsInfo{id, "arbo", "c", 5000, true});
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::json::Dump(collector.BuildSignalsWithConsent()));
  Sdk::Get().Start({.initSeconds = 0});
}
BENCHMARK(BM_ArboSignalsWithFullHistory);

}  // namespace

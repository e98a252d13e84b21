// What a live flag read costs: it runs inside physics steps and frame updates, uncached.
#include <benchmark/benchmark.h>

#include "core/config/FeatureConfiguration.h"
#include "core/config/RemoteConfigsLoader.h"

namespace {

void BM_BoolFlagRead(benchmark::State& state) {
  core::config::FeatureConfiguration flags;
  for (auto _ : state) {
    bool on = flags.BossFight;
    benchmark::DoNotOptimize(on);
  }
}
BENCHMARK(BM_BoolFlagRead);

void BM_FloatFlagRead(benchmark::State& state) {
  core::config::FeatureConfiguration flags;
  for (auto _ : state) {
    float step = flags.fixedTimestep;
    benchmark::DoNotOptimize(step);
  }
}
BENCHMARK(BM_FloatFlagRead);

void BM_FlagLookupByName(benchmark::State& state) {
  core::config::FeatureConfiguration flags;
  for (auto _ : state) benchmark::DoNotOptimize(flags.GetFeatureIsEnabled("RedrawButton"));  // the last flag
}
BENCHMARK(BM_FlagLookupByName);

}  // namespace

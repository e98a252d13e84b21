#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "engine/scene/Engine.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace {
using namespace engine;

// One frame of 1000 running tweens: moves, scales and endless yoyo pulses on 500 objects, plus 250
// number tweens. Nothing completes during the run, so every frame does the full work.
void BM_ThousandTweensPerFrame(benchmark::State& state) {
  scene::Scene scene("Bench");
  auto& tweens = tween::Tweens::Of(scene);
  float sink = 0;
  for (int i = 0; i < 250; ++i) {
    auto& o = scene.Create("piece");
    tween::Move(o.transform, glm::vec3(i, 1, 0), 1e6f).SetEase(tween::Ease::outQuad);
    tween::Scale(o.transform, 2.0f, 0.5f)
        .SetLoops(tween::Tweener::kInfinite, tween::LoopType::yoyo)
        .SetEase(tween::Ease::inOutCubic);
    tween::RotateLocal(o.transform, glm::vec3(0, 0, 90), 1e6f).SetEase(tween::Ease::outBack);
    tweens.Number(0, 1, 1e6f, [&sink](float v) { sink += v; });
  }
  for (auto _ : state) {
    tweens.Step(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(sink);
  }
  state.counters["tweens"] = static_cast<double>(tweens.Count());
}
BENCHMARK(BM_ThousandTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

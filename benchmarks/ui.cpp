#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

using namespace engine;

namespace {

// A screen of 200 widgets: a grid of 100 buttons, each an image with a label on it.
std::vector<scene::Scene*> BuildScreen() {
  auto& engine = scene::Engine::Get();
  engine.Reset();
  engine.RegisterScene("Bench", [](scene::Scene& s) {
    auto& canvas = s.Create("Canvas");
    canvas.Add<ui::Canvas>();
    auto& grid = canvas.CreateChild("Grid");
    grid.Add<ui::Rect>().Fill(20, 150, 20, 200);
    auto& g = grid.Add<ui::Grid>();
    g.columns = 5;
    g.cellSize = {190, 150};
    g.spacing = {16, 16};
    for (int i = 0; i < 100; ++i) {
      auto& cell = grid.CreateChild("Button" + std::to_string(i));
      cell.Add<ui::Rect>();
      cell.Add<ui::Image>().cornerRadius = 30;
      cell.Add<ui::Button>();
      auto& caption = cell.CreateChild("Caption");
      caption.Add<ui::Rect>().Fill(10, 10, 10, 10);
      caption.Add<ui::Label>("ITEM " + std::to_string(i), 48).shrinkToFit = true;
    }
  });
  engine.LoadScene("Bench");
  input::Input::Get().SetScreenSize({540, 960});
  return {&engine.Active()};
}

// The engine outlives the benchmarks' statics otherwise; its scenes must go first.
struct Teardown {
  ~Teardown() { scene::Engine::Get().Reset(); }
};

void BM_LayoutScreen(benchmark::State& state) {
  Teardown teardown;
  auto scenes = BuildScreen();
  for (auto _ : state) ui::Layout(scenes, {540, 960});
}
BENCHMARK(BM_LayoutScreen);

// Changing every label's text makes each one break and fit its text again.
void BM_LayoutScreenNewTexts(benchmark::State& state) {
  Teardown teardown;
  auto scenes = BuildScreen();
  auto labels = scenes[0]->FindComponents<ui::Label>();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (ui::Label* l : labels) l->text = "PRICE " + std::to_string(round);
    ui::Layout(scenes, {540, 960});
  }
}
BENCHMARK(BM_LayoutScreenNewTexts);

// HitTest lays out first, as the event system and test tools call it.
void BM_HitTest(benchmark::State& state) {
  Teardown teardown;
  auto scenes = BuildScreen();
  base::Random random(7);
  for (auto _ : state) {
    const glm::vec2 p{random.Range(0.0f, 540.0f), random.Range(0.0f, 960.0f)};
    benchmark::DoNotOptimize(ui::HitTest(scenes, p));
  }
}
BENCHMARK(BM_HitTest);

void BM_TappableControls(benchmark::State& state) {
  Teardown teardown;
  auto scenes = BuildScreen();
  for (auto _ : state) benchmark::DoNotOptimize(ui::TappableControls(scenes));
}
BENCHMARK(BM_TappableControls);

}  // namespace

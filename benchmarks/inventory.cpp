#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "battle/carts/Cart.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/CartLayers.h"
#include "battle/drawing/Draw.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Engine.h"
#include "meta/inventory/CartPart.h"
#include "meta/inventory/PartBuilder.h"
#include "scenes/Drawing.h"

namespace {

using engine::scene::Scene;

// Reading and checking the whole part catalogue, as the first scene of a run does.
void CatalogueLoad(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(meta::inventory::CartPartCatalog::Load().Size());
}

// Every catalogue part placed on a fresh player's cart, as a drawing screen full of parts: part of the
// scene reload's budget once per placed part.
void PlaceEveryPart(benchmark::State& state) {
  auto& engine = engine::scene::Engine::Get();
  const auto catalog = meta::inventory::CartPartCatalog::Load();
  engine.Reset();
  engine.RegisterScene("Garage", [](Scene&) {});
  for (auto _ : state) {
    state.PauseTiming();
    engine.LoadScene("Garage");
    engine.Frame(0);
    Scene& scene = engine.Active();
    battle::carts::CartLayers::Setup(scene.Service<engine::physics::World2D>());
    auto t = battle::carts::CartTemplate::Load("Prefabs/Blueprints/Cart 1");
    auto& cart = battle::carts::CartBuilder::Build(scene, t, {});
    scenes::BuildDrawing(scene, cart).Init();
    state.ResumeTiming();
    float x = -6;
    for (const auto& part : catalog.parts()) {
      meta::inventory::PartBuilder::Place(cart, part, {x, 2, 0});
      x += 0.5f;
    }
    engine.Frame(1 / 60.0f);
  }
  state.counters["parts"] = static_cast<double>(catalog.Size());
  engine.Reset();
}

}  // namespace

BENCHMARK(CatalogueLoad)->Name("Inventory/CatalogueLoad")->Unit(benchmark::kMillisecond);
BENCHMARK(PlaceEveryPart)->Name("Inventory/PlaceEveryPart")->Unit(benchmark::kMillisecond);

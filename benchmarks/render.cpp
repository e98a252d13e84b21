#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/DynamicResolution.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "scenes/Sandbox.h"

using namespace engine::render;

namespace {

// 300 lit meshes of six shapes with blob shadows on a ground, seen by a perspective camera over a sky,
// drawn offscreen at 540x960 and waited for: one frame as the software GL draws it, with and without
// multisampling, and at a lowered render scale (percent of each side) stretched back to full size.
void BM_Render300LitMeshes(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window window(
      {.size = {540, 960}, .hidden = true, .msaaSamples = static_cast<int>(state.range(0)), .vsync = false});
  Renderer renderer;
  engine::scene::Scene scene("Benchmark");
  auto& cam = scene.Create("Camera");
  cam.transform.localPosition = {0, 8, -30};
  cam.transform.localRotation = glm::quat(glm::radians(glm::vec3(12, 0, 0)));
  cam.Add<Camera>().allowDynamicResolution = true;
  DynamicResolution::SetScale(static_cast<float>(state.range(1)) / 100);
  const MeshPtr shapes[] = {
      std::make_shared<Mesh>(MeshBuilder::RoundedBox({1, 1, 1}, 0.2f)),
      std::make_shared<Mesh>(MeshBuilder::Sphere(0.6f)),
      std::make_shared<Mesh>(MeshBuilder::Cylinder(0.5f, 1)),
      std::make_shared<Mesh>(MeshBuilder::Capsule(0.4f, 1.4f)),
      std::make_shared<Mesh>(MeshBuilder::Rock(7, 0.7f)),
      std::make_shared<Mesh>(MeshBuilder::Tree(3, 2)),
  };
  auto& ground = scene.Create("Ground");
  ground.transform.localPosition = {0, -1, 10};
  ground
      .Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box({40, 1, 40})),
                         Material{.color = Rgb(0x7BD86A)})
      .receivesShadows = true;
  for (int i = 0; i < 300; ++i) {
    auto& o = scene.Create("Solid");
    o.transform.localPosition = {(i % 20) * 1.6f - 15, 0.2f + (i / 100) * 1.5f, (i / 20 % 5) * 3.0f};
    o.transform.localRotation = glm::quat(glm::vec3(0, 0.3f * i, 0));
    auto& r = o.Add<MeshRenderer>(shapes[i % 6], Material{.color = i % 2 ? Rgb(0x1E88F7) : Rgb(0xF0483E)});
    r.blobShadow = i < 100;
  }
  for (auto _ : state) {
    renderer.Draw({&scene}, {540, 960});
    renderer.Finish();
  }
  state.counters["drawCalls"] = renderer.Stats().drawCalls;
  state.counters["triangles"] = renderer.Stats().triangles;
  state.counters["samples"] = window.MsaaSamples();
  state.counters["scaledCameras"] = renderer.Stats().scaledCameras;
  DynamicResolution::SetScale(1);
}
BENCHMARK(BM_Render300LitMeshes)
    ->ArgNames({"msaa", "scale"})
    ->Args({0, 100})
    ->Args({4, 100})
    ->Args({4, 50})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The demo scene's fight-like frame (sky, water, scenery, two carts, a line, sparks) with 4x
// multisampling, as the game draws it.
void BM_RenderSandboxFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window window({.size = {540, 960}, .hidden = true, .vsync = false});
  Renderer renderer;
  auto& engine = engine::scene::Engine::Get();
  engine.Reset();
  scenes::RegisterSandbox();
  engine.LoadScene("Sandbox");
  for (auto _ : state) {
    engine.Frame(1 / 60.0f);
    renderer.Draw({540, 960});
    renderer.Finish();
  }
  state.counters["drawCalls"] = renderer.Stats().drawCalls;
  state.counters["triangles"] = renderer.Stats().triangles;
  engine.Reset();
}
BENCHMARK(BM_RenderSandboxFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

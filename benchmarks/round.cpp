#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Session.h"
#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
#include "core/controller/GameController.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawInterface.h"
#include "engine/ui/HitTest.h"
#include "scenes/GameScene.h"

// The real game in a hidden 540x960 window on the software GL, as a player meets it: the first frame
// after start, a drawn fight frame, and the reload of the game scene that begins every round.

namespace {

namespace fs = std::filesystem;
using engine::input::Input;
using engine::input::PointerEvent;

constexpr glm::ivec2 kScreen{540, 960};
constexpr float kFrame = 1.0f / 60;

// A fresh data folder whose privacy choice is made, so no dialog stands over the round.
fs::path FreshDataFolder() {
  std::string pattern = (fs::temp_directory_path() / "inkcart-bench-XXXXXX").string();
  fs::path dir = mkdtemp(pattern.data());
  std::ofstream(dir / "preferences.json") << R"({"sdk.privacy.chosen": 1})";
  return dir;
}

// A window, its renderer and a game session on a fresh folder; the folder goes with it.
struct Game {
  fs::path dir = FreshDataFolder();
  engine::render::Window window{{.size = kScreen, .hidden = true, .vsync = false}};
  engine::render::Renderer renderer;
  std::unique_ptr<app::Session> session;

  explicit Game(std::string remoteConfig = "standard") {
    renderer.SetOverlay([](glm::ivec2 size) { engine::ui::DrawInterface(engine::ui::EngineScenes(), size); });
    std::string error;
    session = app::Session::Start(
        {.dataDir = dir, .remoteConfig = std::move(remoteConfig), .seed = 3, .size = kScreen}, error);
    if (!session) throw std::runtime_error(error);
  }
  ~Game() {
    session.reset();
    engine::ui::ReleaseInterfaceGraphics();
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // One frame as the desktop loop runs it: the game, then the drawing, waited for.
  void Frame() {
    const double start = engine::time::Clock::Monotonic();
    session->Frame(kFrame, kScreen);
    const double stepped = engine::time::Clock::Monotonic();
    renderer.Draw(kScreen);
    renderer.Finish();
    gameSeconds += stepped - start;
    drawSeconds += engine::time::Clock::Monotonic() - stepped;
  }
  // Wall time spent in the game's frames and in drawing them, since the last reset.
  double gameSeconds = 0, drawSeconds = 0;
  void ReportParts(benchmark::State& state) {
    const double n = static_cast<double>(state.iterations());
    state.counters["gameMs"] = 1000 * gameSeconds / n;
    state.counters["drawMs"] = 1000 * drawSeconds / n;
  }
  int DrawCalls() const { return renderer.Stats().drawCalls + engine::ui::InterfaceDrawCalls(); }

  static std::string State() {
    auto r = engine::base::Watch::Read("state");
    return r ? r->text : "";
  }
  static battle::carts::Cart* Player() {
    auto& engine = engine::scene::Engine::Get();
    return engine.HasActive() ? battle::carts::FightContext::Of(engine.Active()).player.Get() : nullptr;
  }
  bool FramesUntil(const std::function<bool()>& test, int limit = 60 * 30) {
    for (int i = 0; i < limit; ++i) {
      if (test()) return true;
      Frame();
    }
    return false;
  }

  static glm::vec2 OnScreen(const battle::carts::Piece& piece) {
    auto* camera = engine::render::Camera::Main();
    return glm::vec2(camera->WorldToScreen(piece.transform().Position(), kScreen));
  }
  // A finger stroke through screen points, a few pixels a frame.
  void Stroke(const std::vector<glm::vec2>& points) {
    Input::Get().Feed({PointerEvent::Kind::down, points.front()});
    Frame();
    for (size_t i = 1; i < points.size(); ++i)
      for (int s = 1; s <= 12; ++s) {
        Input::Get().Feed({PointerEvent::Kind::move, glm::mix(points[i - 1], points[i], s / 12.0f)});
        Frame();
      }
    Input::Get().Feed({PointerEvent::Kind::up, points.back()});
    Frame();
  }

  // A tap at the centre of the named control, held for one frame; false when it is not tappable.
  bool TapIfShown(const std::string& name) {
    glm::vec2 at;
    if (!engine::ui::TapPoint(engine::ui::EngineScenes(), name, at)) return false;
    Input::Get().Feed({PointerEvent::Kind::down, at});
    Frame();
    Input::Get().Feed({PointerEvent::Kind::up, at});
    Frame();
    return true;
  }
  void Tap(const std::string& name) {
    if (!TapIfShown(name)) throw std::runtime_error("no " + name);
  }
  // Reaches the drawing, joins both wheels under the seat with one stroke and starts the fight. The
  // sample event's welcome covers the first drawing, so it is closed first, as a player must.
  void ReachFight() {
    if (!FramesUntil([] { return State() == "draw" && Player(); }))
      throw std::runtime_error("no drawing screen");
    FramesUntil([] { return false; }, 30);
    const auto welcomed = [] {
      glm::vec2 at;
      return engine::ui::TapPoint(engine::ui::EngineScenes(), "SeasonalIntroCloseButton", at);
    };
    if (FramesUntil(welcomed, 120)) {
      Tap("SeasonalIntroCloseButton");
      FramesUntil([] { return false; }, 30);
    }
    auto* cart = Player();
    const glm::vec2 seat = OnScreen(*cart->seat) + glm::vec2(0, 20);
    std::vector<glm::vec2> stroke;
    if (!cart->wheels.empty()) stroke.push_back(OnScreen(*cart->wheels.front()));
    stroke.push_back(seat);
    if (cart->wheels.size() > 1) stroke.push_back(OnScreen(*cart->wheels.back()));
    Stroke(stroke);
    FramesUntil([] { return false; }, 60);  // the pieces pop in
    core::controller::GameController::Inst()->StartFight();
    if (!FramesUntil([] { return State() == "play"; })) throw std::runtime_error("no fight");
  }

  // Holds the finger and pushes it right, as a player drives at the enemy.
  void Drive(float& finger) {
    if (finger > 0.9f || finger <= 0) {
      if (finger > 0) Input::Get().Feed({PointerEvent::Kind::up, {finger * kScreen.x, 0.75f * kScreen.y}});
      finger = 0.3f;
      Input::Get().Feed({PointerEvent::Kind::down, {finger * kScreen.x, 0.75f * kScreen.y}});
    }
    finger += 0.004f;
    Input::Get().Feed({PointerEvent::Kind::move, {finger * kScreen.x, 0.75f * kScreen.y}});
  }
};

// Start to the first frame on screen: window and GL context, the session (preferences, save, every data
// file checked, the scenes registered) and the first frame drawn.
void BM_FirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  for (auto _ : state) {
    auto game = std::make_unique<Game>();
    game->Frame();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of a fight the player drives: the game's step and the frame drawn, waited for. A fight that
// ends is replaced by the next round's, untimed, so every frame counted is one of a fight.
void BM_FightFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Game game;
  float finger = 0;
  auto nextFight = [&] {
    finger = 0;
    game.ReachFight();
    for (int i = 0; i < 90; ++i) {  // the camera handover is over
      game.Drive(finger);
      game.Frame();
    }
  };
  nextFight();
  int most = 0, fights = 1, outside = 0;
  game.gameSeconds = game.drawSeconds = 0;
  for (auto _ : state) {
    if (Game::State() != "play") {
      state.PauseTiming();
      const double game0 = game.gameSeconds, draw0 = game.drawSeconds;
      engine::scene::Engine::Get().LoadScene(scenes::kGameSceneName);
      nextFight();
      ++fights;
      game.gameSeconds = game0;
      game.drawSeconds = draw0;
      state.ResumeTiming();
    }
    game.Drive(finger);
    game.Frame();
    outside += Game::State() != "play";
    most = std::max(most, game.DrawCalls());
  }
  state.counters["drawCalls"] = most;
  state.counters["triangles"] = game.renderer.Stats().triangles;
  state.counters["fights"] = fights;
  state.counters["framesAfterTheEnd"] = outside;  // the last frame of each fight, at most
  game.ReportParts(state);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();

// The reload of the game scene that begins every round: the frame that builds the new scene and draws
// it. The next frame, where its objects start, is counted apart ("startMs"). Under the standard
// configuration and under the defaults, which leave the shop, inventory, quests and leagues off.
// A player with ten wins has every tab open and a league running.
void BM_SceneReload(benchmark::State& state, const char* remoteConfig, int wins) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Game game(remoteConfig);
  if (!game.FramesUntil([] { return Game::State() == "draw" && Game::Player(); }))
    throw std::runtime_error("no drawing screen");
  core::controller::GameController::Inst()->data().gamesWin = wins;
  double startSeconds = 0, loadSeconds = 0, loadDrawSeconds = 0;
  for (auto _ : state) {
    engine::scene::Engine::Get().LoadScene(scenes::kGameSceneName);
    game.gameSeconds = game.drawSeconds = 0;
    game.Frame();  // the load happens at the end of this frame's step
    loadSeconds += game.gameSeconds;
    loadDrawSeconds += game.drawSeconds;
    state.PauseTiming();
    const double start = engine::time::Clock::Monotonic();
    game.Frame();
    startSeconds += engine::time::Clock::Monotonic() - start;
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["startMs"] = 1000 * startSeconds / n;
  state.counters["gameMs"] = 1000 * loadSeconds / n;  // the step, with the scene built
  state.counters["drawMs"] = 1000 * loadDrawSeconds / n;
}
BENCHMARK_CAPTURE(BM_SceneReload, standard, "standard", 0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneReload, standard_ten_wins, "standard", 10)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SceneReload, defaults, "defaults", 0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One frame of the shop's flag tab, its longest list, while a finger drags it up and down: the layout,
// the hit test of the moving pointer and the drawing of every tile. A player with one win sees the tabs.
void BM_ShopListScrollFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Game game;
  if (!game.FramesUntil([] { return Game::State() == "draw" && Game::Player(); }))
    throw std::runtime_error("no drawing screen");
  core::controller::GameController::Inst()->data().gamesWin = 1;
  engine::scene::Engine::Get().LoadScene(scenes::kGameSceneName);
  game.FramesUntil([] { return false; }, 120);  // the load and its transition
  game.TapIfShown("SeasonalIntroCloseButton");  // the sample event welcomes a new player
  game.FramesUntil([] { return false; }, 30);
  game.Tap("ShopTab");
  game.FramesUntil([] { return false; }, 30);
  game.Tap("ShopTab5");
  game.FramesUntil([] { return false; }, 30);
  const glm::vec2 top{0.5f * kScreen.x, 0.45f * kScreen.y}, bottom{0.5f * kScreen.x, 0.75f * kScreen.y};
  Input::Get().Feed({PointerEvent::Kind::down, bottom});
  game.Frame();
  int step = 0;
  game.gameSeconds = game.drawSeconds = 0;
  for (auto _ : state) {
    // Up over 30 frames and back over 30, never lifting the finger.
    const float t = static_cast<float>(step < 30 ? step : 60 - step) / 30;
    step = (step + 1) % 60;
    Input::Get().Feed({PointerEvent::Kind::move, glm::mix(bottom, top, t)});
    game.Frame();
  }
  Input::Get().Feed({PointerEvent::Kind::up, bottom});
  state.counters["drawCalls"] = game.DrawCalls();
  game.ReportParts(state);
}
BENCHMARK(BM_ShopListScrollFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One frame of the drawing screen before the first stroke.
void BM_DrawingFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Game game;
  if (!game.FramesUntil([] { return Game::State() == "draw" && Game::Player(); }))
    throw std::runtime_error("no drawing screen");
  game.FramesUntil([] { return false; }, 60);
  game.gameSeconds = game.drawSeconds = 0;
  for (auto _ : state) game.Frame();
  state.counters["drawCalls"] = game.DrawCalls();
  game.ReportParts(state);
}
BENCHMARK(BM_DrawingFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/arena/ArenaShape.h"
#include "battle/cameras/MultipleTargetCamera.h"
#include "battle/cameras/PerspectiveSwitcher.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "scenes/FightWorld.h"
#include "support/FlagScope.h"

using namespace engine::render;

namespace {

// Every packaged arena under the fight camera, after the projection switch and the framing have settled:
// both carts are on screen in their colours. INKCART_ARENA_SHOTS=<folder> keeps the pictures.
TEST(FightWorldTest, EveryArenaFramesBothCartsInTheirColours) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window window({.size = {540, 960}, .hidden = true, .vsync = false});
  Renderer renderer;
  auto& engine = engine::scene::Engine::Get();
  const size_t arenas = battle::arena::ArenaShape::List().size();
  ASSERT_GE(arenas, 6u);
  for (size_t i = 0; i < arenas; ++i) {
    engine.Reset();
    scenes::RegisterArenaPreview();
    scenes::arenaPreviewChoice = {static_cast<int>(i), static_cast<int>(i)};
    engine.LoadScene("ArenaPreview");
    for (int f = 0; f < 150; ++f) engine.Frame(1 / 60.0f);
    renderer.Draw({540, 960});
    const Image image = renderer.ReadPixels();
    if (const char* dir = std::getenv("INKCART_ARENA_SHOTS"))
      renderer.SavePng(std::string(dir) + "/arena" + std::to_string(i) + ".png");
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    for (auto [name, blue] : {std::pair{"Player", true}, std::pair{"Enemy", false}}) {
      const auto* hull = engine.Active().Find(name)->Find("Hull");
      const glm::vec3 at = camera->WorldToScreen(hull->transform.Position(), {540, 960});
      ASSERT_TRUE(at.x > 0 && at.x < 540 && at.y > 0 && at.y < 960) << name << " off screen in arena " << i;
      const glm::u8vec4 px = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
      if (blue)
        EXPECT_GT(px.b, px.r + 60) << name << " in arena " << i;
      else
        EXPECT_GT(px.r, px.b + 60) << name << " in arena " << i;
    }
  }
  engine.Reset();
}

// The fight camera as the scene sets it, settled on two seats: on a 9:16 and a 9:21 screen, whatever the
// seats' spread, both carts (4 world units each side of a seat) stay on screen and fill most of its
// width, and the riders stand in the frame's lower middle, clear of the header.
TEST(FightWorldTest, TheFightCameraFillsTheWidthWithBothCartsAtEverySpread) {
  support::FlagScope flags;
  auto& engine = engine::scene::Engine::Get();
  for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(540, 1260)}) {
    for (const float spread : {4.0f, 10.0f, 20.0f, 30.0f}) {
      SCOPED_TRACE(std::to_string(screen.y) + " px high, seats " + std::to_string(spread) + " apart");
      engine::input::Input::Get().SetScreenSize(screen);
      engine.Reset();
      engine.RegisterScene("Fight", [](engine::scene::Scene&) {});
      engine.LoadScene("Fight");
      auto& scene = engine.Active();
      engine::scene::Object& eye = scene.Create("Main Camera");
      eye.tag = "MainCamera";
      eye.transform.localPosition = {7.5f, 14, -50};
      scenes::BuildFightCameras(eye);
      engine::scene::Object& player = scene.Create("PlayerSeat");
      engine::scene::Object& enemy = scene.Create("EnemySeat");
      player.transform.localPosition = {8 - spread / 2, 0.5f, 0};
      enemy.transform.localPosition = {8 + spread / 2, 0.5f, 0};
      engine.Frame(1 / 60.0f);
      auto* camera = eye.Get<Camera>();
      eye.Get<battle::cameras::PerspectiveSwitcher>()->EnableSwitch();
      eye.Get<battle::cameras::MultipleTargetCamera>()->Init({&player, &enemy});
      for (int f = 0; f < 600; ++f) engine.Frame(1 / 60.0f);
      const float left = camera->WorldToScreen(player.transform.Position() - glm::vec3(4, 0, 0), screen).x;
      const float right = camera->WorldToScreen(enemy.transform.Position() + glm::vec3(4, 0, 0), screen).x;
      EXPECT_GT(left, 0);
      EXPECT_LT(right, static_cast<float>(screen.x));
      EXPECT_GT((right - left) / static_cast<float>(screen.x), 0.6f);
      const float y =
          camera->WorldToScreen(player.transform.Position(), screen).y / static_cast<float>(screen.y);
      EXPECT_GT(y, 0.45f);
      EXPECT_LT(y, 0.75f);
    }
  }
  engine.Reset();
}

// Feature waterAndSky switches the calm old water for the presets' moving water and the sky's clouds; without
// it the old look stays.
TEST(FightWorldTest, TheNewerWaterAndSkyFollowTheirFeature) {
  for (bool on : {true, false}) {
    support::FlagScope flags;
    flags.Set<core::config::WorldConfig>([on](auto& c) {
      c.isEnabled = true;
      c.waterAndSky = on;
    });
    auto& engine = engine::scene::Engine::Get();
    engine.Reset();
    engine.RegisterScene("Looks", [](engine::scene::Scene& scene) { scenes::BuildLooks(scene); });
    engine.LoadScene("Looks");
    engine.Frame(1 / 60.0f);
    auto* looks = engine.Active().Find("Looks");
    ASSERT_NE(looks, nullptr);
    EXPECT_EQ(looks->Find("OldWater")->activeSelf(), !on) << on;
    EXPECT_EQ(looks->Find("PrettyWater")->activeSelf(), on) << on;
    EXPECT_EQ(looks->Find("SkyClouds")->activeSelf(), on) << on;
  }
  engine::scene::Engine::Get().Reset();
}

}  // namespace

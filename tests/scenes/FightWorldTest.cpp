#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/arena/ArenaShape.h"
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

/*
 * Draws the demo scene into a hidden window, reads the picture back, and checks that each cart's
 * body shows its side's colour and that the frame stays under 80 draw calls. The scene's main
 * camera also tells which pixel to sample, so the check follows the carts wherever they stand.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "scenes/Sandbox.h"

using namespace engine::render;

namespace {

// The demo scene drawn offscreen at the game's size: each side in its colour, within the frame budget.
TEST(SandboxTest, DrawsBothCartsInTheirColoursUnderTheDrawCallBudget) {
  // SDL reads this variable when its video starts, so it has to be set before the window is made.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window window({.size = {540, 960}, .hidden = true, .vsync = false});
  Renderer renderer;
  auto& engine = engine::scene::Engine::Get();
  engine.Reset();
  scenes::RegisterSandbox();
  engine.LoadScene("Sandbox");
  // Half a second of game time passes before the picture is taken.
  for (int i = 0; i < 30; ++i) engine.Frame(1 / 60.0f);
  renderer.Draw({540, 960});
  const Image image = renderer.ReadPixels();
  if (const char* shot = std::getenv("INKCART_SANDBOX_SHOT")) renderer.SavePng(shot);

  const Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  for (auto [name, blueSide] : {std::pair{"Player", true}, std::pair{"Enemy", false}}) {
    auto* body = engine.Active().Find(name)->Find("Body");
    const glm::vec3 at = camera->WorldToScreen(body->transform.Position(), {540, 960});
    const glm::u8vec4 px = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
    if (blueSide) {
      // A lead of 60 out of 255 over the other channel leaves room for shading but not for a grey
      // or wrongly coloured body.
      EXPECT_GT(px.b, px.r + 60) << name;
    } else {
      EXPECT_GT(px.r, px.b + 60) << name;
    }
  }
  EXPECT_LT(renderer.Stats().drawCalls, 80);
  engine.Reset();
}

}  // namespace

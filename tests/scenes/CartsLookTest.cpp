/*
 * Draws a small battle scene into a hidden window, reads the picture back and checks the colour of
 * one pixel on each rider. The player must come out clearly blue and the enemy clearly red. The
 * window, the drawing and the projection to the screen share the size 540 by 960, so a projected
 * point can be used directly as a pixel position.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace battle {
namespace {

using namespace engine::render;
using carts::Cart;

class CartsLookTest : public BattleFixture {};

// A drawn player cart and a mirrored enemy, offscreen at the game's size: each rider in its side's
// colour. INKCART_CARTS_SHOT=file.png keeps the picture.
TEST_F(CartsLookTest, RidersAndCartsShowTheirSidesColours) {
  // SDL picks its video driver when it starts, so this must be set before the window opens; no
  // display is needed then.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window window({.size = {540, 960}, .hidden = true, .vsync = false});
  Renderer renderer;
  auto& cam = scene().Create("Main Camera");
  cam.tag = "MainCamera";
  cam.transform.localPosition = {0.2f, -2.0f, -22};
  cam.Add<Camera>().fieldOfView = 45;
  auto floor = Mesh::Shared("test floor", [] { return MeshBuilder::RoundedBox({30, 1, 5}, 0.2f); });
  scene()
      .Create("Floor")
      .Add<MeshRenderer>(floor, Material{.color = {0.48f, 0.85f, 0.42f, 1}})
      .receivesShadows = true;
  scene().Find("Floor")->transform.localPosition = {0, -5.5f, 0};

  Cart& player = Blueprint(5, {-3.2f, -4.4f});
  Cart& enemy = Blueprint(4, {3.4f, -4.4f}, true);
  auto& draw =
      DrawOn(player, {{{-1.9f, 0.1f}, {1.9f, 0.1f}, {1.2f, 0.9f}, {-0.2f, 1.0f}}, {{0, 0.2f}, {0, 1.1f}}});
  StartFight(&draw);
  (void)enemy;
  state = carts::GameState::draw;  // keep the carts still for the picture
  Run(0.5f);
  renderer.Draw({540, 960});
  const Image image = renderer.ReadPixels();
  // Saved before the colours are checked, so a failing run leaves its picture too.
  if (const char* shot = std::getenv("INKCART_CARTS_SHOT")) renderer.SavePng(shot);

  const Camera* camera = Camera::Main();
  for (auto [cart, blue] : {std::pair{&player, true}, std::pair{&enemy, false}}) {
    // The point lies 0.8 above the seat and 0.2 nearer to the camera, which stands at negative z.
    const glm::vec3 torso = cart->seat->transform().Position() + glm::vec3(0, 0.8f, -0.2f);
    const glm::vec3 at = camera->WorldToScreen(torso, {540, 960});
    const glm::u8vec4 px = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
    if (blue) {
      // The bytes are widened to int before 60 is added, so the sum can't wrap at 255. The margin
      // makes a grey or weakly tinted pixel fail.
      EXPECT_GT(px.b, px.r + 60) << "player";
    } else {
      EXPECT_GT(px.r, px.b + 60) << "enemy";
    }
  }
}

}  // namespace
}  // namespace battle

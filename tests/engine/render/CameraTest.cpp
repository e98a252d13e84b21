/*
 * Checks the camera's mapping between world and screen, its projection matrix and the size it
 * renders at. The mapping tests use a portrait target of 1080 by 2400 and a camera placed off the
 * origin, so an ignored position or aspect shows up as a wrong pixel. The render size also depends
 * on DynamicResolution, whose scale is static and therefore outlives a single test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DynamicResolution.h"
#include "engine/scene/Scene.h"

using namespace engine::render;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  Camera& Make(bool orthographic) {
    auto& o = scene_.Create("Camera");
    o.transform.localPosition = {2, 1, -10};
    Camera& c = o.Add<Camera>();
    c.orthographic = orthographic;
    return c;
  }
  engine::scene::Scene scene_{"Test"};
  const glm::ivec2 target_{1080, 2400};
};

TEST_F(CameraTest, OrthographicViewSpansItsSizeAroundTheCamera) {
  Camera& c = Make(true);
  // This is half the height of the view: 50 units up from the camera reaches the top edge, and 50
  // * 0.45 = 22.5 to the right reaches the right edge.
  c.orthographicSize = 50;
  // Aspect 0.45: 22.5 units either side; x to the right, y up, screen y down.
  const glm::vec3 right = c.WorldToScreen({2 + 22.5f, 1, 0}, target_);
  const glm::vec3 top = c.WorldToScreen({2, 1 + 50, 0}, target_);
  EXPECT_NEAR(right.x, 1080, 0.01f);
  EXPECT_NEAR(right.y, 1200, 0.01f);
  EXPECT_NEAR(top.y, 0, 0.01f);
}

TEST_F(CameraTest, ScreenToWorldInvertsWorldToScreen) {
  for (bool orthographic : {false, true}) {
    Camera& c = Make(orthographic);
    c.transform().localRotation = glm::quat(glm::radians(glm::vec3(10, -20, 0)));
    // A viewport away from the corner makes both directions account for its offset and its size.
    c.viewport = {0.1f, 0.2f, 0.5f, 0.6f};
    const glm::vec3 screen = c.WorldToScreen({3, -2, 4}, target_);
    // ScreenToWorld takes the depth along the view direction, not the straight distance to the
    // point, hence the projection onto Forward.
    const float distance = glm::dot(glm::vec3(3, -2, 4) - c.transform().Position(), c.transform().Forward());
    const glm::vec3 back = c.ScreenToWorld(glm::vec2(screen), distance, target_);
    EXPECT_NEAR(glm::distance(back, glm::vec3(3, -2, 4)), 0, 1e-3f) << orthographic;
  }
}

TEST_F(CameraTest, CustomProjectionHoldsUntilReset) {
  Camera& c = Make(false);
  const glm::mat4 custom = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 10.0f);
  c.SetProjectionMatrix(custom);
  EXPECT_EQ(c.ProjectionMatrix(0.5f), custom);
  c.ResetProjectionMatrix();
  const glm::mat4 built = c.ProjectionMatrix(0.5f);
  // The vertical scale is 1 / tan of half the field of view, and the horizontal one is that
  // divided by the aspect, so 0.5 doubles it.
  EXPECT_NEAR(built[1][1], 1 / std::tan(glm::radians(30.0f)), 1e-5f) << "a 60 degree field of view";
  EXPECT_NEAR(built[0][0], built[1][1] * 2, 1e-5f) << "at aspect 0.5";
}

TEST_F(CameraTest, OnlyAnAllowingCameraThatClearsItsColourDrawsAtTheDynamicScale) {
  Camera& c = Make(false);
  const glm::ivec2 viewport{540, 960};
  EXPECT_EQ(c.RenderSize(viewport), viewport);  // scale 1
  DynamicResolution::SetScale(0.5f);
  EXPECT_EQ(c.RenderSize(viewport), viewport) << "not allowed";
  c.allowDynamicResolution = true;
  struct Case {
    Camera::Clear clear;
    glm::ivec2 size;
  };
  // With scaling allowed, 540 by 960 halves to 270 by 480 for the two modes that fill the colour;
  // the other two keep the full size.
  for (const Case& k : {Case{Camera::Clear::sky, {270, 480}}, Case{Camera::Clear::color, {270, 480}},
                        Case{Camera::Clear::depth, viewport}, Case{Camera::Clear::nothing, viewport}}) {
    c.clear = k.clear;
    EXPECT_EQ(c.RenderSize(viewport), k.size) << static_cast<int>(k.clear);
  }
  c.clear = Camera::Clear::sky;
  DynamicResolution::SetScale(0.01f);  // held at the floor
  EXPECT_FLOAT_EQ(DynamicResolution::Scale(), DynamicResolution::kMinScale);
  EXPECT_EQ(c.RenderSize({1, 1}), glm::ivec2(1, 1));  // never no pixels
  // Not a number must not become the scale; it still reads as the minimum set before.
  DynamicResolution::SetScale(std::nanf(""));
  EXPECT_FLOAT_EQ(DynamicResolution::Scale(), DynamicResolution::kMinScale);
  // Values above 1 are held at 1. This also leaves the shared scale at 1, which the first check of
  // this test relies on and later tests may too.
  DynamicResolution::SetScale(7);
  EXPECT_FLOAT_EQ(DynamicResolution::Scale(), 1);
  EXPECT_EQ(c.RenderSize(viewport), viewport);
}

}  // namespace

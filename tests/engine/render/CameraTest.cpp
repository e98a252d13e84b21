#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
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
    c.viewport = {0.1f, 0.2f, 0.5f, 0.6f};
    const glm::vec3 screen = c.WorldToScreen({3, -2, 4}, target_);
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
  EXPECT_NEAR(built[1][1], 1 / std::tan(glm::radians(30.0f)), 1e-5f) << "a 60 degree field of view";
  EXPECT_NEAR(built[0][0], built[1][1] * 2, 1e-5f) << "at aspect 0.5";
}

}  // namespace

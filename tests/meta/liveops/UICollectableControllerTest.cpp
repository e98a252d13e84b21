/*
 * These tests check the controller that sends out coins when a key is pressed, and that it stays
 * reachable across a scene reload. A small scene with one coin burst and one controller is
 * registered and loaded, and the number of coins in flight tells whether a burst took place.
 */
#include "meta/liveops/UICollectableController.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"

namespace meta::liveops {
namespace {

using engine::scene::Engine;
using engine::scene::Object;

class UICollectableControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    // The engine runs this builder on each load, so a reload makes a fresh burst and a second
    // controller.
    Engine::Get().RegisterScene("Game", [](engine::scene::Scene& scene) {
      Object& burst = scene.Create("CoinBurst");
      burst.Add<engine::ui::Rect>();
      burst.CreateChild("Coin").Add<engine::ui::Rect>();
      auto& coins = burst.Add<widgets::CoinAnimScript>();
      scene.Create("Collectables").Add<UICollectableController>().coinAnim =
          engine::scene::Ref<widgets::CoinAnimScript>(&coins);
    });
    Engine::Get().LoadScene("Game");
    Frame();
  }
  void TearDown() override { Engine::Get().Reset(); }
  static void Frame() {
    Engine::Get().Frame(1.0f / 60);
    engine::input::Input::Get().EndFrame();
  }
  static size_t InFlight() {
    auto* c = UICollectableController::Instance();
    return c && c->coinAnim ? c->coinAnim->coins.size() : 0;
  }
};

// The key's press bursts once; holding it does not repeat the burst.
TEST_F(UICollectableControllerTest, KeyABurstsTwentyCoinsOncePerPress) {
  auto& input = engine::input::Input::Get();
  EXPECT_EQ(InFlight(), 0u);
  input.FeedKey("a", true);
  Frame();
  EXPECT_EQ(InFlight(), 20u);
  Frame();
  // A burst per frame instead of per press would make this 40.
  EXPECT_EQ(InFlight(), 20u);
  // The fixture does not reset Input, so a key left down would carry over into the next test.
  input.FeedKey("a", false);
  Frame();
}

TEST_F(UICollectableControllerTest, FoundOnceItsObjectOutlivesTheScene) {
  // The lookup has to come before the reload, because being found is what makes the object outlive
  // its scene. Afterwards the builder has made another controller, and the first must still be the
  // one returned.
  UICollectableController* found = UICollectableController::Instance();
  ASSERT_NE(found, nullptr);
  Engine::Get().ReloadScene();
  Frame();
  EXPECT_EQ(UICollectableController::Instance(), found);
}

}  // namespace
}  // namespace meta::liveops

/*
 * These tests take the idle screen through its whole cycle in a running game: it waits for six
 * idle seconds and a rectangle ad, fades in, shows its close button late, and fades out when
 * hidden. Build sets the config, starts the game and assembles the layer by hand, and the tests
 * then step frames and read the group, the button's scale and the ad unit. The ad has to come and
 * go together with the screen, also when the scene is unloaded.
 */
#include "meta/liveops/InactivityScreenController.h"

#include "core/controller/ControllerFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Group.h"

namespace meta::liveops {
namespace {

using platform::sdk::AdFormat;
using platform::sdk::Sdk;

// The idle screen as the scene builds it: an overlay with a group, the controller and its close button.
class InactivityScreenControllerTest : public core::controller::testing::ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    engine::input::Input::Get() = {};  // no key or finger left down by an earlier test
  }
  // The config is set before the game starts, because the switch is read when the scene starts.
  // The members point into the current scene, so after a reload they are stale until Build runs
  // again.
  void Build(bool enabled) {
    Configure<core::config::InactivityScreenConfig>([enabled](core::config::InactivityScreenConfig& c) {
      c.IsEnabled = enabled;
      c.ShowDelay = 6;
    });
    StartGame();
    auto& layer = gc->scene().Create("InactivityLayer");
    group = &layer.Add<engine::ui::Group>();
    controller = &layer.CreateChild("InactivityScreen").Add<InactivityScreenController>();
    button = &layer.CreateChild("InactivityCloseButton");
    // The controller gets its references after it is added but before the next frame runs, so it
    // has them by its first update.
    controller->root = engine::scene::Ref<engine::scene::Object>(&layer);
    controller->button = engine::scene::Ref<engine::scene::Object>(button);
  }
  // Turns seconds into frames at 60 a second. Adding a half rounds to the nearest frame, so a
  // product just under a whole number does not lose one.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  bool AdShown() const { return Sdk::Get().ads.Unit(AdFormat::rectangle).IsShowing(); }
  float ButtonScale() const { return button->transform.localScale.x; }

  engine::ui::Group* group = nullptr;
  InactivityScreenController* controller = nullptr;
  engine::scene::Object* button = nullptr;
};

TEST_F(InactivityScreenControllerTest, OpensAfterIdleSecondsAndOnlyItsButtonCloses) {
  Build(true);
  Seconds(0.1f);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksRaycasts);
  Seconds(5.5f);
  EXPECT_FALSE(controller->IsShowing());

  int frames = 0;
  // 5.6 s have passed, so about 24 more frames lead to the delay of 6 s. The limit of 60 keeps the
  // loop from running forever if the screen stays closed.
  for (; frames < 60 && !controller->IsShowing(); ++frames) Frames(1);
  ASSERT_TRUE(controller->IsShowing());
  EXPECT_NEAR(5.6 + frames / 60.0, 6.0, 0.05);
  EXPECT_TRUE(AdShown());
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts);
  // The screen catches touches at once, but nothing on it can be pressed until the button has
  // appeared.
  EXPECT_FALSE(group->interactable);
  Seconds(0.2f);
  EXPECT_EQ(ButtonScale(), 0) << "the button waits a quarter second";
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(ButtonScale(), 1);
  EXPECT_TRUE(group->interactable);

  engine::input::Input::Get().FeedKey("x", true);  // any input restarts the idle time but closes nothing
  Seconds(1);
  engine::input::Input::Get().FeedKey("x", false);
  EXPECT_TRUE(controller->IsShowing());

  // The ad and the input go at once, while the fade takes a little longer; the layer blocks
  // touches until it is over.
  controller->Hide();
  EXPECT_FALSE(controller->IsShowing());
  EXPECT_FALSE(AdShown());
  EXPECT_FALSE(group->interactable);
  Seconds(0.3f);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FLOAT_EQ(ButtonScale(), 1);
}

// A reload while the screen shows takes its rectangle ad away, and the next scene's screen opens again.
TEST_F(InactivityScreenControllerTest, ASceneUnloadTakesTheAdAlong) {
  Build(true);
  Seconds(7);
  ASSERT_TRUE(AdShown());
  engine::scene::Engine::Get().ReloadScene();
  Frames(2);
  EXPECT_FALSE(AdShown());
  Build(true);
  Seconds(7);
  EXPECT_TRUE(controller->IsShowing());
  EXPECT_TRUE(AdShown());
}

TEST_F(InactivityScreenControllerTest, WaitsForARectangleAdWhileThePlayerStaysIdle) {
  // Set before Build, so that no ad is ready when the delay runs out.
  Sdk::Get().ads.Unit(AdFormat::rectangle).SetNoFill(true);
  Build(true);
  Seconds(8);
  EXPECT_FALSE(controller->IsShowing());
  Sdk::Get().ads.Unit(AdFormat::rectangle).SetNoFill(false);
  // Well under a new delay of 6 s: the idle time already spent still counts, and only the ad was
  // lacking.
  Seconds(1.5f);
  EXPECT_TRUE(controller->IsShowing());
}

TEST_F(InactivityScreenControllerTest, SwitchedOnAfterTheSceneStartedStaysClosed) {
  Build(false);
  Seconds(0.1f);
  // The delay passes in full after this change, so only the switch as it was at the start can keep
  // the screen closed.
  Configure<core::config::InactivityScreenConfig>(
      [](core::config::InactivityScreenConfig& c) { c.IsEnabled = true; });
  Seconds(8);
  EXPECT_FALSE(controller->IsShowing());
  EXPECT_FALSE(AdShown());
}

}  // namespace
}  // namespace meta::liveops

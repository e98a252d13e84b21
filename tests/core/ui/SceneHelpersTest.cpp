/*
 * Exercises three small scene components in a scene of their own, without the engine's frame loop.
 * The tests call Update, Start or AnimateCharacter themselves, so each effect can be tied to one
 * call. Warnings are checked through a log capture that lives only as long as its scope.
 */
#include <gtest/gtest.h>

#include "core/ui/helpers/DynamicResolutionAndroid.h"
#include "core/ui/helpers/TextSync.h"
#include "core/ui/helpers/UpgradeScreenAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"

namespace core::ui::helpers {
namespace {

using engine::scene::Ref;

class SceneHelpersTest : public ::testing::Test {
 protected:
  engine::ui::Label& AddLabel(const char* name, std::string text) {
    return scene_.Create(name).Add<engine::ui::Label>(std::move(text), 40);
  }
  engine::scene::Scene scene_{"Test"};
};

TEST_F(SceneHelpersTest, TextSyncCopiesEveryFrameAndWarnsEveryFrameWhileALabelIsMissing) {
  auto& from = AddLabel("From", "12 coins");
  auto& to = AddLabel("To", "old");
  auto& sync = scene_.Create("Sync").Add<TextSync>();
  sync.uiText = Ref<engine::ui::Label>(&from);
  support::LogCapture log;
  sync.Update(0.016f);
  EXPECT_EQ(to.text, "old");
  sync.Update(0.016f);
  // One line for each of the two updates: the warning is repeated, not given once and then muted.
  EXPECT_EQ(log.lines.size(), 2u);
  sync.tmpText = Ref<engine::ui::Label>(&to);
  sync.Update(0.016f);
  EXPECT_EQ(to.text, "12 coins");
  from.text = "13 coins";
  sync.Update(0.016f);
  EXPECT_EQ(to.text, "13 coins");
  // Still two, so the later updates, with both labels set, added no warning.
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(SceneHelpersTest, UpgradeScreenAnimationGivesEveryCharacterTheSameTrigger) {
  auto& a = scene_.Create("A").Add<engine::anim::Animator>();
  auto& b = scene_.Create("B").Add<engine::anim::Animator>();
  auto& anim = scene_.Create("Screen").Add<UpgradeScreenAnimation>();
  anim.characterAnimator = {Ref<engine::anim::Animator>(&a), Ref<engine::anim::Animator>(&b)};
  {
    // The inner block ends the capture once the warning for an empty list has been checked.
    support::LogCapture log;
    anim.AnimateCharacter();
    EXPECT_TRUE(log.Contains("No animations available in the Animations list!"));
  }
  // With a single name in the list the pick is certain, so the trigger can be checked by name.
  anim.Animations = {"Cheer"};
  anim.AnimateCharacter();
  EXPECT_TRUE(a.IsTriggerSet("Cheer"));
  EXPECT_TRUE(b.IsTriggerSet("Cheer"));
  anim.Animations = {"Cheer", "Jump", "Wave"};
  // The pick may differ from call to call, so the loop checks only what holds for each one: both
  // characters get the same trigger, and exactly one is set.
  for (int call = 0; call < 20; ++call) {
    // Nothing consumes triggers in this scene; without the reset, earlier picks would stay set and
    // push the count above 1.
    for (auto* animator : {&a, &b})
      for (const auto& name : anim.Animations) animator->ResetTrigger(name);
    anim.AnimateCharacter();
    int set = 0;
    for (const auto& name : anim.Animations) {
      EXPECT_EQ(a.IsTriggerSet(name), b.IsTriggerSet(name)) << name;
      set += a.IsTriggerSet(name);
    }
    EXPECT_EQ(set, 1);
  }
}

TEST_F(SceneHelpersTest, DynamicResolutionIsAllowedOnTheCameraOfItsOwnObjectAtItsFirstFrame) {
  auto& eye = scene_.Create("Eye");
  auto& camera = eye.Add<engine::render::Camera>();
  auto& other = scene_.Create("Other").Add<engine::render::Camera>();
  auto& helper = eye.Add<DynamicResolutionAndroid>();
  EXPECT_FALSE(camera.allowDynamicResolution);
  // Adding the component changes nothing; the flag is set in Start, and only on the camera that
  // shares its object.
  helper.Start();
  EXPECT_TRUE(camera.allowDynamicResolution);
  EXPECT_FALSE(other.allowDynamicResolution);
  scene_.Create("Bare").Add<DynamicResolutionAndroid>().Start();  // no camera: nothing to do
}

}  // namespace
}  // namespace core::ui::helpers

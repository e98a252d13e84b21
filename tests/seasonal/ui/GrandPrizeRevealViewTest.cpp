/*
 * Plays the grand prize reveal over a small chest state machine and checks that each play opens
 * the chest anew, and that a wrong parameter name does not stop the reveal. The view and its
 * animator are wired by hand, and the chest moves only when a test calls Advance.
 */
#include "seasonal/ui/GrandPrizeRevealView.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "support/LogCapture.h"

namespace seasonal::ui {
namespace {

using engine::anim::Condition;
using engine::anim::Controller;
using engine::scene::Engine;

// Shut until the parameter opens it; the opening lasts half a second.
std::shared_ptr<const Controller> Chest(Condition::Kind kind) {
  Controller c;
  engine::anim::Clip clip;
  clip.name = "Lid";
  clip.length = 0.5f;
  c.AddClip(clip).AddState("Shut", "Lid").AddState("Opening", "Lid").AddState("Opened", "Lid");
  c.AddTransition({"Shut", "Opening", {{kind, "IsOpen", 1}}});
  // With no condition, this step is taken when the Opening clip has run out.
  c.AddTransition({"Opening", "Opened", {}, true});
  // A bool must be declared with a start value. A trigger is known through the transition that
  // names it.
  if (kind == Condition::Kind::boolIs) c.bools["IsOpen"] = false;
  return std::make_shared<const Controller>(std::move(c));
}

class GrandPrizeRevealViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("R", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("R");
    auto& root = Engine::Get().Active().Create("Reveal");
    view = &root.Add<GrandPrizeRevealView>();
    animator = &root.CreateChild("Chest").Add<engine::anim::Animator>();
    view->chestAnimator = animator;
  }
  void TearDown() override { Engine::Get().Reset(); }

  GrandPrizeRevealView* view = nullptr;
  engine::anim::Animator* animator = nullptr;
};

TEST_F(GrandPrizeRevealViewTest, EveryPlayOpensTheChestFromItsStart) {
  for (auto kind : {Condition::Kind::boolIs, Condition::Kind::trigger}) {
    animator->SetController(Chest(kind));
    // The second play begins with the chest in Opened, so it passes only if Play takes the
    // animator back before opening.
    for (int play = 0; play < 2; ++play) {
      view->Play({});
      animator->Advance(0.01f);
      EXPECT_EQ(animator->CurrentState(), "Opening") << play;
      // 0.6 seconds outlasts the 0.5 second clip, so Opened is reached in one step.
      animator->Advance(0.6f);
      EXPECT_EQ(animator->CurrentState(), "Opened") << play;
    }
    // A fired trigger is used up by the opening, not left to open the chest again.
    EXPECT_FALSE(animator->IsTriggerSet("IsOpen"));
  }
}

TEST_F(GrandPrizeRevealViewTest, AMissingParameterIsReportedAndTheRevealStillRuns) {
  animator->SetController(Chest(Condition::Kind::trigger));
  // The controller knows only IsOpen, so the chest cannot start opening, yet the view must still
  // become active.
  view->openParameter = "Pop";
  support::LogCapture log;
  view->Play({});
  animator->Advance(0.01f);
  EXPECT_TRUE(log.Contains("[SeasonalEvents] Chest animator has no parameter 'Pop'"));
  EXPECT_NE(animator->CurrentState(), "Opening");
  EXPECT_TRUE(view->object().activeSelf());
}

}  // namespace
}  // namespace seasonal::ui

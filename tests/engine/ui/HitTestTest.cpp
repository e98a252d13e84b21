#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/HitTest.h"

using namespace engine::ui;
using engine::scene::Object;

namespace {

// Two buttons side by side; a sheet can cover the left one. Screen 540x960 = half a design unit a pixel.
class HitTestTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    left = &Panel(*canvasObject, "Left", {100, 100}, {300, 200});
    left->Add<Button>();
    right = &Panel(*canvasObject, "Right", {600, 100}, {300, 200});
    right->Add<Button>();
    sheet = &Panel(*canvasObject, "Sheet", {0, 0}, {500, 500});
    sheet->SetActive(false);
  }
  Control* At(glm::vec2 design) { return HitTest(scene(), design * 0.5f); }
  Object* left = nullptr;
  Object* right = nullptr;
  Object* sheet = nullptr;
};

TEST_F(HitTestTest, FindsTheTopmostControlAndSkipsHiddenOrCoveredOnes) {
  EXPECT_EQ(At({250, 200}), left->Get<Button>());
  EXPECT_EQ(At({700, 200}), right->Get<Button>());
  EXPECT_EQ(At({50, 50}), nullptr);
  EXPECT_EQ(TappableControls(scene()), (std::vector<std::string>{"Left", "Right"}));

  sheet->SetActive(true);  // an image on top without a control of its own swallows the press
  EXPECT_EQ(At({250, 200}), nullptr);
  EXPECT_EQ(TappableControls(scene()), (std::vector<std::string>{"Right"}));

  sheet->Get<Image>()->raycastTarget = false;  // a picture that lets the pointer through
  EXPECT_EQ(At({250, 200}), left->Get<Button>());

  sheet->Add<Group>().blocksRaycasts = false;
  sheet->Get<Image>()->raycastTarget = true;
  EXPECT_EQ(At({250, 200}), left->Get<Button>());

  right->SetActive(false);
  EXPECT_EQ(At({700, 200}), nullptr);
  EXPECT_EQ(TappableControls(scene()), (std::vector<std::string>{"Left"}));
}

TEST_F(HitTestTest, PartlyCoveredControlIsStillTappableAndChildTargetsReachTheirControl) {
  sheet->Get<Rect>()->At({0, 0}, {250, 500});  // covers the left half of Left
  sheet->SetActive(true);
  Panel(*right, "Icon", {10, 10}, {50, 50});
  EXPECT_EQ(At({630, 120}), right->Get<Button>());  // through the child image
  EXPECT_EQ(TappableControls(scene()), (std::vector<std::string>{"Left", "Right"}));
  glm::vec2 tap;
  ASSERT_TRUE(TapPoint(scenes(), "Left", tap));
  EXPECT_EQ(HitTest(scene(), tap), left->Get<Button>());
}

TEST_F(HitTestTest, NonInteractableControlsAreHitButNotTappable) {
  left->Get<Button>()->interactable = false;
  auto& group = right->Add<Group>();
  group.interactable = false;
  EXPECT_EQ(At({250, 200}), left->Get<Button>());
  EXPECT_TRUE(TappableControls(scene()).empty());
  group.interactable = true;
  EXPECT_EQ(TappableControls(scene()), (std::vector<std::string>{"Right"}));
}

TEST_F(HitTestTest, ClickNeedsPressAndReleaseOnTheSameControl) {
  int clicks = 0;
  left->Get<Button>()->Own(left->Get<Button>()->onClick.Subscribe([&] { ++clicks; }));
  const glm::vec2 inside{125, 100}, other{350, 100};

  Pointer({Down(inside)});
  EXPECT_TRUE(engine::input::Input::Get().overInterface);
  EXPECT_TRUE(left->Get<Button>()->pressed());
  EXPECT_EQ(left->Get<Rect>()->offset.y, left->Get<Button>()->sinkDepth);  // sunk while held
  Pointer({Up(inside)});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(left->Get<Rect>()->offset.y, 0);

  Pointer({Down(inside), Up(inside)});  // a quick tap inside one frame
  EXPECT_EQ(clicks, 2);
  Pointer({Down(inside), Move(other), Up(other)});  // released on another button
  EXPECT_EQ(clicks, 2);
  Pointer({Down(other), Move(inside), Up(inside)});  // pressed elsewhere
  EXPECT_EQ(clicks, 2);

  Pointer({Down({10, 900})});  // the world, not the interface
  EXPECT_FALSE(engine::input::Input::Get().overInterface);
  Pointer({Up({10, 900})});
}

}  // namespace

// After long random play a leaderboard and the settings stayed drawn over the drawing screen while no
// tap reached anything on them: random play must call that a dead end.
TEST_F(HitTestTest, APanelDrawnOverTheScreenThatNoTapReachesIsAnInertCover) {
  Object& cover = Panel(*canvasObject, "Cover", {0, 0}, {1080, 1920});
  Object& ok = Panel(cover, "OkButton", {390, 900}, {300, 150});
  auto& button = ok.Add<Button>();
  EXPECT_EQ(InertCover(scenes()), "") << "its button answers";
  button.interactable = false;
  EXPECT_EQ(InertCover(scenes()), "Cover");
  button.interactable = true;
  cover.Get<Image>()->raycastTarget = false;  // drawn on top, yet every tap goes through to what is under
  ok.Get<Image>()->raycastTarget = false;
  EXPECT_EQ(InertCover(scenes()), "Cover");
  ok.Get<Image>()->raycastTarget = true;
  EXPECT_EQ(InertCover(scenes()), "");
  cover.Get<Rect>()->At({0, 0}, {1080, 1500});  // leaves the foot of the screen, and its controls, free
  button.interactable = false;
  EXPECT_EQ(InertCover(scenes()), "");
  cover.SetActive(false);
  EXPECT_EQ(InertCover(scenes()), "");
}

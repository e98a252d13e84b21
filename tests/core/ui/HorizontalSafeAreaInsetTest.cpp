/*
 * Drives the safe-area service by hand with chosen safe rectangles, screen sizes and times, and
 * checks where elements end up. The fixture builds one canvas holding each placement the service
 * has to tell apart: anchored left, right and centre, stretched, inside a row, and nested. Because
 * a change is seen on one tick and applied on the next, the Apply helper ticks twice. The last
 * test calls the static edge checks directly on a bare Rect.
 */
#include "core/ui/HorizontalSafeAreaInset.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Stack.h"

namespace core::ui {
namespace {
using engine::scene::Engine;
using engine::scene::Object;
using engine::ui::Rect;
using Safe = HorizontalSafeAreaInset::SafeRect;

constexpr glm::ivec2 kScreen{1080, 2340};
constexpr Safe kFull{0, 0, 1080, 2340};

class SafeAreaInsetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Test", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Test");
    Engine::Get().Frame(0.02f);
    auto& scene = Engine::Get().Active();
    canvas = &scene.Create("Canvas");
    canvas->Add<engine::ui::Canvas>();
    // At takes the anchor, the size and then the position. The starting offsets of 20 and -20 let
    // a test tell an element put back in its own place from one put back at zero.
    left = &Child(*canvas, "Left").At({0, 0.5f}, {100, 100}, {20, 0});
    right = &Child(*canvas, "Right").At({1, 0}, {100, 100}, {-20, 0});
    centre = &Child(*canvas, "Centre").At({0.5f, 0.5f}, {100, 100});
    // The margin of 90 is wider than the 80 px inset used below, so this element does not count as
    // full width and its child InnerLeft stays put.
    inset = &Child(*canvas, "Inset").Fill(90, 0, 90, 0);  // stretched, edges already clear of the band
    bar = &Child(*canvas, "Bar").Fill();
    bar->object().Add<engine::ui::Row>();
    laid = &Child(bar->object(), "Laid").At({0, 0.5f}, {100, 100});
    free = &Child(bar->object(), "Free").At({1, 0.5f}, {100, 100});
    // Laid has no LayoutElement and is placed by the row, so the service must leave it alone; this
    // one is expected to move like an element outside the row.
    free->object().Add<engine::ui::LayoutElement>();
    innerLeft = &Child(inset->object(), "InnerLeft").At({0, 0}, {100, 100});
    service = &Engine::Get().Persistent().Create("Inset").Add<HorizontalSafeAreaInset>();
    // The first tick sees the full area and the second applies it, so each test starts from a
    // settled inset of zero.
    service->Tick(kFull, kScreen, 0);
    service->Tick(kFull, kScreen, 0);
  }
  void TearDown() override { Engine::Get().Reset(); }
  static Rect& Child(Object& parent, const char* name) { return parent.CreateChild(name).Add<Rect>(); }
  // A new safe area, seen at one frame and applied at the next.
  void Apply(Safe safe, glm::ivec2 screen = kScreen) {
    service->Tick(safe, screen, t += 0.02);
    service->Tick(safe, screen, t += 0.02);
  }

  double t = 0;
  Object* canvas = nullptr;
  Rect *left, *right, *centre, *inset, *bar, *laid, *free, *innerLeft;
  HorizontalSafeAreaInset* service = nullptr;
};

TEST_F(SafeAreaInsetTest, MovesSideAnchoredElementsInByTheLargerInsetOneFrameAfterTheChange) {
  const Safe notch{0, 0, 1000, 2340};  // 80 px cut off on the right; the canvas scale is 1
  service->Tick(notch, kScreen, 1);
  EXPECT_FLOAT_EQ(left->position.x, 20);  // seen, not applied yet
  service->Tick(notch, kScreen, 1.02);
  // The insets are 0 on the left and 1080 - 1000 = 80 on the right, and the larger one counts for
  // both sides: 20 + 80 = 100 and -20 - 80 = -100.
  EXPECT_FLOAT_EQ(service->sideInset(), 80);
  EXPECT_FLOAT_EQ(left->position.x, 100);
  EXPECT_FLOAT_EQ(right->position.x, -100);
  EXPECT_FLOAT_EQ(centre->position.x, 0);
  EXPECT_FLOAT_EQ(inset->position.x, 0);
  EXPECT_FLOAT_EQ(innerLeft->position.x, 0);  // under an element that is not full width
  EXPECT_FLOAT_EQ(free->position.x, -80);     // in a full-width bar, outside its row
  EXPECT_FLOAT_EQ(laid->position.x, 0);

  Apply({40, 0, 1000, 2340});  // both sides cut by 40: everything back, then moved by 40
  // The right inset is 1080 - 40 - 1000 = 40. Moves start from the original position: 20 + 40 =
  // 60, where adding to the earlier move would give 140.
  EXPECT_FLOAT_EQ(left->position.x, 60);
  EXPECT_FLOAT_EQ(right->position.x, -60);
}

TEST_F(SafeAreaInsetTest, LandscapeOrAFullSafeAreaUndoesEveryMove) {
  Apply({0, 0, 1000, 2340});
  ASSERT_FLOAT_EQ(left->position.x, 100);
  // The screen is now wider than it is high, and the earlier move of 80 has to be taken back.
  Apply({0, 0, 2340, 1000}, {2340, 1080});
  EXPECT_FLOAT_EQ(left->position.x, 20);
  EXPECT_FLOAT_EQ(right->position.x, -20);
  Apply({0, 0, 1000, 2340});
  Apply(kFull);
  EXPECT_FLOAT_EQ(left->position.x, 20);
  EXPECT_FLOAT_EQ(service->sideInset(), 0);
}

TEST_F(SafeAreaInsetTest, LaterElementsAreCaughtByTheNextScanAndMovedOnce) {
  Apply({0, 0, 1000, 2340});
  Rect& late = Child(*canvas, "Late").At({0, 0}, {100, 100});
  // These ticks pass offsets from t without advancing it, so they fall 0.1, 0.6 and 1.2 after the
  // last Apply; the new element must be found by the second and not moved again by the third.
  service->Tick({0, 0, 1000, 2340}, kScreen, t + 0.1);  // before the rescan interval
  EXPECT_FLOAT_EQ(late.position.x, 0);
  service->Tick({0, 0, 1000, 2340}, kScreen, t + 0.6);
  EXPECT_FLOAT_EQ(late.position.x, 80);
  service->Tick({0, 0, 1000, 2340}, kScreen, t + 1.2);
  EXPECT_FLOAT_EQ(late.position.x, 80);
  EXPECT_FLOAT_EQ(left->position.x, 100);
  late.object().Destroy();
  Engine::Get().Frame(0.02f);
  service->Tick({0, 0, 1000, 2340}, kScreen, t + 2);  // the dead entry is dropped, nothing breaks
  Apply(kFull);
  EXPECT_FLOAT_EQ(left->position.x, 20);
}

TEST_F(SafeAreaInsetTest, EdgeTestsUseTheAnchorsAndTheInsetBand) {
  Rect r;
  r.At({0, 0}, {10, 10});
  // The sign follows the side: a left anchor moves right by the band, a right anchor moves left,
  // and a stretched element gets no offset.
  EXPECT_FLOAT_EQ(HorizontalSafeAreaInset::GetEdgeOffset(r, 5), 5);
  r.At({1, 1}, {10, 10});
  EXPECT_FLOAT_EQ(HorizontalSafeAreaInset::GetEdgeOffset(r, 5), -5);
  r.Fill();
  EXPECT_FLOAT_EQ(HorizontalSafeAreaInset::GetEdgeOffset(r, 5), 0);
  EXPECT_TRUE(HorizontalSafeAreaInset::IsFullWidth(r, 5));
  // A margin equal to the band, 5 against 5, is already enough for the element not to be full
  // width.
  r.Fill(5, 0, 0, 0);
  EXPECT_FALSE(HorizontalSafeAreaInset::IsFullWidth(r, 5));
}

}  // namespace
}  // namespace core::ui

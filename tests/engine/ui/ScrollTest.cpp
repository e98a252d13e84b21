#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"

using namespace engine::ui;
using engine::scene::Object;

namespace {

// A 600x800 viewport at design (0,0) over 2000 units of content holding a button. Pixels are half units.
class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Object& view = Panel(*canvasObject, "View", {0, 0}, {600, 800});
    scroll = &view.Add<ScrollView>();
    Object& content = view.CreateChild("Content");
    scroll->content = content.Add<Rect>();
    scroll->content->size = {0, 2000};
    button = &Panel(content, "Item", {0, 100}, {600, 200}).Add<Button>();
    button->Own(button->onClick.Subscribe([this] { ++clicks; }));
    Layout();
  }
  // A drag from one pixel to another in `steps` frames, held still for `hold` frames before release.
  void Drag(glm::vec2 from, glm::vec2 to, int steps, int hold = 0) {
    Pointer({Down(from)});
    for (int i = 1; i <= steps; ++i) Pointer({Move(from + (to - from) * (float(i) / steps))});
    for (int i = 0; i < hold; ++i) Pointer({});
    Pointer({Up(to)});
  }
  ScrollView* scroll = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, DragOnAButtonScrollsInsteadOfClicking) {
  Drag({150, 150}, {150, 50}, 4);  // 100 px up = 200 units
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->pressed());
  EXPECT_GE(scroll->offset().y, 200);
  EXPECT_EQ(button->rect()->offset.y, 0);  // the press was released when the drag took over
  Layout();
  EXPECT_NEAR(button->rect()->box().min.y, 100 - scroll->offset().y, 0.01f);

  Pointer({Down({150, 150}), Move({152, 149}), Up({152, 149})});  // a wobble under the threshold is a tap
  EXPECT_EQ(clicks, 0);  // the button moved up, out from under the finger
}

TEST_F(ScrollTest, ContentScrolledOutOfTheViewIsNeitherHitNorTappable) {
  Object& below = Panel(scroll->content->object(), "Below", {0, 900}, {600, 200});
  below.Add<Button>();
  // Below sits under the viewport's bottom (800), where the screen still has room.
  EXPECT_EQ(HitTest(scene(), {150, 475}), nullptr);
  EXPECT_EQ(TappableControls(scene()), (std::vector<std::string>{"Item"}));
  scroll->SetOffset({0, 600});  // Item leaves at the top, Below comes into view
  EXPECT_EQ(TappableControls(scene()), (std::vector<std::string>{"Below"}));
  EXPECT_EQ(HitTest(scene(), {150, 175}), below.Get<Button>());
}

TEST_F(ScrollTest, ReleasedDragCoastsSlowsAndStops) {
  Drag({150, 350}, {150, 250}, 5);  // 200 units in 5 frames: about 2400 units a second
  const float atRelease = scroll->offset().y;
  ASSERT_GT(scroll->velocity().y, 1000);
  float last = atRelease;
  float lastSpeed = scroll->velocity().y;
  for (int i = 0; i < 30; ++i) {
    Pointer({});
    EXPECT_GE(scroll->offset().y, last);
    EXPECT_LE(scroll->velocity().y, lastSpeed);
    last = scroll->offset().y;
    lastSpeed = scroll->velocity().y;
  }
  EXPECT_GT(last, atRelease + 100);
  for (int i = 0; i < 600; ++i) Pointer({});
  EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollTest, OffsetIsClampedToTheContent) {
  struct Case {
    glm::vec2 from, to;
    int hold;
    float expected;
  } cases[] = {
      {{150, 100}, {150, 350}, 0, 0},   // pulled down from the top
      {{150, 390}, {150, 0}, 8, 780},   // held still, then released: stays where it was left
      {{150, 390}, {150, 0}, 0, 1200},  // flung: coasts into the end at content 2000 - viewport 800
  };
  for (const Case& c : cases) {
    Drag(c.from, c.to, 3, c.hold);
    for (int i = 0; i < 300; ++i) Pointer({});
    EXPECT_NEAR(scroll->offset().y, c.expected, 0.5f);
  }
}

TEST_F(UiTest, ListKeepsOnlyTheRowsInSightAndRebindsThemOnScroll) {
  Object& view = Panel(*canvasObject, "List", {0, 0}, {600, 1000});
  auto& list = view.Add<ListView>();
  list.itemCount = 1000;
  list.itemHeight = 200;
  int built = 0;
  std::vector<int> binds;
  list.build = [&](Object&) { ++built; };
  list.bind = [&](Object& row, int index) {
    binds.push_back(index);
    row.name = "Item" + std::to_string(index);
  };
  Layout();
  EXPECT_EQ(list.RowCount(), 6u);  // five in sight and one entering
  EXPECT_EQ(binds, (std::vector<int>{0, 1, 2, 3, 4, 5}));

  binds.clear();
  list.SetOffset({0, 200});
  Layout();
  EXPECT_EQ(binds, (std::vector<int>{6}));  // one row left at the top and came back at the bottom
  ASSERT_NE(list.RowFor(6), nullptr);
  EXPECT_NEAR(list.RowFor(6)->Get<Rect>()->box().min.y, 6 * 200 - 200, 0.01f);

  list.SetOffset({0, 1e9f});
  Layout();
  EXPECT_NEAR(list.offset().y, 1000 * 200 - 1000, 0.01f);
  EXPECT_NE(list.RowFor(999), nullptr);
  EXPECT_EQ(list.RowFor(0), nullptr);
  EXPECT_EQ(built, 6);
  EXPECT_EQ(list.RowCount(), 6u);

  list.itemCount = 2;  // fewer items than rows: the rest hide
  list.SetOffset({0, 0});
  Layout();
  int active = 0;
  for (auto& row : list.content->object().children()) active += row->activeSelf();
  EXPECT_EQ(active, 2);
}

TEST_F(UiTest, ListTopPaddingPushesTheRowsDownAndLengthensTheContent) {
  Object& view = Panel(*canvasObject, "List", {0, 0}, {600, 1000});
  auto& list = view.Add<ListView>();
  list.itemCount = 10;
  list.itemHeight = 200;
  list.paddingTop = 150;
  list.bind = [](Object& row, int index) { row.name = "Item" + std::to_string(index); };
  Layout();
  ASSERT_NE(list.RowFor(0), nullptr);
  EXPECT_NEAR(list.RowFor(0)->Get<Rect>()->box().min.y, 150, 0.01f);
  list.SetOffset({0, 1e9f});
  Layout();
  EXPECT_NEAR(list.offset().y, 150 + 10 * 200 - 1000, 0.01f);
  ASSERT_NE(list.RowFor(9), nullptr);
  EXPECT_NEAR(list.RowFor(9)->Get<Rect>()->box().max.y, 1000, 0.01f);  // the last row ends the view
}

TEST_F(UiTest, SliderFollowsPressAndDragAndPlacesItsFill) {
  Object& track = Panel(*canvasObject, "Volume", {100, 100}, {800, 120});
  auto& slider = track.Add<Slider>();
  slider.max = 10;
  slider.wholeNumbers = true;
  slider.fill = Panel(track, "Fill", {0, 0}, {0, 0}).Get<Rect>();
  std::vector<float> seen;
  slider.Own(slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); }));
  Pointer({Down({150, 80})});  // design x 300: a quarter of the way
  Pointer({Move({500, 80})});  // past the end
  Pointer({Up({500, 80})});
  EXPECT_EQ(seen, (std::vector<float>{3, 10}));
  Layout();
  EXPECT_NEAR(slider.fill->box().max.x, 900, 0.01f);
}

// Under a zoom the pointer still lands where the slider is drawn, not where its unzoomed layout lies.
TEST_F(UiTest, SliderInAZoomedPanelReadsThePointerInItsOwnUnits) {
  Object& panel = Panel(*canvasObject, "Panel", {0, 0}, {1000, 400});
  panel.Get<Image>()->raycastTarget = false;
  panel.Get<Rect>()->zoom = 0.5f;  // pivot at the top left: everything is drawn at half size
  Object& track = Panel(panel, "Volume", {100, 100}, {800, 120});
  auto& slider = track.Add<Slider>();
  slider.max = 8;
  slider.wholeNumbers = true;
  std::vector<float> seen;
  slider.Own(slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); }));
  Layout();
  Pointer({Down({75, 40})});  // drawn design x 150 = layout x 300: a quarter of the track
  Pointer({Up({75, 40})});
  EXPECT_EQ(seen, (std::vector<float>{2}));
}

}  // namespace

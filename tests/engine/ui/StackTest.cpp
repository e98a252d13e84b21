/*
 * Checks the boxes that columns, rows, grids and safe areas produce, then drives a toggle and a
 * text field with pointer and key input. The layout tests build objects under the fixture's
 * canvas, call Layout() and compare boxes, so a changed property shows only after the next
 * Layout(). Boxes are in design units, 1080 across on the 540-pixel screen, while pointer
 * positions and safe insets are in pixels. SafeArea's settings are static and outlive a test, so
 * the tests that set them also put them back.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Grid.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Stack.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

using namespace engine::ui;
using engine::scene::Object;

namespace {

// Sets no position, since the parent's layout component places the child. The size is a wish that
// stretching or a grid cell can replace.
Object& Child(Object& parent, const std::string& name, glm::vec2 size) {
  auto& o = parent.CreateChild(name);
  o.Add<Rect>().size = size;
  return o;
}

TEST_F(UiTest, ColumnStacksWithSpacingAndPaddingAndSkipsHiddenChildren) {
  auto& col = canvasObject->CreateChild("Column");
  col.Add<Rect>().At({0, 0}, {600, 100}, {50, 50});
  auto& c = col.Add<Column>();
  c.spacing = 20;
  // Left, top, right, bottom: 600 - 10 - 10 = 580 is left across for the children, and fitting
  // replaces the column's height of 100 with 340.
  c.padding = {10, 30, 10, 40};
  c.fitContent = true;
  Object& a = Child(col, "A", {200, 100});
  Object& hidden = Child(col, "Hidden", {200, 500});
  // An inactive child must add neither its 500 nor a second spacing, so B starts at 30 + 100 + 20
  // = 150 inside the column.
  hidden.SetActive(false);
  Object& b = Child(col, "B", {400, 150});
  Layout();
  EXPECT_EQ(col.Get<Rect>()->box().Size().y, 30 + 100 + 20 + 150 + 40);
  EXPECT_EQ(a.Get<Rect>()->box().min, glm::vec2(50 + 200, 50 + 30));  // centred across: (580 - 200) / 2 + 10
  EXPECT_EQ(b.Get<Rect>()->box().min, glm::vec2(50 + 100, 50 + 150));

  c.stretchAcross = true;
  Layout();
  EXPECT_EQ(b.Get<Rect>()->box().Size().x, 580);
}

// Inner has to be fitted before Outer measures it: 300 + 200 = 500, then 500 + 50 = 550. If Outer
// used the height of 0 that Inner starts with, Below would sit at 0 until another pass.
TEST_F(UiTest, NestedFittingColumnsSettleInOneLayout) {
  auto& outer = canvasObject->CreateChild("Outer");
  outer.Add<Rect>().At({0, 0}, {800, 0});
  outer.Add<Column>().fitContent = true;
  auto& inner = Child(outer, "Inner", {800, 0});
  inner.Add<Column>().fitContent = true;
  Child(inner, "A", {100, 300});
  Child(inner, "B", {100, 200});
  Object& below = Child(outer, "Below", {100, 50});
  Layout();
  EXPECT_EQ(inner.Get<Rect>()->box().Size().y, 500);
  EXPECT_EQ(outer.Get<Rect>()->box().Size().y, 550);
  EXPECT_EQ(below.Get<Rect>()->box().min.y, 500);
}

TEST_F(UiTest, RowAlignsItsRunInsideTheBox) {
  auto& row = canvasObject->CreateChild("Row");
  row.Add<Rect>().At({0, 0}, {1000, 200});
  auto& r = row.Add<Row>();
  r.spacing = 100;
  Object& a = Child(row, "A", {200, 200});
  Object& b = Child(row, "B", {300, 100});
  // The run is 200 + 100 + 300 = 600 long in a box of 1000, so 400 is left over: center shifts it
  // by 200, end by 400. Across, A fills the height of 200 and stays at 0, while B has 100 to
  // spare.
  struct Case {
    Align along, across;
    glm::vec2 a, b;
  } cases[] = {
      {Align::start, Align::start, {0, 0}, {300, 0}},
      {Align::center, Align::center, {200, 0}, {500, 50}},
      {Align::end, Align::end, {400, 0}, {700, 100}},
  };
  for (const Case& c : cases) {
    r.along = c.along;
    r.across = c.across;
    Layout();
    EXPECT_EQ(a.Get<Rect>()->box().min, c.a);
    EXPECT_EQ(b.Get<Rect>()->box().min, c.b);
  }
}

TEST_F(UiTest, GridFillsRowsAndFitsItsHeightAt916And921) {
  auto& grid = canvasObject->CreateChild("Grid");
  auto& rect = grid.Add<Rect>();  // across the top, growing downwards
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  rect.pivot = {0.5f, 0};
  auto& g = grid.Add<Grid>();
  g.columns = 3;
  g.cellSize = {300, 300};
  g.spacing = {30, 40};
  g.fitContent = true;
  // Seven cells in three columns make rows of 3, 3 and 1, and the last row counts in full: 980
  // high. The cells ask for 1 by 1, so the sizes checked below must come from cellSize.
  for (int i = 0; i < 7; ++i) Child(grid, "Cell" + std::to_string(i), {1, 1});
  for (glm::vec2 screen : {glm::vec2(540, 960), glm::vec2(540, 1260)}) {
    SetScreen(screen);
    Layout();
    EXPECT_EQ(grid.Get<Rect>()->box().Size().y, 3 * 300 + 2 * 40);
    const Box last = grid.children()[6]->Get<Rect>()->box();
    // Index 6 opens the third row. A full row is 3 * 300 + 2 * 30 = 960 wide and centred in 1080,
    // so x is 60; rows are 300 + 40 apart, so y is 680. The lone cell keeps to the first column.
    EXPECT_EQ(last.min, glm::vec2((1080 - 960) / 2, 2 * 340));
    EXPECT_EQ(last.Size(), glm::vec2(300, 300));
  }
}

TEST_F(UiTest, SafeAreaInsetsByPixelsAtEveryAspect) {
  auto& safe = canvasObject->CreateChild("Safe");
  safe.Add<Rect>();
  safe.Add<SafeArea>();
  auto& top = Child(safe, "TopBar", {1080, 150});
  top.Get<Rect>()->At({0.5f, 0}, {1080, 150});
  SafeArea::SetInsets({0, 60, 0, 30});  // a notch and a gesture bar, in pixels
  for (glm::vec2 screen : {glm::vec2(540, 960), glm::vec2(720, 1680)}) {
    SetScreen(screen);
    Layout();
    // The scale depends on the screen, so it is read after Layout(). At 540 pixels across it is
    // 0.5, and the 90 pixels of insets take 180 design units.
    const float s = canvas->scale();
    EXPECT_NEAR(top.Get<Rect>()->PixelBox().min.y, 60, 0.01f);
    EXPECT_NEAR(safe.Get<Rect>()->PixelBox().max.y, screen.y - 30, 0.01f);
    EXPECT_NEAR(safe.Get<Rect>()->box().Size().y, canvas->designSize().y - 90 / s, 0.01f);
  }
  SafeArea::SetInsets({});
}

// A screen that keeps clear of the reserved strip ends above it and above the gesture bar; an area
// drawn over the strip (the banner's own slot) keeps only the device's inset, and neither moves
// without a strip.
TEST_F(UiTest, SafeAreaKeepsClearOfTheReservedStripOnlyWhereAsked) {
  auto& game = canvasObject->CreateChild("Game");
  game.Add<Rect>();
  game.Add<SafeArea>().clearsReserved = true;
  auto& slot = canvasObject->CreateChild("BannerSlot");
  slot.Add<Rect>();
  slot.Add<SafeArea>();
  SafeArea::SetInsets({0, 0, 0, 30});  // pixels
  SetScreen({540, 960});
  Layout();  // the canvas's scale and size
  // At scale 0.5 the 30 pixels are 60 units, which gives 1920 - 60 = 1860. The reserved strip is
  // already in design units and comes off undivided: 1860 - 150 = 1710.
  const float bottom = canvas->designSize().y - 30 / canvas->scale();
  for (float reserved : {0.0f, 150.0f}) {
    SafeArea::SetReservedBottom(reserved);
    Layout();
    EXPECT_NEAR(game.Get<Rect>()->box().max.y, bottom - reserved, 0.01f) << reserved;
    EXPECT_NEAR(slot.Get<Rect>()->box().max.y, bottom, 0.01f) << reserved;
  }
  SafeArea::SetReservedBottom(-40);  // never grows the screen past the device's edge
  Layout();
  EXPECT_NEAR(game.Get<Rect>()->box().max.y, bottom, 0.01f);
  SafeArea::SetInsets({});
  SafeArea::SetReservedBottom(0);
}

TEST_F(UiTest, ToggleAndTextFieldTakeClicksAndTyping) {
  auto& t = Panel(*canvasObject, "Sound", {0, 0}, {200, 200});
  auto& toggle = t.Add<Toggle>();
  toggle.mark = Panel(t, "Check", {0, 0}, {100, 100});
  toggle.mark->SetActive(false);
  std::vector<bool> changes;
  toggle.Own(toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); }));

  auto& f = Panel(*canvasObject, "Name", {0, 400}, {600, 150});
  auto& field = f.Add<TextInput>();
  field.maxLength = 5;
  std::vector<std::string> submitted;
  field.Own(field.onSubmit.Subscribe([&](const std::string& s) { submitted.push_back(s); }));

  // Pixels (50, 50) are design (100, 100), inside the toggle's panel; down and up in one frame
  // make a click.
  Pointer({Down({50, 50}), Up({50, 50})});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(toggle.mark->activeSelf());
  Pointer({Down({50, 50}), Up({50, 50})});
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  auto& in = engine::input::Input::Get();
  Pointer({Down({100, 230}), Up({100, 230})});
  EXPECT_TRUE(field.editing());
  EXPECT_TRUE(in.TextInputOn());
  in.FeedText("héllo world");
  // Fed text waits in the input until a frame runs, and a Pointer() call without events runs one.
  // The limit counts code points: é is two bytes, so the five kept characters fill six.
  Pointer({});
  EXPECT_EQ(field.text(), "héllo");  // five code points
  in.FeedKey("Backspace", true);
  Pointer({});
  EXPECT_EQ(field.text(), "héll");
  Pointer({Down({500, 900}), Up({500, 900})});  // a press elsewhere ends the entry
  EXPECT_FALSE(field.editing());
  EXPECT_FALSE(in.TextInputOn());
  EXPECT_EQ(submitted, (std::vector<std::string>{"héll"}));

  auto& shown = f.CreateChild("Text").Add<Label>();
  field.label = &shown;
  field.shownLength = 2;  // a long pasted text shows its start only
  field.SetText("héllo");
  EXPECT_EQ(shown.text, "hé…");
  EXPECT_EQ(field.text(), "héllo");
  // Exactly shownLength code points, so nothing is cut and no ellipsis is added.
  field.SetText("hé");
  EXPECT_EQ(shown.text, "hé");
}

}  // namespace

/*
 * Tests one tab button by itself: its lock, its pop-ups, and its growth and colour when active. A
 * fixture builds the tab with all its objects in a private scene and counts the switches the tab
 * reports. Since no engine frames run here, size changes finish only when Settle steps the tweens.
 */
#include <gtest/gtest.h>

#include "core/ui/TabButton.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace core::ui {
namespace {

using engine::scene::Object;
using engine::scene::Ref;

struct TabFixture {
  // Members are initialised in the order they are declared, so the scene comes first and tab last
  // among the objects: Make takes the addresses of those above it.
  engine::scene::Scene scene{"tabs"};
  Object& panel = scene.Create("Panel");
  Object& popup = scene.Create("LockedPopup");
  Object& unlocked = scene.Create("UnlockedPopup");
  Object& caption = scene.Create("Caption");
  TabButton& tab = Make();
  int switches = 0;

  TabButton& Make() {
    Object& o = scene.Create("Tab");
    o.Add<engine::ui::Rect>().size = {160, 170};
    auto& t = o.Add<TabButton>();
    t.panel = Ref<Object>(&panel);
    t.lockedPopup = Ref<Object>(&popup);
    t.unlockedPopup = Ref<Object>(&unlocked);
    t.caption = Ref<Object>(&caption);
    t.lockedPopupText = Ref<engine::ui::Label>(&popup.Add<engine::ui::Label>());
    // The callback holds the fixture's address, so the fixture has to stay where it was built. It
    // runs only on a later tap, after switches has been set to 0.
    t.onActivate = [this](TabButton&) { ++switches; };
    t.face = Ref<engine::ui::Image>(&o.Add<engine::ui::Image>());
    t.activeColor = {1, 0.8f, 0, 1};
    t.inactiveColor = {0, 0, 0.4f, 1};
    t.face->color = t.inactiveColor;
    popup.SetActive(false);
    unlocked.SetActive(false);
    return t;
  }
  glm::vec2 Size() const { return tab.object().Get<engine::ui::Rect>()->size; }
  // One large step takes a running size change to its end.
  void Settle() { engine::tween::Tweens::Of(scene).Step(1, 1); }
};

// The unlock pop-up belongs to the win that reaches the level, never to the ones after it, nor to a
// tab open from the first win.
TEST(TabButtonTest, TheUnlockPopupShowsOnlyAtTheExactUnlockLevelAboveOne) {
  struct Case {
    int wins, level;
    bool locked, popup;
  } cases[] = {{9, 10, true, false},
               {10, 10, false, true},
               {11, 10, false, false},
               {1, 1, false, false},
               {0, 0, false, false}};
  for (const Case& c : cases) {
    // A new fixture for each case, as a pop-up shown by one case would still be active in the
    // next.
    TabFixture f;
    f.tab.CheckLock(c.wins, c.level);
    EXPECT_EQ(f.tab.isLocked, c.locked) << c.wins << "/" << c.level;
    EXPECT_EQ(f.caption.activeSelf(), !c.locked) << "the lock's tag stands in the caption's place";
    EXPECT_EQ(f.unlocked.activeSelf(), c.popup) << c.wins << "/" << c.level;
  }
}

TEST(TabButtonTest, ALockedTapReplaysItsPopupWithTheLevelAndNeverSwitches) {
  TabFixture f;
  f.tab.CheckLock(3, 10);
  EXPECT_NE(f.tab.lockedPopupText->text.find("10"), std::string::npos);
  f.tab.Activate();
  EXPECT_TRUE(f.popup.activeSelf());
  f.tab.Activate();  // shown already: hidden and shown again so that it replays
  EXPECT_TRUE(f.popup.activeSelf());
  EXPECT_EQ(f.switches, 0);
  // The tap must not start the growth of an active tab either.
  EXPECT_EQ(f.Size(), glm::vec2(160, 170));
}

TEST(TabButtonTest, TheActiveTabGrowsByTwentyEachWayAndShrinksBackWhenLeft) {
  TabFixture f;
  f.tab.Unlock();
  f.tab.Activate();
  f.Settle();
  EXPECT_EQ(f.switches, 1);
  // 160 + 20 by 170 + 20.
  EXPECT_EQ(f.Size(), glm::vec2(180, 190));
  EXPECT_EQ(f.tab.face->color, f.tab.activeColor);
  f.tab.Activate();  // again: no further growth
  f.Settle();
  // The growth is measured from the resting size; adding to the current one would give 200 by 210.
  EXPECT_EQ(f.Size(), glm::vec2(180, 190));
  f.tab.Deactivate();
  f.Settle();
  EXPECT_EQ(f.Size(), glm::vec2(160, 170));
  EXPECT_EQ(f.tab.face->color, f.tab.inactiveColor);
  // A locked tab keeps its size and look either way.
  f.tab.Lock(5);
  f.tab.Activate();
  f.Settle();
  EXPECT_EQ(f.Size(), glm::vec2(160, 170));
  EXPECT_EQ(f.tab.face->color, f.tab.inactiveColor);
}

}  // namespace
}  // namespace core::ui

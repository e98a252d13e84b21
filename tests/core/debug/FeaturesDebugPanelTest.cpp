/*
 * Checks the debug panel that lists feature flags: how names become labels, which flags get a row,
 * what a tap stores and which gesture opens the panel. The fixture builds the panel and a row
 * template by hand in an empty scene, and the panel makes its rows from that template. Taps write
 * to in-memory preferences, while the gesture test passes positions and times straight to
 * HoldReached and needs no real clock.
 */
#include <gtest/gtest.h>

#include "core/config/FeatureManager.h"
#include "core/debug/FeatureDebugView.h"
#include "core/debug/FeaturesDebugPanelView.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "support/FlagScope.h"
#include "support/MemoryPreferences.h"

namespace core::debug {
namespace {
using engine::scene::Engine;
using engine::scene::Object;

TEST(FeatureDebugViewTest, AddSpacesBreaksBeforeUpperCaseAfterLowerCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"RandomRewardBubbleConfig", "Random Reward Bubble Config"},
      {"LQFirstShowLevel", "LQFirst Show Level"},
      {"noadsOnDrawScreen", "noads On Draw Screen"},
      {"matchEnabled", "match Enabled"},
      {"A", "A"},
      {"", ""}};
  for (auto [name, label] : cases) EXPECT_EQ(FeatureDebugView::AddSpaces(name), label);
}

class FeaturesPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The preferences must be in place before the panel wakes, because its rows read their stored
    // state from them.
    platform::prefs::Preferences::Set(&prefs);
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Test", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Test");
    Engine::Get().Frame(0.02f);
    auto& scene = Engine::Get().Active();
    panel = &scene.Create("Panel");
    container = &panel->CreateChild("Container");
    auto& templates = scene.Create("Templates");
    // The template's parent is inactive, so the row serves only as a pattern and doesn't act as a
    // live row itself.
    templates.SetActive(false);
    auto& row = templates.CreateChild("Row");
    auto& view = row.Add<FeatureDebugView>();
    view.Label = &row.CreateChild("Label").Add<engine::ui::Label>();
    view.CheckMark = &row.CreateChild("Check");
    auto& holder = scene.Create("Holder");
    // The holder stays inactive until Panel, Container and ViewPrefab are set; activating it last
    // lets the view start with all its references.
    holder.SetActive(false);
    panelView = &holder.Add<FeaturesDebugPanelView>();
    panelView->Panel = panel;
    panelView->Container = container;
    panelView->ViewPrefab = &row;
    holder.SetActive(true);
  }
  void TearDown() override {
    Engine::Get().Reset();
    // Preferences holds a plain pointer to a member of this fixture, so it is cleared before that
    // member is destroyed, and after the scene that uses it is gone.
    platform::prefs::Preferences::Set(nullptr);
  }
  FeatureDebugView* Row(const std::string& name) {
    // The search includes inactive objects, as it must while the panel is closed. The result is
    // null when no row has that name.
    for (auto* row : container->GetAllInChildren<FeatureDebugView>(true))
      if (row->FeatureName() == name) return row;
    return nullptr;
  }

  support::FlagScope flags;
  support::MemoryPreferences prefs;
  Object* panel = nullptr;
  Object* container = nullptr;
  FeaturesDebugPanelView* panelView = nullptr;
};

TEST_F(FeaturesPanelTest, ListsEveryBoolFlagHiddenUntilOpened) {
  // The count is exact, so adding or removing a listed bool flag means changing both numbers here.
  EXPECT_EQ(panelView->RowCount(), 69);
  EXPECT_EQ(container->children().size(), 69u);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Row("simulateNoConsent"), nullptr);
  EXPECT_EQ(Row("SetsLength"), nullptr);  // an int flag
  EXPECT_EQ(container->children().front()->GetInChildren<engine::ui::Label>(true)->text, "Sets Enabled");
}

TEST_F(FeaturesPanelTest, RowsToggleTheirStoredStateAndLeaveTheFlagAlone) {
  auto* boss = Row("BossFight");
  auto* timer = Row("BattleTimer");
  ASSERT_TRUE(boss && timer);
  EXPECT_TRUE(boss->CheckMark->activeSelf());  // default true, nothing stored
  EXPECT_FALSE(timer->CheckMark->activeSelf());
  const int flushes = prefs.flushes;
  timer->object().Get<engine::ui::Button>()->onClick.Raise();
  EXPECT_EQ(prefs.GetInt("BattleTimer_Enabled", -1), 1);
  EXPECT_EQ(prefs.values.size(), 1u);  // that row's key alone
  EXPECT_GT(prefs.flushes, flushes);
  EXPECT_TRUE(timer->CheckMark->activeSelf());
  // The tap changes only the stored preference; the flag keeps its value in this run.
  EXPECT_FALSE(config::FeatureManager::Flags().BattleTimer);

  prefs.SetInt("BossFight_Enabled", 2);  // neither on nor off: shown off, and toggled on
  EXPECT_FALSE(boss->IsEnabled());
  boss->OnToggle();
  EXPECT_EQ(prefs.GetInt("BossFight_Enabled"), 1);
}

TEST_F(FeaturesPanelTest, OpensAfterATwoSecondHoldInTheTopRightCornerOnly) {
  const glm::vec2 screen{1080, 1920};
  // Heights are measured from the top of the screen, so 100 is near the top and 1800 near the
  // bottom.
  const glm::vec2 topRight{1000, 100}, topLeft{50, 100}, bottomRight{1000, 1800};
  auto hold = [&](glm::vec2 at, double from, double to) {
    bool opened = false;
    // The small margin keeps rounding in the repeated 0.1 steps from dropping the last one.
    // HoldReached stands before the || so that it is called at every step, even after it has
    // returned true.
    for (double t = from; t <= to + 1e-9; t += 0.1)
      opened = panelView->HoldReached(true, at, screen, t) || opened;
    return opened;
  };
  EXPECT_FALSE(panelView->HoldReached(false, topRight, screen, 0));
  EXPECT_FALSE(hold(topRight, 0, 1.9));
  // Continues the hold begun at 0: 1.9 seconds were too short, and 2.0 is just enough.
  EXPECT_TRUE(panelView->HoldReached(true, topRight, screen, 2.0));
  panelView->HoldReached(false, topRight, screen, 3);  // released: the count starts again
  EXPECT_FALSE(hold(topRight, 3.1, 4.9));
  panelView->HoldReached(true, {500, 100}, screen, 5);  // moved out of the corner
  // The hold counts from 5.1, after the return to the corner, so 6.9 is only 1.8 seconds in.
  // Counted from 3.1 it would have opened.
  EXPECT_FALSE(hold(topRight, 5.1, 6.9));
  EXPECT_FALSE(hold(topLeft, 7, 20));
  EXPECT_FALSE(hold(bottomRight, 20.1, 40));
}

}  // namespace
}  // namespace core::debug

/*
 * Builds a whole screen from the kit's parts and checks that tap targets are large enough, texts
 * fit, panels stay apart and taps reach their callbacks. A test picks the screen size first if it
 * needs another than the fixture's, then calls Build(), which sets tabs and wires the callbacks to
 * counters. Tap() finds a control by name and clicks it through the fixture's input path.
 */
#include <gtest/gtest.h>

#include "../UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/kit/Kit.h"

using namespace engine::ui;
using engine::scene::Object;

namespace {

class KitTest : public UiTest, public ::testing::WithParamInterface<glm::vec2> {
 protected:
  void Build() {
    Object& screen = kit::Screen(*canvasObject, "WinScreen");
    kit::TopPanel(screen, {{"Coins", "icons/coin.svg", "12 500"}, {"Gems", "icons/gem.svg", "38"}});
    Object& card = kit::Card(screen, {.name = "WinCard"});
    kit::Title(card, {.text = "CONGRATULATIONS, CHAMPION"});
    kit::Button(card, {.name = "NextButton", .text = "NEXT", .style = kit::Style::go, .onClick = [this] {
                         ++nexts;
                       }});
    // The loop over all buttons holds this 40 by 40 request to kMinTap too.
    kit::Button(card, {.name = "Tiny", .text = "?", .style = kit::Style::paper, .size = {40, 40}});
    // Only HomeTab has a callback; the tabs with an empty one must still be listed as tappable.
    tabs = &kit::TabBar(screen, {{"HomeTab", "icons/home.svg", "HOME", [this] { ++homes; }},
                                 {"ShopTab", "icons/shop.svg", "SHOP", {}},
                                 {"LeagueTab", "icons/league.svg", "LEAGUE", {}},
                                 {"QuestsTab", "icons/quests.svg", "QUESTS", {}},
                                 {"BaseTab", "icons/home.svg", "BASE", {}}});
  }
  // A failed ASSERT leaves only Tap(), not the test that called it, so the caller goes on and its
  // counter check fails as well.
  void Tap(const std::string& name) {
    glm::vec2 p;
    ASSERT_TRUE(TapPoint(scenes(), name, p)) << name;
    Pointer({Down(p), Up(p)});
  }
  // Points into the scene and is null until Build() has run.
  Object* tabs = nullptr;
  int nexts = 0, homes = 0;
};

TEST_P(KitTest, ScreenFitsTapsAndKeepsTapTargetsLargeAtEveryAspect) {
  SetScreen(GetParam());
  Build();
  EXPECT_EQ(TappableControls(scene()), (std::vector<std::string>{"NextButton", "Tiny", "HomeTab", "ShopTab",
                                                                 "LeagueTab", "QuestsTab", "BaseTab"}));
  for (Button* b : scene().FindComponents<Button>()) {
    const glm::vec2 size = b->rect()->box().Size();
    EXPECT_GE(std::min(size.x, size.y), kit::kMinTap) << b->object().name;
  }
  for (Label* l : scene().FindComponents<Label>()) EXPECT_TRUE(l->Fits()) << l->text;
  // Top panel, card and tab bar stay inside the canvas and apart.
  const Box top = canvasObject->FindDeep("TopPanel")->Get<Rect>()->box();
  const Box card = canvasObject->FindDeep("WinCard")->Get<Rect>()->box();
  const Box bar = tabs->Get<Rect>()->box();
  EXPECT_LE(top.max.y, card.min.y);
  EXPECT_LE(card.max.y, bar.min.y);
  EXPECT_NEAR(bar.max.y, canvas->designSize().y, 0.01f);

  Tap("NextButton");
  Tap("HomeTab");
  EXPECT_EQ(nexts, 1);
  EXPECT_EQ(homes, 1);
}

// The aspects are 9:16 and 9:21; both are 540 pixels wide, so only the height varies.
INSTANTIATE_TEST_SUITE_P(Aspects, KitTest, ::testing::Values(glm::vec2(540, 960), glm::vec2(540, 1260)));

// TEST_F gives no parameter, so neither this test nor Build() may call GetParam(); the screen is
// the 540x960 of SetUp().
TEST_F(KitTest, SelectedTabIsMarked) {
  Build();
  // Index 2 is LeagueTab. The comparison runs both ways: that tab must have the coin colour and
  // the others must not.
  kit::SelectTab(*tabs, 2);
  const auto& children = tabs->children();
  for (size_t i = 0; i < children.size(); ++i)
    EXPECT_EQ(children[i]->Get<Image>()->color == kit::palette::coin, i == 2) << i;
}

}  // namespace

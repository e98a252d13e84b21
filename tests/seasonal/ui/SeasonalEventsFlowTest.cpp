/*
 * Runs the pop-up flow, the entry button and the streak board in a live scene over fake services.
 * Tests set the rig's config first, then Boot bootstraps the manager and creates the flow, and Run
 * steps frames so that delayed pop-ups get their turn. The fake presenter remembers each pop-up it
 * showed, which lets tests count openings and inspect the objects. Days pass only when a test
 * moves the rig's clock.
 */
#include "seasonal/ui/SeasonalEventsFlow.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "seasonal/SeasonalFakes.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/ui/SeasonalEntryButtonView.h"
#include "seasonal/ui/SeasonalEventIntroView.h"
#include "seasonal/ui/SeasonalPopupTemplates.h"
#include "seasonal/ui/SeasonalStreakBoardView.h"
#include "seasonal/ui/StreakDayRowView.h"
#include "support/LogCapture.h"

namespace seasonal::testing {
namespace {

using engine::scene::Engine;
using engine::scene::Object;
using engine::scene::Ref;
using ui::SeasonalEventsFlow;

// Shows pop-ups under one root of the scene and hides them at once.
struct FakePresenter : IPopupPresenter {
  Ref<Object> root;
  // Hidden pop-ups stay in this list, so its size counts openings, not what is open now.
  std::vector<Ref<Object>> shown;
  bool IsAnyPopupOpen() override {
    for (auto& p : shown)
      if (p && p->activeSelf()) return true;
    return false;
  }
  Ref<Object> ShowPopup(const PopupTemplate& t) override {
    Object& o = root->CreateChild(t.path);
    // The object stays inactive while the template builds it, so its components start only once
    // the whole pop-up is there.
    o.SetActive(false);
    t.build(o);
    o.SetActive(true);
    shown.emplace_back(&o);
    return &o;
  }
  void HidePopup(Ref<Object> p) override {
    // Hiding keeps the object alive, which is what allows the board to be shown again later.
    if (p) p->SetActive(false);
  }
};

class SeasonalEventsFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("F", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("F");
    Engine::Get().Frame(0.02f);
    auto& root = Engine::Get().Active().Create("Canvas");
    root.Add<engine::ui::Rect>();
    presenter->root = &root;
    auto c = EventConfig();
    c.bundleOffer->offers = {{"bundle", "base", "deal", 2}};
    rig.config->config = c;
    rig.iap->prices = {{"base", "$4.99"}, {"deal", "$1.99"}};
  }
  void TearDown() override {
    // Templates are shared static state, and one test removes the intro. Without this reset, later
    // tests would run without it.
    ui::SeasonalPopupTemplates::ResetForTests();
    Engine::Get().Reset();
  }
  // Bootstraps the manager first, so that the service exists when the flow is initialised. The
  // same presenter goes to both, and the flow lives in the persistent scene, apart from the
  // pop-ups in scene F.
  SeasonalEventsFlow& Boot() {
    auto bundle = rig.Bundle();
    bundle.Popups = presenter;
    core::SeasonalEventManager::Bootstrap(bundle);
    auto& flow = Engine::Get().Persistent().Create("Installer").Add<SeasonalEventsFlow>();
    flow.Initialise(presenter);
    return flow;
  }
  void Run(float seconds) {
    // Small steps give timers and views many updates, as in play: Run(3) is about sixty frames.
    for (float t = 0; t < seconds; t += 0.05f) Engine::Get().Frame(0.05f);
  }
  Rig rig;
  std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>();
};

TEST_F(SeasonalEventsFlowTest, TheFirstSessionOpensTheIntroAndDropsTheOffer) {
  Boot();
  Run(3);
  EXPECT_EQ(SeasonalEventsFlow::LastAutoPopup, "Welcome");
  ASSERT_EQ(presenter->shown.size(), 1u);
  EXPECT_EQ(presenter->shown[0]->name, SeasonalEventsFlow::IntroPath);
  // Five more seconds show that the offer was dropped for this session and not just queued behind
  // the intro.
  Run(5);
  EXPECT_EQ(presenter->shown.size(), 1u);
}

TEST_F(SeasonalEventsFlowTest, AnIntroThatCannotOpenLeavesRoomForTheOffer) {
  // Without its template the intro cannot be built. The failure must be reported and must not use
  // up the session's automatic pop-up, which goes to the offer.
  ui::SeasonalPopupTemplates::Remove(SeasonalEventsFlow::IntroPath);
  support::LogCapture log;
  Boot();
  Run(3);
  EXPECT_EQ(SeasonalEventsFlow::LastAutoPopup, "BundleOffer");
  ASSERT_EQ(presenter->shown.size(), 1u);
  EXPECT_EQ(presenter->shown[0]->name, SeasonalEventsFlow::OfferPath);
  EXPECT_EQ(rig.analytics->Value<std::string>("seasonal_integration_error", "error"), "missing_intro_prefab");
}

TEST_F(SeasonalEventsFlowTest, AClosedPopUpHidesItselfNotTheNewestOne) {
  auto& flow = Boot();
  ASSERT_TRUE(flow.ShowIntro());
  // Intro() gives the newest pop-up, so the first has to be held before the second is shown.
  // Closing through the first one's own view must then leave the second open.
  Ref<Object> first = flow.Intro();
  ASSERT_TRUE(flow.ShowIntro());
  Ref<Object> second = flow.Intro();
  first->GetInChildren<ui::SeasonalEventIntroView>(true)->OnCloseClicked();
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
}

// While the event is coming soon its longer countdown keeps 12 % of the label's width clear on each side;
// once live the label has its whole place back.
TEST_F(SeasonalEventsFlowTest, TheEntryButtonsLabelIsInsetOnlyWhileComingSoon) {
  auto c = EventConfig();
  c.eventStartDate = "2026-12-31";  // two days after the fake clock's day, inside the three-day lead
  c.eventEndDate = "2027-01-04";
  rig.config->config = c;
  Boot();
  Object& button = presenter->root->CreateChild("Entry");
  // The view is wired by hand, so the button stays inactive until its content and label are set.
  button.SetActive(false);
  button.Add<engine::ui::Rect>();
  Object& content = button.CreateChild("Content");
  content.Add<engine::ui::Rect>();
  Object& label = content.CreateChild("Day");
  // The reference stays bound to the live component, so the checks below read what the view has
  // written to it.
  auto& rect = label.Add<engine::ui::Rect>().At({0, 0.5f}, {200, 50}, {10, 0});
  auto& view = button.Add<ui::SeasonalEntryButtonView>();
  view.content = &content;
  view.dayLabel = &label.Add<engine::ui::Label>("", 40);
  button.SetActive(true);
  Run(0.1f);
  EXPECT_EQ(core::SeasonalEventManager::Service()->GetEntryButtonState(),
            core::SeasonalEntryButtonState::ComingSoon);
  EXPECT_FLOAT_EQ(rect.size.x, 152);     // 24 off each side
  EXPECT_FLOAT_EQ(rect.position.x, 34);  // pivot on the left: the left edge moves in
  // Two more seconds of updates would shrink the label further if each one started from the
  // already inset width.
  Run(2);
  EXPECT_FLOAT_EQ(rect.size.x, 152) << "the inset is taken from the label's own width, not added again";
  // This reaches the start date. Refresh is not called here: the frames that follow must be enough
  // for the state and the label to change.
  rig.time->Days(2);
  Run(1.5f);
  EXPECT_EQ(core::SeasonalEventManager::Service()->GetEntryButtonState(),
            core::SeasonalEntryButtonState::Live);
  EXPECT_FLOAT_EQ(rect.size.x, 200);
  EXPECT_FLOAT_EQ(rect.position.x, 10);
}

TEST_F(SeasonalEventsFlowTest, GetInOpensTheBoardWhichIsShownAgainNotRebuilt) {
  auto& flow = Boot();
  flow.ShowIntro();
  // The click has to record the intro as seen and open the board, with the intro named as the
  // source in analytics.
  flow.Intro()->GetInChildren<ui::SeasonalEventIntroView>(true)->OnGetInClicked();
  ASSERT_TRUE(flow.Board());
  EXPECT_TRUE(core::SeasonalEventManager::Service()->Save()->introShown);
  EXPECT_EQ(rig.analytics->Value<std::string>("seasonal_board_opened", "source"), "intro_get_in");
  Ref<Object> board = flow.Board();
  presenter->HidePopup(board);
  flow.ShowBoard();
  // Comparing the object itself proves that the hidden board was reused; a rebuilt one would have
  // a different address.
  EXPECT_EQ(flow.Board().Get(), board.Get());
  EXPECT_TRUE(board->activeSelf());
}

TEST_F(SeasonalEventsFlowTest, ABlockedAutoPopupNamesThePresentersClass) {
  auto& stray = presenter->root->CreateChild("Stray");
  // The stray object is active and listed as shown, so IsAnyPopupOpen stays true for the whole
  // run.
  presenter->shown.emplace_back(&stray);  // a pop-up that never closes
  support::LogCapture log;
  Boot();
  // Covers the start of the session, the blocked time needed for a report, and one second to
  // spare. The report names the class, so renaming FakePresenter would break this test.
  Run(3 + SeasonalEventsFlow::AutoPopupBlockedReportSeconds + 1);
  EXPECT_TRUE(log.Contains("IsAnyPopupOpen is still true (FakePresenter)"));
  EXPECT_EQ(rig.analytics->Value<std::string>("seasonal_integration_error", "detail"), "FakePresenter");
}

// The board on a canvas, as the game shows it.
class StreakBoardTest : public SeasonalEventsFlowTest {
 protected:
  void SetUp() override {
    // The base set-up creates the root, so it has to run before the canvas is added to it.
    SeasonalEventsFlowTest::SetUp();
    presenter->root->Add<engine::ui::Canvas>();
  }
  ui::SeasonalStreakBoardView& Open(SeasonalEventsFlow& flow) {
    flow.ShowBoard();
    auto* board = flow.Board()->GetInChildren<ui::SeasonalStreakBoardView>(true);
    return *board;
  }
  // Collects before moving the clock, so it ends on a fresh day with nothing collected: Days(4,
  // 10) leaves four days done and the fifth open. Zero tokens let days go by unplayed. Refresh
  // runs after each day, so the service sees them one at a time.
  void Days(int n, int tokens) {
    auto* s = core::SeasonalEventManager::Service();
    for (int i = 0; i < n; ++i) {
      if (tokens) s->CollectTokens(tokens, "test");
      rig.time->Days(1);
      s->Refresh();
    }
  }
};

// Inside the viewport from top to bottom (layout units).
bool Within(const engine::ui::Box& inner, const engine::ui::Box& outer) {
  // Sideways position is ignored, and half a unit is allowed for rounding.
  return inner.min.y >= outer.min.y - 0.5f && inner.max.y <= outer.max.y + 0.5f;
}

TEST_F(StreakBoardTest, ALongStreakOpensOnTodaysRowWithTheDaysDoneCelebrated) {
  auto c = EventConfig(8);
  c.streak->streakDays = 6;
  rig.config->config = c;
  auto& flow = Boot();
  Days(4, 10);
  auto& board = Open(flow);
  const auto& rows = board.Rows();
  ASSERT_EQ(rows.size(), 6u);
  const auto& viewport = board.rowsScroll->object().Get<engine::ui::Rect>()->box();
  EXPECT_TRUE(Within(rows[4]->object().Get<engine::ui::Rect>()->box(), viewport));  // today, day 5
  EXPECT_FALSE(Within(rows[0]->object().Get<engine::ui::Rect>()->box(), viewport));
  // A positive offset shows that the list was scrolled to reach today's row, since row one is out
  // of view.
  EXPECT_GT(board.rowsScroll->offset().y, 0);
  for (int day = 0; day < 6; ++day) {
    auto* sparks = rows[day]->flameIcon->GetInChildren<engine::render::ParticleSystem>(true);
    ASSERT_NE(sparks, nullptr);
    // All six rows carry sparks, but only indexes 0 to 3, the four completed days, may have them
    // running.
    EXPECT_EQ(sparks->IsAlive(), day < 4) << "day " << day + 1;
  }
}

TEST_F(StreakBoardTest, TheRecoverButtonSitsOnTheMissedRowsLowerEdge) {
  auto& flow = Boot();
  Days(1, 10);
  // Day one is done and two more days pass without tokens, so day two is the missed one, found at
  // index 1 below.
  Days(2, 0);  // a day missed
  auto* s = core::SeasonalEventManager::Service();
  ASSERT_TRUE(s->IsStreakLost());
  ASSERT_TRUE(s->CanRecoverStreak());
  auto& board = Open(flow);
  // Laid out by hand so that both boxes are current before they are compared.
  engine::ui::Layout(engine::ui::EngineScenes(), {1080, 1920});
  ASSERT_TRUE(board.recoverButton->object().activeSelf());
  const auto& missed = board.Rows()[1]->object().Get<engine::ui::Rect>()->box();
  const auto& button = board.recoverButton->object().Get<engine::ui::Rect>()->box();
  // Layout y grows downwards, so max.y is the row's lower edge and half of the button hangs below
  // it.
  EXPECT_NEAR(button.Center().y, missed.max.y, 0.5f);
  EXPECT_NEAR(button.Center().x, missed.Center().x, 0.5f);
}

// A chest animation follows the claim through its "IsOpen" parameter, a bool or a trigger; one without
// it is reported and the board goes on.
TEST_F(StreakBoardTest, AChestAnimationOpensWithTheClaim) {
  auto& flow = Boot();
  Days(3, 10);  // the whole three-day streak
  auto& board = Open(flow);
  // Here the parameter is a declared bool. The second controller knows it only as a transition's
  // condition, and it is read below as a trigger.
  auto bools = std::make_shared<engine::anim::Controller>();
  bools->bools["IsOpen"] = false;
  auto triggers = std::make_shared<engine::anim::Controller>();
  triggers->AddTransition({.to = "", .conditions = {{.parameter = "IsOpen"}}});
  auto& chest = board.chestButton->object();
  auto& animator = chest.Add<engine::anim::Animator>(bools);
  board.chestAnimator = &animator;
  board.grandPrizeReveal = nullptr;  // claimed at the tap
  // Before the claim a refresh must leave the bool false, or the chest would open early.
  board.RefreshView();
  EXPECT_FALSE(animator.GetBool("IsOpen"));
  board.OnChestClicked();
  ASSERT_TRUE(core::SeasonalEventManager::Service()->Save()->grandPrizeClaimed);
  EXPECT_TRUE(animator.GetBool("IsOpen"));
  // The prize is already claimed when this controller comes in, so the refresh alone has to fire
  // the trigger, without another tap.
  animator.SetController(triggers);
  board.RefreshView();
  EXPECT_TRUE(animator.IsTriggerSet("IsOpen"));
  // Neither controller has this parameter. The refresh goes on, and the report carries the name
  // that was looked for.
  board.chestOpenParameter = "Opened";
  board.RefreshView();
  EXPECT_EQ(rig.analytics->Value<std::string>("seasonal_integration_error", "detail"), "Opened");
}

}  // namespace
}  // namespace seasonal::testing

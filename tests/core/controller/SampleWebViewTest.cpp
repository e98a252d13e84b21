#include "core/controller/SampleWebView.h"

#include "ControllerFixture.h"
#include "platform/webview/StandInWebView.h"
#include "scenes/VESKDebugger.h"
#include "support/RecordingScreen.h"

namespace core::controller::testing {
namespace {

using platform::webview::StandInWebView;
using Behaviour = StandInWebView::Behaviour;

// Every ad point is eligible and shows the page; the stand-in page answers on the next frame.
class SampleWebViewTest : public ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    Configure<config::LQConfig>([](config::LQConfig& c) {
      c.isEnabled = true;
      c.url = "http://page.test/between rounds";
      c.firstShowLevel = 0;
      c.minGamesBetween = -1;
      c.minSecondsBetween = 0;
      c.lqFrequency = 1;
    });
    engine::scene::Engine::Get().RegisterScene("Game", [this](engine::scene::Scene& scene) {
      gc = &scene.Create("GameController").Add<GameController>();
      gc->hooks.shell.Bind(&shell);
      gc->hooks.level.Bind(&level);
      level.gc = gc;
      page = &scene.Create("SampleWebView").Add<SampleWebView>();
      gc->hooks.webPage.Bind(*page);
    });
  }
  void TearDown() override {
    platform::webview::WebView::SetMaker({});
    ControllerFixture::TearDown();
  }
  void Start(Behaviour behaviour) {
    StandInWebView::Install(behaviour);
    StartGame();
    Frames(3);
  }
  // The ad point; returns how often its callback has run so far, through `runs`.
  void AdPoint() {
    gc->ShowInterstitialOrLQ([this](bool ok) { runs += ok ? 1 : 100; }, false, "nextlevel");
  }

  SampleWebView* page = nullptr;
  int runs = 0;
};

TEST_F(SampleWebViewTest, PageClosedByItsMessageRunsTheRoundOnOnce) {
  Start(Behaviour::loads);
  ASSERT_NE(StandInWebView::Live(), nullptr);
  EXPECT_EQ(StandInWebView::Live()->Loaded(), "http://page.test/between%20rounds");
  EXPECT_EQ(page->State(), SampleWebView::PageState::loaded);

  AdPoint();
  EXPECT_TRUE(page->IsOpen());
  EXPECT_TRUE(StandInWebView::Live()->Visible());
  EXPECT_EQ(runs, 0);
  StandInWebView::Live()->Post("close_me_not");
  Frames(1);
  EXPECT_TRUE(page->IsOpen());
  StandInWebView::Live()->Post(SampleWebView::kCloseMessage);
  StandInWebView::Live()->Post(SampleWebView::kCloseMessage);
  Frames(1);
  EXPECT_FALSE(page->IsOpen());
  EXPECT_FALSE(StandInWebView::Live()->Visible());
  EXPECT_EQ(runs, 1);
  page->CloseWebView();  // the close control after the page's own close
  EXPECT_EQ(runs, 1);
}

// A page that posts its close as soon as it loads, while it waits hidden, is not loaded again and
// again, and still opens and closes at the next ad point.
TEST_F(SampleWebViewTest, HiddenPageClosingItselfDoesNotReload) {
  Start(Behaviour::loads);
  const int loads = StandInWebView::Live()->Loads();
  StandInWebView::Live()->Post(SampleWebView::kCloseMessage);
  Frames(3);
  EXPECT_EQ(StandInWebView::Live()->Loads(), loads);
  AdPoint();
  ASSERT_TRUE(page->IsOpen());
  StandInWebView::Live()->Post(SampleWebView::kCloseMessage);
  Frames(1);
  EXPECT_FALSE(page->IsOpen());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(StandInWebView::Live()->Loads(), loads + 1);
}

TEST_F(SampleWebViewTest, PageThatNeverClosesHasACloseControl) {
  Start(Behaviour::loads);
  AdPoint();
  Frames(30);
  EXPECT_EQ(runs, 0);
  page->CloseWebView();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(page->IsOpen());
}

// Without a page to show the point falls to the interstitial, which with no ad loaded runs the
// callback at once.
TEST_F(SampleWebViewTest, MissingOrFailedPageLetsTheRoundGoOn) {
  for (Behaviour b : {Behaviour::missing, Behaviour::fails, Behaviour::httpError}) {
    SCOPED_TRACE(static_cast<int>(b));
    runs = 0;
    Start(b);
    AdPoint();
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(gc->LQPending());
  }
}

TEST_F(SampleWebViewTest, PageFailingWhileOpenClosesAndGoesOn) {
  Start(Behaviour::loads);
  AdPoint();
  ASSERT_TRUE(page->IsOpen());
  // The page reloads after a close; here a navigation of the open page fails.
  StandInWebView::Install(Behaviour::fails);
  page->webViewObject()->onError("the network went away");
  EXPECT_FALSE(page->IsOpen());
  EXPECT_EQ(runs, 1);
  AdPoint();  // a failed page is not offered again
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(page->IsOpen());
}

TEST_F(SampleWebViewTest, DebugScreenOpensThePage) {
  Start(Behaviour::loads);
  debug::VESKDebugger screen;
  support::RecordingScreen shown;
  screen.SetupScreen(shown);
  shown.buttons.at("Load LQ")();
  EXPECT_TRUE(page->IsOpen());
  StandInWebView::Live()->Post(SampleWebView::kCloseMessage);
  Frames(1);
  EXPECT_FALSE(page->IsOpen());
  EXPECT_EQ(runs, 0);  // no ad point was waiting
}

// The split gives the point to the interstitial: the page's close later must not run its callback again.
TEST_F(SampleWebViewTest, CallbackOfAnInterstitialPointRunsOnce) {
  Configure<config::LQConfig>([](config::LQConfig& c) {
    c.isEnabled = true;
    c.url = "http://page.test/";
    c.firstShowLevel = 0;
    c.minGamesBetween = -1;
    c.minSecondsBetween = 0;
    c.lqFrequency = 0;
  });
  Start(Behaviour::loads);
  AdPoint();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(gc->LQPending());
  page->OpenWebView();
  StandInWebView::Live()->Post(SampleWebView::kCloseMessage);
  Frames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(SampleWebViewTest, SwitchedOffPageRemovesItself) {
  Configure<config::LQConfig>([](config::LQConfig& c) { c.isEnabled = false; });
  Start(Behaviour::loads);
  EXPECT_EQ(SampleWebView::Inst(), nullptr);
  EXPECT_EQ(StandInWebView::Live(), nullptr);
  AdPoint();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace core::controller::testing

/*
 * Runs the real SDK with its consent, store and ad screens on top of an empty game scene, and
 * plays a person tapping through them. A tap is found by the hit test, fed in as pointer events
 * and carried by frames through the event system, the SDK and the engine, after which tests read
 * the reported result and the controls still on screen. The SDK's screens live among the engine's
 * persistent objects, so lookups go there and not to the active scene. Consent is asked first:
 * tests of ads or purchases have to answer it before anything else can be tapped.
 */
#include "scenes/sdk/SdkScreens.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawInterface.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/kit/Kit.h"
#include "platform/sdk/Sdk.h"
#include "support/MemoryPreferences.h"

using namespace engine;
using platform::sdk::AdFormat;
using platform::sdk::ConsentChoice;
using platform::sdk::PurchaseResult;
using platform::sdk::Sdk;

namespace {

// The real SDK with its screens over an empty game scene, on a 540 px wide screen; frames run as the
// session runs them.
class SdkScreensTest : public ::testing::TestWithParam<glm::vec2> {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Each test gets its own folder, named after suite and test. Parameterised names contain
    // slashes, which would turn into nested folders: a test called Name/0 becomes Name_0.
    std::string name = std::string("sdkscreens-") + info->test_suite_name() + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto& engine = scene::Engine::Get();
    engine.Reset();
    engine.RegisterScene("Game", [](scene::Scene&) {});
    engine.LoadScene("Game");
    // The event system and the input are shared by the process, so a press or screen size left by
    // an earlier test must not carry over.
    ui::EventSystem::Get().Reset();
    input::Input::Get().SetScreenSize({540, 960});
    StartSdk();
  }
  void TearDown() override {
    // The engine's scenes are dropped while the folder and preferences they may use still exist.
    scene::Engine::Get().Reset();
    std::filesystem::remove_all(folder);
  }

  // Also serves as an app restart in the middle of a test. The preferences object stays the same,
  // so a stored consent choice survives unless the test clears it. The single frame gives a screen
  // due at start time to appear.
  void StartSdk() {
    Sdk::Get().Start({.initSeconds = 0, .preferences = &prefs, .dataFolder = folder});
    scenes::sdk::InstallSdkScreens(Sdk::Get());
    Frames(1);
  }

  // The order within a frame matters: taps reach the controls first, the SDK then advances its
  // timers, the scene updates after that, and EndFrame closes the input only once all have seen
  // it.
  void Frames(int count, float seconds = 1.0f / 60) {
    auto& in = input::Input::Get();
    for (int i = 0; i < count; ++i) {
      ui::EventSystem::Get().Process(ui::EngineScenes(), in);
      Sdk::Get().Tick(seconds);
      scene::Engine::Get().Frame(seconds);
      in.EndFrame();
    }
  }
  // Turns seconds into frames of 1/60 s, rounding to the nearest: 3.2 s becomes 192 frames.
  // Without the added half, a product falling just under a whole number would lose a frame.
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  std::vector<std::string> Controls() { return ui::TappableControls(ui::EngineScenes()); }
  bool Tappable(const std::string& name) {
    auto c = Controls();
    return std::find(c.begin(), c.end(), name) != c.end();
  }
  // A player's tap through the hit test; fails when the control is hidden or covered.
  void Tap(const std::string& name) {
    glm::vec2 p;
    // A failed assertion leaves only this helper, not the calling test, which goes on with the tap
    // missing.
    ASSERT_TRUE(ui::TapPoint(ui::EngineScenes(), name, p)) << name << " is not tappable";
    auto& in = input::Input::Get();
    // Press and release go into separate frames, as with a real finger, so the control sees a down
    // and then an up.
    in.Feed({input::PointerEvent::Kind::down, p});
    Frames(1);
    in.Feed({input::PointerEvent::Kind::up, p});
    Frames(1);
  }
  // Gives an empty string when the object or its label is absent, so a comparison with expected
  // text fails instead of dereferencing null.
  std::string TextOf(const std::string& name) {
    scene::Object* o = scene::Engine::Get().Persistent().Find(name);
    ui::Label* label = o ? o->GetInChildren<ui::Label>() : nullptr;
    return label ? label->text : "";
  }
  // Every button shown is big enough to tap, and every label fits its box.
  void ExpectWellMade() {
    for (auto* b : scene::Engine::Get().Persistent().FindComponents<ui::Button>()) {
      const glm::vec2 size = b->rect()->box().Size();
      EXPECT_GE(std::min(size.x, size.y), ui::kit::kMinTap) << b->object().name;
    }
    for (auto* l : scene::Engine::Get().Persistent().FindComponents<ui::Label>())
      EXPECT_TRUE(l->Fits()) << l->text;
  }
  // Gets the consent screen out of the way by declining, so tests that use this run with ads and
  // analytics consent both off.
  void ChooseOnce() { Tap("PrivacyDeclineButton"); }

  support::MemoryPreferences prefs;
  std::filesystem::path folder;
};

// The switches start off, so the taps determine the stored choice: one tap on analytics and a save
// stores analytics alone, and three taps on ads go on, off, on and store ads alone.
TEST_P(SdkScreensTest, FirstStartAsksForPrivacyAndTheLogObeysTheChoice) {
  input::Input::Get().SetScreenSize(GetParam());
  struct Case {
    std::vector<std::string> taps;
    ConsentChoice stored;
  };
  const Case cases[] = {
      {{"PrivacyAcceptButton"}, {.ads = true, .analytics = true}},
      {{"PrivacyDeclineButton"}, {.ads = false, .analytics = false}},
      {{"PrivacyAnalyticsToggle", "PrivacySaveButton"}, {.ads = false, .analytics = true}},
      {{"PrivacyAdsToggle", "PrivacyAdsToggle", "PrivacyAdsToggle", "PrivacySaveButton"},
       {.ads = true, .analytics = false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.front());
    // Forgets the answer of the previous case, so the start below asks again.
    prefs.values.clear();
    StartSdk();
    // Compares the complete list in order, so an extra or leftover control fails as well.
    EXPECT_EQ(Controls(),
              (std::vector<std::string>{"PrivacyAnalyticsToggle", "PrivacyAdsToggle", "PrivacyAcceptButton",
                                        "PrivacyDeclineButton", "PrivacySaveButton"}));
    ExpectWellMade();
    for (const std::string& name : c.taps) Tap(name);
    EXPECT_TRUE(Sdk::Get().privacy.HasChosen());
    EXPECT_EQ(Sdk::Get().privacy.Current(), c.stored);
    EXPECT_EQ(prefs.GetInt(platform::sdk::Privacy::kAnalyticsKey), c.stored.analytics ? 1 : 0);
    EXPECT_TRUE(Controls().empty());
    // Track returns whether the event was accepted, which has to follow the analytics choice and
    // not the ads choice.
    EXPECT_EQ(Sdk::Get().Track("level_start", json::Value::MakeObject()), c.stored.analytics);

    // The stored choice is not asked again at the next start, but the settings reopen it, with the
    // switches where the player left them.
    StartSdk();
    EXPECT_TRUE(Controls().empty());
    bool closed = false;
    Sdk::Get().privacy.ShowSettings([&] { closed = true; });
    Frames(1);
    EXPECT_FALSE(closed);
    // Saving without touching a switch must leave the stored choice as it was; this would fail if
    // the reopened screen showed its switches in their default state.
    Tap("PrivacySaveButton");
    EXPECT_TRUE(closed);
    EXPECT_EQ(Sdk::Get().privacy.Current(), c.stored);
  }
}

TEST_P(SdkScreensTest, SandboxPurchaseShowsTheProductAndReportsTheAnswer) {
  input::Input::Get().SetScreenSize(GetParam());
  ChooseOnce();
  for (auto [button, expected] : {std::pair{"StoreBuyButton", PurchaseResult::bought},
                                  std::pair{"StoreCancelButton", PurchaseResult::cancelled}}) {
    // An empty optional means no answer yet, which keeps a dialog that never reported apart from
    // one that reported a cancel.
    std::optional<PurchaseResult> result;
    Sdk::Get().store.Buy({"coins_small", "Pile of coins", "$0.99"}, [&](PurchaseResult r) { result = r; });
    Frames(1);
    EXPECT_EQ(TextOf("StoreProduct"), "PILE OF COINS");  // a product the text tables know, in their words
    EXPECT_EQ(TextOf("StorePrice"), "$0.99");
    EXPECT_NE(TextOf("StoreNotice").find("no money is charged"), std::string::npos);
    EXPECT_EQ(Controls(), (std::vector<std::string>{"StoreBuyButton", "StoreCancelButton"}));
    ExpectWellMade();
    Tap(button);
    EXPECT_EQ(result, expected) << button;
    EXPECT_TRUE(Controls().empty());
  }
  // A restarted SDK cannot answer the dialog of the one before: it goes.
  Sdk::Get().store.Buy({"gems", "Bag of gems", "$4.99"}, {});
  Frames(1);
  EXPECT_EQ(TextOf("StoreProduct"), "Bag of gems");  // any other as its caller named it
  StartSdk();
  EXPECT_TRUE(Controls().empty());
}

// Each screen drawn offscreen at both ends of the aspect range: the control that matters is drawn in its
// colour where the hit test finds it. INKCART_SDK_SHOTS=DIR keeps the pictures.
TEST_P(SdkScreensTest, DrawsEveryScreenWithItsControlWhereItIsTapped) {
  const glm::ivec2 size(GetParam());
  auto snapshot = ui::Snapshot::Open(size);
  // A machine without an offscreen GL context skips the drawing test instead of failing it.
  if (!snapshot) GTEST_SKIP() << "no offscreen GL context";
  input::Input::Get().SetScreenSize(GetParam());
  struct Case {
    const char* shot;
    std::function<void()> open;
    const char* control;
    glm::vec2 where;  // fractions of the control's box, clear of text and icons
    ui::Color color;
  };
  // The order matters: the consent screen is already up from SetUp, so its case opens nothing and
  // comes first. Accepting it at the end of that pass stores the choice, and the restarts of the
  // later cases then do not ask again.
  const Case cases[] = {
      {"privacy", [] {}, "PrivacyAcceptButton", {0.05f, 0.5f}, ui::kit::palette::go},
      {"interstitial",
       [] { Sdk::Get().ads.Unit(AdFormat::interstitial).Show("level_end", {}); },
       "AdCard",
       {0.03f, 0.5f},
       ui::kit::palette::paper},
      {"rewarded",
       [] { Sdk::Get().ads.Unit(AdFormat::rewardedVideo).Show("double_coins", {}); },
       "AdCloseButton",
       {0.05f, 0.5f},
       ui::kit::palette::go},
      {"appopen",
       [] { Sdk::Get().ads.Unit(AdFormat::appOpenRewardedInterstitial).Show("app_open", {}); },
       "AdCard",
       {0.03f, 0.5f},
       ui::kit::palette::paper},
      {"store",
       [] {
         Sdk::Get().store.Buy({"gems", "Bag of gems", "$4.99"}, {});
       },
       "StoreBuyButton",
       {0.9f, 0.5f},
       ui::kit::palette::go},
      {"squares",
       [] {
         Sdk::Get().ads.ShowBanner({});
         Sdk::Get().ads.Unit(AdFormat::native).Show("home", {}, 20, 60);
         Sdk::Get().ads.Unit(AdFormat::rectangle).Show("shop", {}, 260, 500);
       },
       "BannerAd",
       {0.5f, 0.1f},
       ui::kit::palette::night},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    if (std::string(c.shot) != "privacy") {
      // The restart removes the screen of the previous case, and the second that follows gives the
      // ad units time to load.
      StartSdk();
      Wait(1);
    }
    c.open();
    Frames(2);
    snapshot->Clear(ui::kit::palette::enemy);  // the game behind, in a colour no screen uses for these
    ui::DrawInterface(ui::EngineScenes(), size);
    if (const char* dir = std::getenv("INKCART_SDK_SHOTS"))
      snapshot->SavePng((std::filesystem::path(dir) / fmt::format("{}-{}.png", c.shot, size.y)).string());
    const std::vector<uint8_t> pixels = snapshot->Pixels();
    const ui::Rect* rect = scene::Engine::Get().Persistent().Find(c.control)->Get<ui::Rect>();
    const ui::Box box = rect->PixelBox();
    // Picks the sample point inside the control's box in pixels: with 0.05 across, a control 400
    // px wide is sampled 20 px from its left edge.
    const glm::vec2 at = box.min + box.Size() * c.where;
    const glm::vec4 px = snapshot->PixelAt(glm::ivec2(at), pixels);
    // Channels run from 0 to 1, so 0.05 allows about 13 steps of 255. Alpha is not compared.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(px[i], c.color[i], 0.05f) << "channel " << i;
    if (std::string(c.shot) == "privacy") Tap("PrivacyAcceptButton");
  }
}

INSTANTIATE_TEST_SUITE_P(Aspects, SdkScreensTest,
                         ::testing::Values(glm::vec2(540, 960), glm::vec2(540, 1260)));

// One way of watching a full-screen ad, with what the close button and the callback are expected
// to do.
struct FullScreenCase {
  AdFormat format;
  float watchSeconds;  // before the close tap
  // Whether the close button can be tapped from the first frame or only after the countdown.
  bool closeLiveAtOnce;
  // The value the callback should receive: true only when the countdown ran out before the close.
  bool completed;
};

// Used with TEST_F, so its tests run once at the 960 px height from SetUp and cannot call
// GetParam.
class FullScreenAdTest : public SdkScreensTest {};

// Countdowns are 3 s for the interstitial and 5 s for the others, and the waits go 0.2 s beyond
// them. The rewarded ad closed after 1.0 s is the case that must report false.
TEST_F(FullScreenAdTest, CountsDownClosesAndReportsWhetherItWasWatched) {
  ChooseOnce();
  for (FullScreenCase c : {FullScreenCase{AdFormat::interstitial, 3.2f, false, true},
                           FullScreenCase{AdFormat::rewardedVideo, 5.2f, true, true},
                           FullScreenCase{AdFormat::rewardedVideo, 1.0f, true, false},
                           FullScreenCase{AdFormat::appOpenRewardedInterstitial, 5.2f, true, true}}) {
    SCOPED_TRACE(platform::sdk::AdFormatName(c.format));
    Wait(1);  // the unit reloads after the previous case
    auto& unit = Sdk::Get().ads.Unit(c.format);
    ASSERT_TRUE(unit.IsReady());
    std::optional<bool> completed;
    ASSERT_TRUE(unit.Show("test", [&](bool done) { completed = done; }));
    Frames(1);
    EXPECT_EQ(TextOf("TestAdBadge"), "Test ad");
    EXPECT_EQ(TextOf("Countdown"), c.format == AdFormat::interstitial ? "3" : "5");
    EXPECT_EQ(Tappable("AdCloseButton"), c.closeLiveAtOnce);
    ExpectWellMade();
    Wait(c.watchSeconds);
    Tap("AdCloseButton");
    EXPECT_EQ(completed, c.completed);
    EXPECT_FALSE(unit.IsShowing());
    EXPECT_TRUE(Controls().empty());
  }
}

TEST_F(FullScreenAdTest, RewardIsAnnouncedOnlyOnceTheCountdownEnds) {
  ChooseOnce();
  Wait(1);
  ASSERT_TRUE(Sdk::Get().ads.Unit(AdFormat::rewardedVideo).Show("chest", {}));
  Frames(1);
  EXPECT_EQ(TextOf("AdNote").find("REWARD EARNED"), std::string::npos);
  Wait(5.1f);
  EXPECT_EQ(TextOf("Countdown"), "0");
  EXPECT_NE(TextOf("AdNote").find("REWARD EARNED"), std::string::npos);
}

// With no ad to give, Show returns false and the callback is never called, so a caller has to
// carry on from the return value.
TEST_F(SdkScreensTest, NoFillShowsNothing) {
  Sdk::Get().ads.SetNoFill(true);  // the units are still loading
  ChooseOnce();
  Wait(1);
  for (AdFormat f : {AdFormat::interstitial, AdFormat::rewardedVideo, AdFormat::native}) {
    bool called = false;
    EXPECT_FALSE(Sdk::Get().ads.Unit(f).Show("test", [&](bool) { called = true; }));
    EXPECT_FALSE(called);
  }
  Frames(1);
  EXPECT_EQ(scene::Engine::Get().Persistent().Find("TestAdBadge"), nullptr);
}

TEST_F(SdkScreensTest, BannerAndSquaresSitWhereAskedWithoutTakingTaps) {
  ChooseOnce();
  Wait(1);
  auto& ads = Sdk::Get().ads;
  ads.ShowBanner({});
  ASSERT_TRUE(ads.Unit(AdFormat::native).Show("home", {}, 20, 100));
  ASSERT_TRUE(ads.Unit(AdFormat::rectangle).Show("shop", {}, 10000, 10000));  // off screen: clamped
  Frames(1);
  // Boxes are in the canvas's design units, not in screen pixels.
  auto box = [](const char* name) {
    return scene::Engine::Get().Persistent().Find(name)->Get<ui::Rect>()->box();
  };
  const glm::vec2 canvas = scene::Engine::Get().Persistent().FindComponent<ui::Canvas>()->designSize();
  EXPECT_NEAR(box("BannerAd").max.y, canvas.y, 0.5f);
  // Show takes screen pixels. On this 540 px wide screen one pixel is two design units, so 20
  // becomes 40 and 100 becomes 200.
  EXPECT_NEAR(box("NativeAd").min.x, 40, 0.5f);  // 20 px at half scale
  EXPECT_NEAR(box("NativeAd").min.y, 200, 0.5f);
  EXPECT_NEAR(box("RectangleAd").max.x, canvas.x, 0.5f);
  EXPECT_NEAR(box("RectangleAd").max.y, canvas.y, 0.5f);
  // The banner and both squares are visible at this point, yet none of them may show up as a
  // control over the game.
  EXPECT_TRUE(Controls().empty());
  ads.Unit(AdFormat::native).Hide();
  Frames(1);
  EXPECT_EQ(scene::Engine::Get().Persistent().Find("NativeAd"), nullptr);
  EXPECT_NE(scene::Engine::Get().Persistent().Find("RectangleAd"), nullptr);
}

// The consent screen is left unanswered by SetUp, so it is still open when the active scene is
// replaced. It must stay visible and keep reacting to taps.
TEST_F(SdkScreensTest, ScreensSurviveASceneLoad) {
  scene::Engine::Get().LoadScene("Game");
  Frames(2);
  Tap("PrivacyAcceptButton");
  EXPECT_TRUE(Sdk::Get().privacy.Current().analytics);
}

}  // namespace

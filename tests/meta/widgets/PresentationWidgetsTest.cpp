/*
 * Runs the presentation widgets in one live engine scene and looks at the objects after a chosen
 * stretch of time. Tests build their objects through Screen and Box, which resolve interface boxes
 * at once, then step the engine with Run and compare positions, scales, parents or child counts.
 * Time advances only through Run, so the timing checks do not depend on the speed of the machine.
 * The engine is shared by the whole process, which is why it is reset both before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "meta/widgets/AnimationRelays.h"
#include "meta/widgets/Effects.h"
#include "meta/widgets/MenuWidgets.h"
#include "meta/widgets/RewardFlights.h"
#include "meta/widgets/ShowIfABTest.h"
#include "support/FlagScope.h"
#include "support/LogCapture.h"

namespace meta::widgets {
namespace {

using engine::scene::Engine;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Rect;

// One scene, built by the test before the first frame; frames of 1/60 s.
class PresentationWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Widgets", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Widgets");
  }
  void TearDown() override { Engine::Get().Reset(); }
  static engine::scene::Scene& Scene() { return Engine::Get().Active(); }
  static void Run(float seconds) {
    // Runs whole frames, so it can go up to about one frame (0.017 s) past the time asked for.
    // Checks close to a time limit need a margin for that.
    for (float t = 0; t < seconds; t += 1.0f / 60) Engine::Get().Frame(1.0f / 60);
  }
  // A full-screen interface box of 1000 × 2000 design units.
  static Object& Screen() {
    Object& screen = Scene().Create("Screen");
    screen.Add<Rect>().At({0, 0}, {1000, 2000});
    // Resolved by hand because Box places its children against box(), and that happens before a
    // frame has run.
    screen.Get<Rect>()->Resolve({{0, 0}, {1000, 2000}}, 1);
    return screen;
  }
  static Object& Box(Object& parent, std::string name, glm::vec2 at, glm::vec2 size = {80, 80}) {
    Object& o = parent.CreateChild(std::move(name));
    o.Add<Rect>().At({0, 0}, size, at);
    // Takes the parent's box as it is now, so a parent with a Rect must be resolved before its
    // children are made.
    if (auto* p = parent.Get<Rect>()) o.Get<Rect>()->Resolve(p->box(), 1);
    return o;
  }
};

// With neither a container nor a canvas the row is measured against the screen, and says so each time.
TEST_F(PresentationWidgetsTest, ALayoutWithoutContainerFallsBackToTheScreenWidth) {
  // Has to exist before UpdateLayout is called, as the message is looked up in it afterwards.
  support::LogCapture log;
  Object& screen = Screen();
  Object& row = Box(screen, "Row", {0, 0}, {1000, 100});
  Object& column = Box(screen, "Column", {0, 200}, {1000, 400});
  auto& chooser = Box(screen, "Chooser", {0, 0}).Add<LayoutChooser>();
  chooser.horizontalLayout = Ref<Object>(&row);
  chooser.verticalLayout = Ref<Object>(&column);
  for (const char* name : {"A", "B"})
    chooser.uiElements.emplace_back(Box(screen, name, {0, 0}, {200, 80}).Get<Rect>());
  engine::input::Input::Get().SetScreenSize({540, 960});
  chooser.UpdateLayout();  // 400 < 540
  // The choice shows in the parent: the chooser moves its elements under the layout it picked.
  EXPECT_EQ(Scene().FindComponent<LayoutChooser>()->uiElements[0]->object().parent(), &row);
  EXPECT_TRUE(
      log.Contains("LayoutChooser: No container or canvas reference found. Using screen width instead."));
  // Once a container is set, its width of 1000 counts and not the screen's 540. The elements now
  // take 200 + 900 = 1100, so they go to the column.
  chooser.containerRect = Ref<Rect>(column.Get<Rect>());  // 1000 wide
  chooser.uiElements[1]->At({0, 0}, {900, 80});
  chooser.uiElements[1]->Resolve(screen.Get<Rect>()->box(), 1);
  chooser.UpdateLayout();  // 1100 >= 1000
  EXPECT_EQ(chooser.uiElements[0]->object().parent(), &column);
}

TEST_F(PresentationWidgetsTest, CoinsBurstEvenlyFromPlusX) {
  // Four coins are 360 / 4 = 90 degrees apart. They are compared by distance, since computed
  // directions need not hit 0 and 1 exactly.
  const auto four = CoinAnimScript::Directions(4);
  const std::vector<glm::vec2> expected{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  ASSERT_EQ(four.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_LT(glm::distance(four[i], expected[i]), 1e-5f) << i;
  EXPECT_TRUE(CoinAnimScript::Directions(0).empty());
}

TEST_F(PresentationWidgetsTest, CycleControllerLeavesTheLoopOnTheLastCycleOnly) {
  Object& o = Scene().Create("Looper");
  auto& animator = o.Add<engine::anim::Animator>();
  auto& cycles = o.Add<AnimationCycleController>();
  cycles.numberOfCycles = 3;
  Run(0.05f);
  // The parameter must still be true before the third event; it is that event which ends the loop,
  // so three cycles play in full.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(animator.GetBool(AnimationCycleController::kLoopingParameter)) << "before cycle " << i;
    animator.animationEvent.Raise(AnimationCycleController::kCycleEndEvent);
  }
  EXPECT_FALSE(animator.GetBool(AnimationCycleController::kLoopingParameter));
  // Further frames must not switch the loop on again once the cycles are used up.
  Run(0.05f);
  EXPECT_FALSE(animator.GetBool(AnimationCycleController::kLoopingParameter));
}

TEST_F(PresentationWidgetsTest, ShowIfABTestShowsRemovesOrReports) {
  support::FlagScope flags;
  struct Case {
    bool flag, invert;
    std::string name;
    bool active, destroyed;
    std::string error;
  };
  // The object stays when the flag differs from `invert` and is destroyed when they are equal. A
  // feature that is unknown, not a bool or has no name leaves the object active, so a wrong name
  // never removes anything; it only returns a message.
  const std::vector<Case> cases{
      {true, false, "SetsEnabled", true, false, ""},
      {false, false, "SetsEnabled", false, true, ""},
      {false, true, "SetsEnabled", true, false, ""},
      {true, true, "SetsEnabled", false, true, ""},
      {true, false, "NoSuchFlag", true, false, "Feature 'NoSuchFlag' not found in FeatureConfiguration."},
      {true, false, "SetsLength", true, false,
       "Feature 'SetsLength' is not Feature<bool> or failed to get value."},
      {true, false, "", true, false, "FeatureConfiguration or featureName are not set."},
  };
  for (const Case& c : cases) {
    flags.Set<core::config::SetsConfig>([&](auto& item) { item.isEnabled = c.flag; });
    // Each case needs a fresh object, because a closed gate destroys the one it sits on.
    Object& o = Scene().Create("Gated");
    auto& gate = o.Add<ShowIfABTest>();
    gate.featureName = c.name;
    gate.not_ = c.invert;
    EXPECT_EQ(gate.Apply(core::config::FeatureManager::Config()), c.error) << c.name;
    EXPECT_EQ(o.activeSelf(), c.active) << c.name << " " << c.flag << " " << c.invert;
    EXPECT_EQ(o.IsDestroyed(), c.destroyed) << c.name << " " << c.flag << " " << c.invert;
  }
}

TEST_F(PresentationWidgetsTest, BurstsShareTheFlightListAndFlyToWhereTheCounterEndsUp) {
  Object& screen = Screen();
  Object& burst = screen.CreateChild("Burst");
  burst.Add<Rect>().Fill();
  burst.Get<Rect>()->Resolve(screen.Get<Rect>()->box(), 1);
  // The template for the coins. It is a child of the burst itself, so it is the one child that
  // remains at the end.
  Box(burst, "Coin", {0, 0});
  auto& coins = burst.Add<CoinAnimScript>();
  EXPECT_EQ(CoinAnimScript::Instance.Get(), &coins);
  coins.curve = [](float) { return 1.0f; };  // a flying coin sits on the counter at once
  Object& counter = Box(screen, "Counter", {900, 40});
  coins.endPos = Ref<Rect>(counter.Get<Rect>());
  Run(0.05f);
  // Three bursts overlap on purpose: 4 + 3 + 0 = 7 coins in one list. A later burst must not clear
  // an earlier one, and a burst of zero adds nothing.
  coins.PlayAnim(4, {500, 1000});
  coins.PlayAnim(3, {500, 1000});
  coins.PlayAnim(0, {500, 1000});
  Run(0.05f);
  ASSERT_EQ(coins.coins.size(), 7u);
  // Spreads last 0.5 to 0.9 s and flights 0.5 s: at 0.95 s every coin is in flight, none has landed.
  auto* moved = counter.Get<Rect>();
  // The counter moves after the bursts have started, so the coins reach it only if they read its
  // place during the flight and not when PlayAnim was called.
  moved->position = {100, 1900};
  // A new position reaches box() only through this call, and the check below reads box().
  moved->Reresolve();
  // Brings the total to about 0.93 s with whole frames: past the longest spread of 0.9 s, but
  // before the earliest landing at 0.5 + 0.5 = 1 s.
  Run(0.87f);
  ASSERT_EQ(coins.coins.size(), 7u);
  for (const auto& coin : coins.coins)
    EXPECT_EQ(coin->Get<Rect>()->position, moved->box().Center()) << "to the counter's new place";
  // Now about 1.5 s have passed, more than the longest way of 0.9 + 0.5 = 1.4 s.
  Run(0.6f);
  EXPECT_TRUE(coins.coins.empty());
  EXPECT_EQ(burst.children().size(), 1u) << "only the template is left";
}

TEST_F(PresentationWidgetsTest, FlyingCoinHopsNearItsStartThenEndsAtTheTopRightCorner) {
  Object& screen = Screen();
  Object& coin = Box(screen, "Coin", {500, 1000});
  auto& fly = coin.Add<FlyCoin>();
  fly.SetParent(*screen.Get<Rect>());
  Run(FlyCoin::kHopSeconds + 0.05f);
  const glm::vec2 hop = coin.Get<Rect>()->position;
  // Both axes are held to a third of the width, 1000 / 3 = 333, times 1.2 for the overshoot: at
  // most 400 units from the start.
  EXPECT_LE(std::abs(hop.x - 500), 1000.0f / 3 * 1.2f) << "out-back overshoots a little";
  EXPECT_LE(std::abs(hop.y - 1000), 1000.0f / 3 * 1.2f);
  const Ref<Object> alive(&coin);  // empty once the coin is gone
  // Stops 0.05 s before the end of the dive. The two Runs can overshoot by a frame each, about
  // 0.033 s together, so the coin must still exist here.
  Run(FlyCoin::kDiveSeconds - 0.1f);
  ASSERT_TRUE(alive);
  // The corner is (1000, 0) because y grows downwards.
  EXPECT_LT(glm::distance(coin.Get<Rect>()->position, glm::vec2(1000, 0)),
            glm::distance(hop, glm::vec2(1000, 0)));
  Run(0.2f);
  EXPECT_FALSE(alive);
}

TEST_F(PresentationWidgetsTest, SwordStreamLeavesWithinASecondAndEachSwordEnds) {
  Object& screen = Screen();
  Object& swords = Box(screen, "Swords", {0, 0}, {1000, 2000});
  Object& solo = Box(screen, "Sword", {0, 0});
  // The template is switched off and sits beside the "Swords" box, not in it, so the child counts
  // below see only the flying copies.
  solo.SetActive(false);
  Object& target = Box(screen, "Target", {800, 100});
  auto& stream = Scene().Create("Stream").Add<SwordParticle>();
  stream.swordSolo = Ref<Object>(&solo);
  stream.parent = Ref<Object>(&swords);
  EXPECT_EQ(SwordParticle::Instance(), &stream);
  stream.Play(4, {100, 1800}, *target.Get<Rect>());
  // Swords leave one after another: one is out after 0.1 s. All four are there at 0.8 s, so none
  // has ended by then, and at 1.7 s the last is gone.
  Run(0.1f);
  EXPECT_EQ(swords.children().size(), 1u);
  Run(0.7f);
  EXPECT_EQ(swords.children().size(), 4u) << "all four left within a second";
  Run(0.9f);
  EXPECT_TRUE(swords.children().empty());
}

TEST_F(PresentationWidgetsTest, PulseAndBlinkEndsOnItsOwnScaleAndColour) {
  Object& o = Scene().Create("Badge");
  // A starting scale other than 1 shows that the pulse works relative to the object's own scale
  // and returns to it. Above 2.2 means more than a tenth larger.
  o.transform.localScale = glm::vec3(2);
  auto& image = o.Add<engine::ui::Image>();
  image.color = {0.2f, 0.4f, 0.6f, 1};
  auto& pulse = o.Add<PulseAndBlink>();
  Run(0.05f);
  pulse.PulseAndBlinkObject();
  Run(pulse.pulseDuration);
  EXPECT_GT(o.transform.localScale.x, 2.2f);
  // Comes while the badge is enlarged. If the current scale were taken as the new base, the badge
  // would end larger than 2.
  pulse.PulseAndBlinkObject();  // a second call restarts from the remembered scale and colour
  // A pulse takes pulseDuration up and the same again down; the 0.1 s is a margin.
  Run(2 * pulse.pulseDuration + 0.1f);
  EXPECT_FLOAT_EQ(o.transform.localScale.x, 2);
  EXPECT_EQ(image.color, glm::vec4(0.2f, 0.4f, 0.6f, 1));
}

// The interface draws from an object's Rect, so an interface object pulses by its zoom.
TEST_F(PresentationWidgetsTest, AnInterfaceObjectPulsesByItsZoom) {
  Object& screen = Screen();
  Object& badge = Box(screen, "Badge", {100, 100});
  badge.Add<engine::ui::Image>();
  auto& pulse = badge.Add<PulseAndBlink>();
  Run(0.05f);
  pulse.PulseAndBlinkObject();
  Run(pulse.pulseDuration);
  EXPECT_GT(badge.Get<Rect>()->zoom, 1.15f);
  // The transform must stay untouched, otherwise the object would carry the pulse twice, once in
  // each place.
  EXPECT_EQ(badge.transform.localScale, glm::vec3(1));
  Run(pulse.pulseDuration + 0.1f);
  EXPECT_FLOAT_EQ(badge.Get<Rect>()->zoom, 1);
}

TEST_F(PresentationWidgetsTest, KeepersHoldWorldRotationAndLocalPosition) {
  Object& parent = Scene().Create("Spinner");
  Object& child = parent.CreateChild("Label");
  child.transform.localPosition = {1, 2, 3};
  child.Add<MaintainAbsoluteRotation>();
  child.Add<MaintainRelativePosition>();
  // The keepers need these frames to take note of the starting rotation and position before
  // anything is changed.
  Run(0.05f);
  // With the parent turned by 90 degrees, the child keeps its world rotation only if its local
  // rotation is turned back by the same amount.
  parent.transform.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  // Must be undone by the keeper. It holds the local position, so in the world the label still
  // moves along with its parent.
  child.transform.localPosition = {9, 9, 9};
  Run(0.05f);
  EXPECT_LT(glm::angle(child.transform.Rotation()), 1e-4f);
  EXPECT_EQ(child.transform.localPosition, glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace meta::widgets

/*
 * Runs tweens and sequences through the real engine loop and checks the values they write and the
 * callbacks they fire. Tests start tweens on the active scene's Tweens, advance time with Frames,
 * by default 0.1 s each, and read locals that the callbacks capture by reference. Linear easing is
 * set wherever a value is checked midway, so that it can be worked out from the elapsed time.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Transforms.h"
#include "engine/tween/TweenFixture.h"

using namespace engine;
using namespace engine::tween;

namespace {
// Empty component that serves only as the owner of a delayed call.
struct Marker : scene::Comp<Marker> {};
}  // namespace

TEST_F(TweenTest, NumberTweenFollowsItsEaseAndEndsExactly) {
  float value = -1;
  int completions = 0;
  tweens().Number(0, 10, 1.0f, [&](float v) { value = v; }).SetEase(Ease::linear).OnComplete([&] {
    ++completions;
  });
  Frames(3);
  EXPECT_NEAR(value, 3, 1e-4f);
  // Runs a second past the end: the value must stop at exactly 10, and the completion must not
  // repeat.
  Frames(20);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens().Count(), 0u);
}

// Both tweens write the same vector at the same time. Fade must therefore change only alpha on the
// current colour; putting back a whole colour remembered from its start would undo the green
// tween's progress.
TEST_F(TweenTest, FadeLeavesTheColourToOtherTweens) {
  glm::vec4 colour(1, 0, 0, 1);
  auto get = [&] { return colour; };
  auto set = [&](glm::vec4 c) { colour = c; };
  tweens().Fade(get, set, 0, 1.0f).SetEase(Ease::linear);
  tweens()
      .To<float>([&] { return colour.g; }, [&](float g) { colour.g = g; }, 1.0f, 1.0f)
      .SetEase(Ease::linear);
  Frames(5);
  EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
  EXPECT_NEAR(colour.g, 0.5f, 1e-4f);
  Frames(10);
  EXPECT_EQ(colour, glm::vec4(1, 1, 0, 0));
}

// Game time passes 0.4 s, then nothing, then 4 x 0.05 = 0.2 s, which is 0.6 s in all and 0.1 s
// beyond the delay. The tween that ignores the time scale sees 0.4 + 0.3 = 0.7 s by the middle
// check and has finished by the last.
TEST_F(TweenTest, DelayAndTimeScale) {
  float game = 0, real = 0;
  tweens().Number(0, 1, 1.0f, [&](float v) { game = v; }).SetEase(Ease::linear).SetDelay(0.5f);
  tweens().Number(0, 1, 1.0f, [&](float v) { real = v; }).SetEase(Ease::linear).SetIgnoreTimeScale();
  int realCalls = 0, gameCalls = 0;
  Tween::DelayedCall(
      0.6f, [&] { ++realCalls; }, true);
  Tween::DelayedCall(0.6f, [&] { ++gameCalls; });
  Frames(4);  // 0.4 s: still in the delay
  EXPECT_EQ(game, 0);
  time::Frame().timeScale = 0;
  Frames(3);
  EXPECT_EQ(game, 0);
  EXPECT_NEAR(real, 0.7f, 1e-4f);
  EXPECT_EQ(realCalls, 1);
  EXPECT_EQ(gameCalls, 0);
  time::Frame().timeScale = 0.5f;
  Frames(4);  // 0.2 game seconds: the delay ends halfway
  EXPECT_NEAR(game, 0.1f, 1e-4f);
  EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, YoyoLoopsPlayBackAndForth) {
  std::vector<float> seen;
  int completions = 0;
  tweens()
      .Number(0, 1, 1.0f, [&](float v) { seen.push_back(v); })
      .SetEase(Ease::linear)
      .SetLoops(3, LoopType::yoyo)
      .OnComplete([&] { ++completions; });
  // Three passes of four quarter-second steps make the 12 expected values. The other 18 frames
  // must add none, and each turning point appears once.
  Frames(30, 0.25f);
  const std::vector<float> expected = {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletingAnEndlessTweenStopsOnItsEndValue) {
  float value = 0;
  Tween t =
      tweens().Number(0, 2, 1.0f, [&](float v) { value = v; }).SetLoops(Tweener::kInfinite, LoopType::yoyo);
  // At 1.5 s the tween is on its way back, yet Complete has to land on the end value 2, not on the
  // start that this pass is heading for.
  Frames(15);
  EXPECT_TRUE(t.IsActive());
  t.Complete();
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
  float a = 0, b = 0, c = 0;
  std::vector<std::string> calls;
  // Capturing slot by reference refers to the caller's variable, not to the parameter, so the
  // setter stays valid after this helper returns.
  auto linear = [&](float& slot, float to, float seconds) {
    return tweens().Number(0, to, seconds, [&slot](float v) { slot = v; }).SetEase(Ease::linear);
  };
  tweens()
      .MakeSequence()
      .Append(linear(a, 1, 1.0f))  // 0 .. 1
      .Join(linear(b, 1, 0.5f))    // 0 .. 0.5
      .AppendInterval(0.5f)        // 1 .. 1.5
      .AppendCallback([&] { calls.push_back("mid"); })
      .Append(linear(c, 1, 1.0f).SetDelay(0.5f))  // 2 .. 3
      .InsertCallback(0.25f, [&] { calls.push_back("early"); })
      .OnComplete([&] { calls.push_back("done"); });
  Frames(5);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"early"});
  Frames(10);  // 1.5 s
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "mid"}));
  EXPECT_EQ(c, 0);
  Frames(10);  // 2.5 s
  EXPECT_NEAR(c, 0.5f, 1e-4f);
  Frames(10);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "mid", "done"}));
}

TEST_F(TweenTest, SequenceStepsReadTheirStartWhenReached) {
  auto& o = scene().Create("caption");
  tweens().MakeSequence().Append(Scale(o.transform, 1.1f, 0.2f)).Append(Scale(o.transform, 1.0f, 0.2f));
  Frames(2);
  EXPECT_NEAR(o.transform.localScale.x, 1.1f, 1e-5f);
  Frames(3);
  EXPECT_NEAR(o.transform.localScale.x, 1.0f, 1e-5f);
}

TEST_F(TweenTest, SequenceLoopsRewindInOrderAndRefireCallbacksOnForwardPasses) {
  struct Case {
    LoopType type;
    float at2_5, at3_5;  // seconds into a 2 s sequence
    int callbacks;
  };
  // One pass goes 0 to 1, then 1 to 3. At 2.5 s a restart is halfway up the first step (0.5) and a
  // yoyo halfway back down the second (2.0). At 3.5 s the restart reads 2.0, which shows that the
  // second step starts from 1; from 0 it would read 1.5. Only forward passes fire the callback:
  // three for restart, the first and third for yoyo.
  for (const Case& c : {Case{LoopType::restart, 0.5f, 2.0f, 3}, Case{LoopType::yoyo, 2.0f, 0.5f, 2}}) {
    float v = 0;
    std::function<float()> get = [&] { return v; };
    std::function<void(float)> set = [&](float x) { v = x; };
    int calls = 0;
    tweens()
        .MakeSequence()
        .Append(tweens().To(get, set, 1.0f, 1.0f).SetEase(Ease::linear))
        .Append(tweens().To(get, set, 3.0f, 1.0f).SetEase(Ease::linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3, c.type);
    Frames(25);
    EXPECT_NEAR(v, c.at2_5, 1e-3f);
    Frames(10);  // a restart's second step starts again from where the first ends
    EXPECT_NEAR(v, c.at3_5, 1e-3f);
    Frames(30);
    EXPECT_EQ(v, 3.0f);
    EXPECT_EQ(calls, c.callbacks);
  }
}

// Without complete, the value stays at the 0.5 reached so far and OnComplete is skipped; with it,
// the value jumps to 1 and OnComplete runs. OnKill fires once in both cases, and the returned
// count leaves out the other target's tween.
TEST_F(TweenTest, KillOrCompleteByTarget) {
  struct Case {
    bool complete;
    float value;
    int completions;
  };
  for (const Case& c : {Case{false, 0.5f, 0}, Case{true, 1.0f, 1}}) {
    auto& o = scene().Create("target");
    auto& other = scene().Create("other");
    float value = 0, untouched = 0;
    int completions = 0, kills = 0;
    tweens()
        .Number(0, 1, 1.0f, [&](float v) { value = v; })
        .SetEase(Ease::linear)
        .SetTarget(o)
        .OnComplete([&] { ++completions; })
        .OnKill([&] { ++kills; });
    tweens().Number(0, 1, 1.0f, [&](float v) { untouched = v; }).SetTarget(other);
    Frames(5);
    EXPECT_EQ(tweens().Kill(o, c.complete), 1);
    Frames(2);
    EXPECT_NEAR(value, c.value, 1e-4f);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tweens().IsTweening(o));
    EXPECT_TRUE(tweens().IsTweening(other));
    // The other tween is still running and its setter refers to this iteration's untouched, so it
    // has to end before that variable goes out of scope.
    tweens().KillAll();
  }
}

// Destroying the target ends its tweens silently: the two updates come from the two frames before,
// and neither OnComplete nor OnKill follows. The delayed call is tied to a component and goes with
// the object as well.
TEST_F(TweenTest, NothingRunsAfterItsTargetIsDestroyed) {
  auto& o = scene().Create("piece");
  auto& marker = o.Add<Marker>();
  int updates = 0, completions = 0, kills = 0, delayed = 0;
  Tween t = Move(o.transform, glm::vec3(5, 0, 0), 1.0f)
                .OnUpdate([&] { ++updates; })
                .OnComplete([&] { ++completions; })
                .OnKill([&] { ++kills; });
  tweens().DelayedCall(marker, 0.5f, [&] { ++delayed; });
  Frames(2);
  o.Destroy();
  Frames(20);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(completions + kills + delayed, 0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(TweenTest, TargetDestroyedInsideItsOwnCallback) {
  auto& o = scene().Create("coin");
  int completions = 0, kills = 0, later = 0;
  Tween t = MoveLocal(o.transform, glm::vec3(0, 3, 0), 0.3f)
                .OnUpdate([&] { o.Destroy(); })
                .OnComplete([&] { ++completions; })
                .OnKill([&] { ++kills; });
  auto& box = scene().Create("box");
  Sequence s = tweens().MakeSequence();
  s.Append(Scale(box.transform, 2.0f, 0.1f))
      .AppendCallback([&] { box.Destroy(); })
      .AppendCallback([&] { ++later; })
      .SetTarget(box);
  Frames(10);
  EXPECT_EQ(completions + kills + later, 0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, HandlesOutliveTheirTweensAndTheScene) {
  Tween t = tweens().Number(0, 1, 0.1f, [](float) {});
  Frames(3);
  EXPECT_FALSE(t.IsActive());
  t.SetDelay(1).Kill();  // harmless on an ended tween
  Tween pending = Tween::DelayedCall(5, [] {});
  // Ends the scene with the call still 5 s away; the handle must then read as inactive and give
  // null instead of a stale pointer.
  scene::Engine::Get().Reset();
  EXPECT_FALSE(pending.IsActive());
  EXPECT_EQ(pending.Get(), nullptr);
}

TEST_F(TweenTest, PunchAndShakeEndOnTheStart) {
  auto& o = scene().Create("pot");
  o.transform.localPosition = glm::vec3(1, 2, 3);
  o.transform.localScale = glm::vec3(2);
  PunchScale(o.transform, glm::vec3(0.5f), 0.5f, {.vibrato = 5, .elasticity = 1});
  ShakePosition(o.transform, 0.5f, glm::vec3(3, 0, 0), {.vibrato = 20, .randomness = 0});
  float widest = 0, largest = 0;
  // Thirty frames of 1/60 s cover the 0.5 s of both effects. The shake acts on x only, so z must
  // hold still and x may stray at most 3; the punch adds up to 0.5 to a scale of 2, so its peak
  // stays below 2.5.
  for (int i = 0; i < 30; ++i) {
    Frames(1, 1.0f / 60);
    widest = std::max(widest, std::abs(o.transform.localPosition.x - 1));
    largest = std::max(largest, o.transform.localScale.x);
    EXPECT_FLOAT_EQ(o.transform.localPosition.z, 3);
  }
  EXPECT_GT(widest, 1.0f);
  EXPECT_LE(widest, 3.0f);
  EXPECT_GT(largest, 2.2f);
  EXPECT_LT(largest, 2.5f);
  EXPECT_EQ(o.transform.localPosition, glm::vec3(1, 2, 3));
  EXPECT_EQ(o.transform.localScale, glm::vec3(2));
}

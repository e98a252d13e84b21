/*
 * Runs the animator through whole engine frames on objects in a freshly loaded scene, then reads
 * back state names, transforms, raised events and behaviour calls. The fixture owns the engine
 * reset, the frame stepping and the list of recorded events, while TwoStates supplies a small
 * controller to which tests add the transitions they need. Time moves only through Frames, at 0.1
 * s a step by default, so expected positions and events follow from counting frames. Parameters
 * set between two calls of Frames take effect in the next frame.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace engine::anim;

namespace {

// The engine is a singleton, so it is reset on both sides of a test to keep one test's objects out
// of the next. TearDown runs before the fixture's members are destroyed, so the animators go while
// the list their callback writes to still exists.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::Engine::Get().Reset();
    scene::Engine::Get().RegisterScene("Anim", [](scene::Scene&) {});
    scene::Engine::Get().LoadScene("Anim");
  }
  void TearDown() override { scene::Engine::Get().Reset(); }
  scene::Object& Create(const std::string& name) { return scene::Engine::Get().Active().Create(name); }
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) scene::Engine::Get().Frame(dt);
  }
  // Records every event name the animator raises.
  void Record(Animator& a) {
    subscription_ = a.animationEvent.Subscribe([this](const std::string& e) { events.push_back(e); });
  }

  std::vector<std::string> events;
  // Keeps the handle beyond the end of Record. A second Record overwrites it but appends to the
  // same list, so a test that records twice clears the list in between.
  scene::Subscription subscription_;
};

// A runs 1 s and moves x by 10 a second; B runs 0.5 s. A is added first, which makes it the
// starting state and puts B at states[1]. There are no transitions yet, so nothing leaves A until
// a test adds one.
std::shared_ptr<Controller> TwoStates(bool loopFirst) {
  Clip a;
  a.name = "A";
  a.Key("position", 0, glm::vec3(0))
      .Key("position", 1, glm::vec3(10, 0, 0))
      .Event(0, "a0")
      .Event(0.5f, "a.5");
  Clip b;
  b.name = "B";
  b.Key("angle", 0, 0.0f).Key("angle", 0.5f, 90.0f).Event(0.25f, "b");
  auto c = std::make_shared<Controller>();
  c->AddClip(a).AddClip(b).AddState("A", "A", loopFirst).AddState("B", "B");
  return c;
}

struct Recorder : StateBehaviour {
  std::vector<std::string> log;
  void OnStateEnter(Animator&, const StateInfo& s) override {
    // to_string writes six decimals and the cut keeps four characters without rounding: 0.25
    // becomes "0.250000", then "0.25".
    log.push_back("enter " + s.name + " " + std::to_string(s.length).substr(0, 4));
  }
  void OnStateExit(Animator&, const StateInfo& s) override { log.push_back("exit " + s.name); }
};

}  // namespace

TEST_F(AnimatorTest, PackagedTransitionOpensThenClosesOnItsTrigger) {
  auto& overlay = Create("Transition");
  auto& left = overlay.CreateChild("Left");
  overlay.CreateChild("Right");
  auto& animator = overlay.Add<Animator>(Controller::Load("anims/transition.json"));
  Record(animator);
  Frames(2);
  EXPECT_EQ(animator.CurrentState(), "SceneOpening");
  EXPECT_LT(left.transform.localPosition.x, 0);
  Frames(4);
  EXPECT_EQ(animator.CurrentState(), "SceneOpened");
  EXPECT_FALSE(left.activeSelf());
  animator.SetTrigger("Close");
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "SceneClosing");
  EXPECT_FALSE(animator.IsTriggerSet("Close"));  // used up
  EXPECT_TRUE(left.activeSelf());
  Frames(5);
  EXPECT_EQ(left.transform.localPosition.x, 0);
  // Recording began before the first frame, so this also shows that the opening raised no event.
  EXPECT_EQ(events, std::vector<std::string>{"Closed"});
}

TEST_F(AnimatorTest, ConditionsOnParametersAndUntakenTriggers) {
  struct Case {
    Condition condition;
    std::function<void(Animator&)> set;
    bool moves;
  };
  // The third field of a condition is the value compared with: 1 or 0 for a bool, a number for an
  // int. With n at 3, "equals 2" fails and "greater than 2" holds.
  const Case cases[] = {
      {{Condition::Kind::trigger, "go"}, [](Animator& a) { a.SetTrigger("went"); }, false},
      {{Condition::Kind::trigger, "go"}, [](Animator& a) { a.SetTrigger("go"); }, true},
      {{Condition::Kind::boolIs, "on", 1}, [](Animator& a) { a.SetBool("on", true); }, true},
      {{Condition::Kind::boolIs, "on", 0}, [](Animator&) {}, true},  // an unset bool reads false
      {{Condition::Kind::intEquals, "n", 2}, [](Animator& a) { a.SetInt("n", 3); }, false},
      {{Condition::Kind::intGreater, "n", 2}, [](Animator& a) { a.SetInt("n", 3); }, true},
      {{Condition::Kind::intLess, "n", 0}, [](Animator& a) { a.SetInt("n", -1); }, true},
  };
  for (const Case& c : cases) {
    // A fresh controller for each case, because AddTransition changes it. A loops and the
    // transition is not tied to its end, so only the condition can cause the move.
    auto controller = TwoStates(true);
    controller->AddTransition({"A", "B", {c.condition}});
    auto& animator = Create("cart").Add<Animator>(controller);
    Frames(1);
    c.set(animator);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), c.moves ? "B" : "A") << c.condition.parameter;
  }
  auto& animator = Create("kept").Add<Animator>(TwoStates(true));
  animator.SetTrigger("unused");
  Frames(3);
  // A trigger is cleared by the transition that takes it, not by time passing; no transition names
  // this one, so it outlives the frames.
  EXPECT_TRUE(animator.IsTriggerSet("unused"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassAcrossLoopsAndEndTransitions) {
  auto controller = TwoStates(false);
  // No conditions, only the end of the state: A has to be the non-looping variant, or it would
  // have no end to leave at.
  controller->AddTransition({"A", "B", {}, true});
  auto& o = Create("mover");
  auto& animator = o.Add<Animator>(controller);
  Record(animator);
  Frames(5);  // 0.5 s into A
  EXPECT_NEAR(o.transform.localPosition.x, 5, 1e-4f);
  Frames(8);  // A ends at 1 s, B plays 0.3 s
  EXPECT_EQ(animator.CurrentState(), "B");
  EXPECT_EQ(events, (std::vector<std::string>{"a0", "a.5", "b"}));

  events.clear();
  auto& looping = Create("looper").Add<Animator>(TwoStates(true));
  Record(looping);
  Frames(26);  // 2.6 s of a 1 s loop
  // a0 falls at 0, 1 and 2 s and a.5 at 0.5, 1.5 and 2.5 s, which makes three of each. StateTime
  // wraps with the loop: 2.6 - 2 = 0.6.
  EXPECT_EQ(events, (std::vector<std::string>{"a0", "a.5", "a0", "a.5", "a0", "a.5"}));
  EXPECT_NEAR(looping.StateTime(), 0.6f, 1e-3f);
}

TEST_F(AnimatorTest, BehavioursHearEntriesWithTheStateLength) {
  auto controller = TwoStates(false);
  // At double speed B's 0.5 s clip lasts 0.25 s, and that is the length the behaviour must be
  // told.
  controller->states[1].speed = 2;
  // An empty source name lets the transition be taken from A without naming it.
  controller->AddTransition({"", "B", {{Condition::Kind::trigger, "b"}}});
  auto& animator = Create("rider").Add<Animator>(controller);
  auto recorder = std::make_shared<Recorder>();
  animator.AddBehaviour("A", recorder);
  animator.AddBehaviour("B", recorder);
  Frames(1);
  animator.SetTrigger("b");
  Frames(1);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"enter A 1.00", "exit A", "enter B 0.25"}));
}

TEST_F(AnimatorTest, DestroyedFromItsOwnEventOrBehaviourStopsAtOnce) {
  auto& a = Create("a");
  auto& first = a.Add<Animator>(TwoStates(true));
  int after = 0;
  // a0 lies at time 0, so the object goes as soon as the clip starts; a.5 would raise the counter
  // if the animator kept running.
  auto sub = first.animationEvent.Subscribe([&](const std::string& e) {
    if (e == "a0")
      a.Destroy();
    else
      ++after;
  });
  struct DestroyOnExit : StateBehaviour {
    // Destroys the object between leaving A and entering B. If B still played, its event would
    // come at about 1.25 s, well within the 2 s run.
    void OnStateExit(Animator& animator, const StateInfo&) override { animator.object().Destroy(); }
  };
  auto controller = TwoStates(false);
  controller->AddTransition({"A", "B", {}, true});
  auto& b = Create("b");
  auto& second = b.Add<Animator>(controller);
  second.AddBehaviour("A", std::make_shared<DestroyOnExit>());
  int bEvents = 0;
  auto subB = second.animationEvent.Subscribe([&](const std::string& e) { bEvents += e == "b"; });
  Frames(20);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(bEvents, 0);
  EXPECT_EQ(scene::Engine::Get().Active().ObjectCount(), 0u);
}

TEST_F(AnimatorTest, CustomBindingsAndRealTime) {
  Clip fade;
  fade.name = "Fade";
  fade.Key("alpha", 0, 1.0f).Key("alpha", 1, 0.0f);
  auto& o = Create("panel");
  auto& animator = o.Add<Animator>(std::make_shared<Controller>(Controller::Single(fade)));
  // Starts outside the fade's range of 0 to 1, so a binding that is never called cannot pass for a
  // result.
  float alpha = -1;
  animator.Bind("alpha", [&](glm::vec4 v) { alpha = v.x; });
  animator.ignoreTimeScale = true;
  // Scaled time stands still, so only the unscaled 0.1 s steps can move the fade: four frames give
  // 1 - 0.4 = 0.6.
  time::Frame().timeScale = 0;
  Frames(4);
  EXPECT_NEAR(alpha, 0.6f, 1e-4f);
  auto& copy = o.Clone();
  Frames(1);
  EXPECT_NE(copy.Get<Animator>(), nullptr);
  EXPECT_NEAR(alpha, 0.5f, 1e-4f);  // the copy does not write into the original's binding
}

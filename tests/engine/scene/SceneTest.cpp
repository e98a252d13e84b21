/*
 * Checks component lifecycle, references, routines, cloning and scene loads on the one engine
 * instance. Each test builds objects in a fresh empty scene, steps whole frames by hand and
 * compares what its components recorded. Probes append to a global log, while several other
 * components write through pointers to the test's locals, handed over before the first frame
 * because Start may already use them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

using namespace engine::scene;

namespace {

// One log for all probes, so calls on different objects keep their overall order; SetUp empties it
// before each test.
std::vector<std::string> g_calls;

struct Probe : Comp<Probe> {
  std::string id;
  explicit Probe(std::string i = "p") : id(std::move(i)) {}
  void Awake() override { g_calls.push_back(id + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
  void Start() override { g_calls.push_back(id + ".Start"); }
  void FixedUpdate(float) override { g_calls.push_back(id + ".Fixed"); }
  void Update(float) override { g_calls.push_back(id + ".Update"); }
  void LateUpdate(float) override { g_calls.push_back(id + ".Late"); }
  void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

struct Holder : Comp<Holder> {
  Ref<Object> target;
  Ref<Probe> probe;
  int speed = 3;
  // Passes each field as an lvalue under its name, so a visitor can write it as well as read it.
  template <class V>
  void Describe(V& v) {
    v("target", target);
    v("probe", probe);
    v("speed", speed);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  // Reset comes first so that nothing of the previous test is left, and the scene is registered
  // before LoadScene asks for it by name. The empty builder means a scene holds only what the test
  // creates.
  void SetUp() override {
    g_calls.clear();
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Test", [](Scene&) {});
    Engine::Get().LoadScene("Test");
  }
  Scene& scene() { return Engine::Get().Active(); }
  void Frame(float dt = 0.02f) { Engine::Get().Frame(dt); }
};

// The 0.02 s frame is exactly one fixed step, hence a single Fixed entry. After Destroy the next
// frame adds only the two closing calls, with no further Update.
TEST_F(SceneTest, LifecycleRunsInTheDocumentedOrder) {
  Object& o = scene().Create("a");
  o.Add<Probe>("a");
  Frame(0.02f);
  o.Destroy();
  Frame(0.0f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Fixed", "a.Update",
                                               "a.Late", "a.OnDisable", "a.OnDestroy"}));
}

// The child is inactive only through its parent, yet its probe gets no call at all, not even
// Awake. Activation then calls Awake and OnEnable at once, without a frame; Start is still missing
// because no frame has run since.
TEST_F(SceneTest, InactiveObjectsWaitForActivationAndDisableOnDeactivation) {
  Object& parent = scene().Create("parent");
  parent.SetActive(false);
  Object& child = parent.CreateChild("child");
  child.Add<Probe>("c");
  Frame();
  EXPECT_TRUE(g_calls.empty());
  parent.SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(g_calls.back(), "c.OnDisable");
}

TEST_F(SceneTest, RefsReadEmptyOnceTheTargetIsGone) {
  Object& o = scene().Create("a");
  Ref<Object> ref(o);
  Ref<Probe> probe(o.Add<Probe>());
  o.Destroy();
  EXPECT_TRUE(ref);  // gone at the end of the frame
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  Object& reused = scene().Create("b");  // may take the same slot
  // A reused slot must not bring an old reference back to life: ref stays empty even if "b" sits
  // where "a" was.
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Ref<Object>(reused));
}

TEST_F(SceneTest, FrameTimeIsClampedToAThirdOfASecond) {
  int fixed = 0;
  struct Count : Comp<Count> {
    int* n;
    explicit Count(int* c) : n(c) {}
    void FixedUpdate(float) override { ++*n; }
  };
  scene().Create("c").Add<Count>(&fixed);
  Frame(0.0f);  // Start
  // Ten seconds are cut to about 0.333 s, and 0.333 / 0.02 = 16.6 gives 16 whole steps; the rest
  // is too short for another.
  Frame(10.0f);
  EXPECT_FLOAT_EQ(engine::time::Frame().deltaTime, engine::time::Time::kMaxFrame);
  EXPECT_EQ(fixed, 16);  // 0.333 s in 0.02 s steps
}

// Destroys its own object from inside a callback it owns, by event or by routine, whichever comes
// first. Both pointers must be set before the first frame, since Start dereferences event.
struct SelfDestroyer : Comp<SelfDestroyer> {
  Event<>* event = nullptr;
  int* runs = nullptr;
  void Start() override {
    Listen(*event, [this] {
      ++*runs;
      object().Destroy();
    });
    StartRoutine(Loop());
  }
  Routine Loop() {
    for (;;) {
      co_await NextFrame{};
      ++*runs;
      object().Destroy();
    }
  }
};

TEST_F(SceneTest, DestroyingFromOwnEventOrRoutineStopsEverythingItOwned) {
  Event<> event;
  int runs = 0;
  auto& d = scene().Create("d").Add<SelfDestroyer>();
  d.event = &event;
  d.runs = &runs;
  Frame();  // Start subscribes and starts the routine
  event.Raise();
  // The object is only marked for destruction here, as the frame has not ended, but its listener
  // must already be silent: a second call would make runs 2.
  event.Raise();
  EXPECT_EQ(runs, 1);
  Frame();
  Frame();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(event.Count(), 0u);

  auto& e = scene().Create("e").Add<SelfDestroyer>();
  e.event = &event;
  e.runs = &runs;
  Frame();  // Start
  Frame();  // the routine destroys it
  // Loop has no exit of its own, so resuming it in these extra frames would push runs past 2.
  Frame();
  Frame();
  EXPECT_EQ(runs, 2);
}

struct Waiter : Comp<Waiter> {
  std::vector<double>* marks;
  explicit Waiter(std::vector<double>* m) : marks(m) {}
  void Start() override { StartRoutine(Run()); }
  Routine Run() {
    co_await Seconds{0.5f};
    marks->push_back(engine::time::Frame().time);
    co_await RealSeconds{0.5f};
    marks->push_back(engine::time::Frame().realtime);
  }
};

TEST_F(SceneTest, RoutinesWaitOnGameOrRealTime) {
  std::vector<double> marks;
  scene().Create("w").Add<Waiter>(&marks);
  Frame(0.1f);
  engine::time::Frame().timeScale = 0;
  for (int i = 0; i < 10; ++i) Frame(0.1f);
  EXPECT_TRUE(marks.empty());  // game time frozen
  engine::time::Frame().timeScale = 1;
  // Six frames give 0.6 s, enough to finish the 0.5 s game wait, but too little to finish the real
  // wait that begins after it.
  for (int i = 0; i < 6; ++i) Frame(0.1f);
  ASSERT_EQ(marks.size(), 1u);
  engine::time::Frame().timeScale = 0;
  for (int i = 0; i < 6; ++i) Frame(0.1f);
  ASSERT_EQ(marks.size(), 2u);  // real time runs on
}

TEST_F(SceneTest, CloneRedirectsReferencesInsideTheCopy) {
  Object& root = scene().Create("cart");
  Object& wheel = root.CreateChild("wheel");
  Probe& probe = wheel.Add<Probe>();
  Object& outside = scene().Create("outside");
  Holder& h = root.Add<Holder>();
  h.target = &wheel;
  h.probe = &probe;
  // Differs from the default of 3, so a copy that was merely constructed anew would be noticed.
  h.speed = 7;
  Holder& h2 = root.CreateChild("aim").Add<Holder>();
  h2.target = &outside;

  Object& copy = root.Clone();
  Holder* ch = copy.Get<Holder>();
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->speed, 7);
  EXPECT_EQ(ch->target.Get(), copy.Find("wheel"));
  EXPECT_EQ(ch->probe.Get(), copy.Find("wheel")->Get<Probe>());
  EXPECT_EQ(copy.Find("aim")->Get<Holder>()->target.Get(), &outside);  // outside refs stay
}

TEST_F(SceneTest, PersistentObjectsSurviveALoad) {
  Object& keep = scene().Create("keep");
  keep.DontDestroyOnLoad();
  Ref<Object> kept(keep);
  Ref<Object> gone(scene().Create("gone"));
  Engine::Get().ReloadScene();
  Frame();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(gone);
}

TEST_F(SceneTest, ASubscriptionEndsWithItsOwner) {
  Event<int> e;
  int sum = 0;
  {
    // The handle owns the subscription: 2 is added inside the block, and the 5 raised after it
    // finds no listener.
    Subscription s = e.Subscribe([&](int v) { sum += v; });
    e.Raise(2);
  }
  e.Raise(5);
  EXPECT_EQ(sum, 2);
}

}  // namespace

namespace {

struct CapturingWaiter : Comp<CapturingWaiter> {
  bool* done;
  explicit CapturingWaiter(bool* d) : done(d) {}
  void Start() override { StartRoutine(Run()); }
  Routine Run() {
    auto flag = std::make_shared<int>(0);
    // Holds the counter by shared pointer, so copies of the test count together. It passes on the
    // third call, and the check for exactly 3 also shows that it is not called again after
    // passing.
    auto test = [flag] { return ++*flag >= 3; };
    co_await Until(test);
    *done = *flag == 3;
  }
};

TEST_F(SceneTest, UntilKeepsWhatItsTestCaptured) {
  bool done = false;
  scene().Create("w").Add<CapturingWaiter>(&done);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(done);
}

}  // namespace

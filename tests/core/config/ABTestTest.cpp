/*
 * Checks how test cohorts and config flags change a scene: ABTestManager turns a cohort name into
 * switches, ABTestRefReplacer redirects references from an old object to a new one, and
 * TurnOffOnAbTest hides its object. Every test begins in an empty scene. For the replacer, flags
 * are set first, Build makes the objects and the holder that refers to them, and Replacer wakes
 * the component, after which the holder is read at once.
 */
#include <gtest/gtest.h>

#include "core/config/ABTestManager.h"
#include "core/config/ABTestRefReplacer.h"
#include "core/config/TurnOffOnAbTest.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "support/FlagScope.h"

namespace core::config {
namespace {
using engine::scene::Engine;
using engine::scene::Object;
using engine::scene::Ref;
using engine::scene::Scene;

struct Marker : engine::scene::Comp<Marker> {};
struct OtherMarker : engine::scene::Comp<OtherMarker> {};
struct SpecialMarker : Marker {};  // a marker of a class derived from Marker

// A component of the scene that refers to objects and to a marker component.
struct Holder : engine::scene::Comp<Holder> {
  Ref<Object> target;
  Ref<Marker> marker;
  Ref<OtherMarker> other;
  // Passes each reference to the visitor with its name, which lets code that knows nothing of this
  // local type read or change them.
  template <class V>
  void Describe(V& v) {
    v("target", target);
    v("marker", marker);
    v("other", other);
  }
};

class ABTestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    // The scene's builder does nothing, so a test finds in it just what it creates. The engine is
    // a singleton and is reset on both sides of a test, so nothing carries over.
    Engine::Get().RegisterScene("Test", [](Scene&) {});
    Engine::Get().LoadScene("Test");
    Engine::Get().Frame(0.02f);
  }
  void TearDown() override { Engine::Get().Reset(); }
  Scene& scene() { return Engine::Get().Active(); }

  // An old and a new object, each with a marker and a child marker, and a holder aiming at the old ones.
  void Build() {
    // May be called again within a test: it makes a fresh set and points the fields at it, while
    // the earlier set stays in the scene.
    oldObject = &scene().Create("Old");
    oldMarker = &oldObject->Add<Marker>();
    oldChildMarker = &oldObject->CreateChild("Child").Add<Marker>();
    oldObject->Add<OtherMarker>();
    newObject = &scene().Create("New");
    newMarker = &newObject->Add<Marker>();
    holder = &scene().Create("Holder").Add<Holder>();
    holder->target = oldObject;
    holder->marker = oldMarker;
    holder->other = oldObject->Get<OtherMarker>();
    inner = &oldObject->Add<Holder>();  // inside the old object's hierarchy: never changed
    inner->target = oldObject;
  }
  ABTestRefReplacer& Replacer(const std::string& flag) {
    auto& o = scene().Create("Replacer");
    o.SetActive(false);  // filled before it wakes, as a scene would be
    auto& r = o.Add<ABTestRefReplacer>();
    // The old object comes first in a pair and its replacement second. The work happens as the
    // object is activated, so callers check the holder without running a frame.
    r.abTestRefs.push_back({flag, {{oldObject, newObject}}});
    o.SetActive(true);
    return r;
  }

  support::FlagScope flags;
  Object* oldObject = nullptr;
  Object* newObject = nullptr;
  Marker* oldMarker = nullptr;
  Marker* oldChildMarker = nullptr;
  Marker* newMarker = nullptr;
  Holder* holder = nullptr;
  Holder* inner = nullptr;
};

TEST_F(ABTestTest, CohortNameSetsItsSwitchesExactly) {
  struct Case {
    const char* cohort;
    bool quests, sounds, pseudoMulti, garage;
  };
  // One cohort may set several switches, as the first does with sounds and pseudoMulti. Names are
  // matched by case, so "Garage" sets nothing, and neither does an empty name.
  const Case cases[] = {{"combinedSoundsMulti", false, true, true, false},
                        {"quests", true, false, false, false},
                        {"garage", false, false, false, true},
                        {"Garage", false, false, false, false},
                        {"", false, false, false, false}};
  for (const auto& c : cases) {
    // A new manager for each case, so no switch stays on from the cohort before.
    ABTestManager m;
    m.ApplyCohort(c.cohort);
    EXPECT_EQ(m.quests, c.quests) << c.cohort;
    EXPECT_EQ(m.sounds, c.sounds) << c.cohort;
    EXPECT_EQ(m.pseudoMulti, c.pseudoMulti) << c.cohort;
    EXPECT_EQ(m.garage, c.garage) << c.cohort;
  }
}

TEST_F(ABTestTest, ASecondManagerOfTheSceneRemovesItself) {
  auto& first = scene().Create("A").Add<ABTestManager>();
  auto& secondObject = scene().Create("B");
  secondObject.Add<ABTestManager>();
  Engine::Get().Frame(0.02f);
  EXPECT_EQ(ABTestManager::instance(), &first);
  EXPECT_EQ(scene().Find("B"), nullptr);
  // No cohort was applied here, so these are the values a manager starts with.
  EXPECT_TRUE(first.highSpeed);
  EXPECT_FALSE(first.rotatingCameraOnWin);
}

TEST_F(ABTestTest, ReplacesReferencesOnlyWhenTheEntrysFlagIsOn) {
  struct Case {
    const char* flag;
    bool applied;
  };
  // A number flag does not count as on merely for being nonzero: LQFrequency at 1 leaves the
  // references alone, while SetsLength at 3 replaces them. An unknown name counts as off.
  const Case cases[] = {
      {"TablessUI", false}, {"LQFrequency", false}, {"SetsLength", true}, {"NoSuchFlag", false}};
  flags.Set<SetsConfig>([](auto& c) { c.setsLength = 3; });
  flags.Set<LQConfig>([](auto& c) { c.lqFrequency = 1; });
  for (const auto& c : cases) {
    Build();
    Replacer(c.flag);
    EXPECT_EQ(holder->target.Get(), c.applied ? newObject : oldObject) << c.flag;
    EXPECT_EQ(holder->marker.Get(), c.applied ? newMarker : oldMarker) << c.flag;
  }
  // The same entry that did nothing in the loop now applies, so it is the flag's value that
  // decides.
  flags.Set<VESKConfig>([](auto& c) { c.TablessUI = true; });
  Build();
  Replacer("TablessUI");
  EXPECT_EQ(holder->target.Get(), newObject);
}

TEST_F(ABTestTest, LeavesChildComponentsTheOldHierarchyAndMissingCounterpartsAlone) {
  flags.Set<VESKConfig>([](auto& c) { c.TablessUI = true; });
  Build();
  holder->marker = oldChildMarker;  // on a child of the old object, not on it
  Replacer("TablessUI");
  EXPECT_EQ(holder->marker.Get(), oldChildMarker);
  EXPECT_EQ(holder->target.Get(), newObject);
  EXPECT_EQ(holder->other.Get(), oldObject->Get<OtherMarker>());  // the new object has none
  // The holder on the old object keeps its reference to that object, although the flag is on and
  // the outer holder was redirected.
  EXPECT_EQ(inner->target.Get(), oldObject);
}

// The new object's part may be of a derived class; the first such part takes the reference, and a part
// of a base class never does.
TEST_F(ABTestTest, ADerivedClassOnTheNewObjectTakesTheReference) {
  flags.Set<VESKConfig>([](auto& c) { c.TablessUI = true; });
  Build();
  // Build's new object has just a plain Marker, so another takes its place. The order of adding
  // matters: SpecialMarker comes before Marker and must win as the first match, while OtherMarker,
  // though earlier still, is of an unrelated class and must be passed over.
  newObject->Destroy();
  newObject = &scene().Create("NewDerived");
  newObject->Add<OtherMarker>();
  auto& special = newObject->Add<SpecialMarker>();
  newObject->Add<Marker>();
  Replacer("TablessUI");
  EXPECT_EQ(holder->marker.Get(), &special);
  EXPECT_EQ(holder->other.Get(), newObject->Get<OtherMarker>());

  Build();
  // The field is a reference to Marker, but the component it points at is a SpecialMarker. That
  // actual class sets what a replacement must be, and the new object has no such part, so the
  // reference stays.
  auto* oldSpecial = &oldObject->Add<SpecialMarker>();
  holder->marker = oldSpecial;
  Replacer("TablessUI");
  EXPECT_EQ(holder->marker.Get(), oldSpecial) << "a plain Marker is no SpecialMarker";
}

TEST_F(ABTestTest, APairWithAMissingObjectIsSkippedAndTheRestStillApplies) {
  flags.Set<VESKConfig>([](auto& c) { c.TablessUI = true; });
  Build();
  auto& o = scene().Create("Replacer");
  o.SetActive(false);
  auto& r = o.Add<ABTestRefReplacer>();
  // The broken pair stands first on purpose: skipping it must not end the loop before the good
  // pair is reached.
  r.abTestRefs.push_back({"TablessUI", {{nullptr, newObject}, {oldObject, newObject}}});
  o.SetActive(true);
  EXPECT_EQ(holder->target.Get(), newObject);
}

TEST_F(ABTestTest, HideOnTestHidesItsObjectWhileTheCustomizerIsOff) {
  flags.Set<CartCustomizerConfig>([](auto& c) { c.isEnabled = false; });
  auto& hidden = scene().Create("Hidden");
  hidden.Add<TurnOffOnAbTest>();
  Engine::Get().Frame(0.02f);
  EXPECT_FALSE(hidden.activeSelf());
  flags.Set<CartCustomizerConfig>([](auto& c) { c.isEnabled = true; });
  // A second object, made after the flag is turned on, so its component meets the new value from
  // its first frame.
  auto& shown = scene().Create("Shown");
  shown.Add<TurnOffOnAbTest>();
  Engine::Get().Frame(0.02f);
  EXPECT_TRUE(shown.activeSelf());
}

}  // namespace
}  // namespace core::config

/*
 * Checks that a component's singleton lookup follows scene loads, that a list of string-named
 * counters turns into a map with typed keys, and that shuffling consumes random draws in a fixed
 * sequence. The singleton tests work on the global engine, so the fixture resets it before and
 * after each of them and registers one scene with a Stepper and one without. Log output is
 * gathered in a string by a temporary sink. The dictionary and shuffle tests use no fixture.
 */
#include "core/save/SingletonMB.h"

#include <gtest/gtest.h>

#include "core/save/Quest.h"
#include "core/save/RandomExtensions.h"
#include "core/save/SerialazibleDictionary.h"

namespace core::save::testing {
namespace {
using engine::scene::Engine;

struct Stepper : SingletonMB<Stepper> {
  // Lives as long as the process and is not cleared by the fixture, so the check for exactly 1
  // below counts on no Stepper having been destroyed by an earlier test.
  static inline int cleanups = 0;
  void OnDestroySpecific() override { ++cleanups; }
};

class SingletonMBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Game", [](engine::scene::Scene& s) { s.Create("Physics").Add<Stepper>(); });
    Engine::Get().RegisterScene("Empty", [](engine::scene::Scene&) {});
    // The sink captures the fixture, so TearDown has to put the old one back before the fixture is
    // gone. Messages are appended without a separator.
    previous_ = engine::base::Log::SetSink([this](engine::base::LogLevel, std::string_view l) { log_ += l; });
  }
  void TearDown() override {
    engine::base::Log::SetSink(previous_);
    Engine::Get().Reset();
  }
  std::string log_;
  engine::base::Log::Sink previous_;
};

TEST_F(SingletonMBTest, FindsTheSceneInstanceAfreshAfterEachLoad) {
  Engine::Get().LoadScene("Game");
  Stepper* first = Stepper::Instance();
  ASSERT_TRUE(first);
  EXPECT_TRUE(log_.empty());
  Engine::Get().ReloadScene();
  Engine::Get().Frame(0.016f);
  Stepper* second = Stepper::Instance();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->object().scene().name(), "Game");
  // One call in total: the Stepper of the first load has been destroyed, the one from the reload
  // still lives.
  EXPECT_EQ(Stepper::cleanups, 1);
  Engine::Get().Active().Create("Extra").Add<Stepper>();
  Engine::Get().LoadScene("Empty");
  Engine::Get().Frame(0.016f);
  EXPECT_EQ(Stepper::Instance(), nullptr);
}

TEST_F(SingletonMBTest, WarnsWhenALookupFindsDuplicatesAndTakesTheFirst) {
  Engine::Get().LoadScene("Game");
  Engine::Get().Active().Create("Second").Add<Stepper>();
  Stepper* found = Stepper::Instance();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->object().name, "Physics");
  // Comparing the whole gathered text also proves that the warning came once.
  EXPECT_EQ(log_, "Il y a plusieurs managers du meme type sur la scène : Stepper");
  log_.clear();
  EXPECT_EQ(Stepper::Instance(), found);  // a live instance needs no search
  EXPECT_TRUE(log_.empty());
}

TEST_F(SingletonMBTest, InstanceOrCreateMakesOneThatSurvivesLoads) {
  Engine::Get().LoadScene("Empty");
  Stepper* made = Stepper::InstanceOrCreate();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->object().name, "core.save.testing.(anonymous namespace).Stepper (Singleton)");
  Engine::Get().LoadScene("Empty");
  Engine::Get().Frame(0.016f);
  EXPECT_EQ(Stepper::InstanceOrCreate(), made);
  EXPECT_EQ(Stepper::Instance(), made);
}

TEST(SerialazibleDictionaryTest, RoundTripsAndSkipsNamesThatAreNotKeys) {
  SerialazibleDictionary<std::string, int> lessons;
  lessons.FromDictionary({{"intro", 2}});
  EXPECT_EQ(lessons.ToDictionary(), (std::map<std::string, int>{{"intro", 2}}));
  SerialazibleDictionary<Quest::Types, float> quests;
  // "nope" and the empty name match no key and are dropped. "8" is read as a number and lands on
  // drawXMeters. The later winXTimes entry wins, 4 over 1.
  quests.counters = {{"winXTimes", 1}, {"nope", 2}, {"8", 3}, {"winXTimes", 4}, {"", 5}};
  EXPECT_EQ(quests.ToDictionary(),
            (std::map<Quest::Types, float>{{Quest::Types::winXTimes, 4}, {Quest::Types::drawXMeters, 3}}));
}

TEST(RandomExtensionsTest, ShufflesInAFixedOrderOfDraws) {
  engine::base::Random a(42), b(42);
  std::vector<int> one{7};
  RandomExtensions::Shuffle(a, one);
  // Equal next values from equally seeded generators show equal numbers of draws. The check itself
  // takes one from each, so both stay in step for the second half.
  EXPECT_EQ(a.Next(), b.Next()) << "a one-element shuffle draws nothing";

  std::vector<int> items{0, 1, 2, 3, 4, 5};
  RandomExtensions::Shuffle(a, items);
  std::vector<int> expected{0, 1, 2, 3, 4, 5};  // the same steps by hand
  for (int n = 6; n >= 2;) {
    const int k = b.Range(0, n);
    --n;
    std::swap(expected[n], expected[k]);
  }
  EXPECT_EQ(items, expected);
  EXPECT_NE(items, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(a.Next(), b.Next()) << "exactly five draws";
}

}  // namespace
}  // namespace core::save::testing

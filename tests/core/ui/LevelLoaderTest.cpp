/*
 * Runs the preloader's loader component and the transition cover on real engine frames. SetUp only
 * registers the scenes; their builders run at the load, so a test sets loadOnStart or the config
 * before it calls LoadScene. Progress is judged from the bar's value and from how often the Next
 * scene has been built.
 */
#include <gtest/gtest.h>

#include "core/config/RemoteConfigs.h"
#include "core/config/RemoteConfigsLoader.h"
#include "core/ui/LevelLoader.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Slider.h"

using namespace core::ui;
using engine::scene::Engine;

namespace {

// A preloader scene with a bar, and an empty next scene that counts its loads.
class LevelLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::config::RemoteConfigsLoader::ResetToDefaults();
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Next", [this](engine::scene::Scene&) { ++nextLoads; });
    Engine::Get().RegisterScene("Preloader", [this](engine::scene::Scene& s) {
      slider = &s.Create("Bar").Add<engine::ui::Slider>();
      loader = &s.Create("Loader").Add<LevelLoader>();
      loader->slider = engine::scene::Ref<engine::ui::Slider>(slider);
      loader->sceneName = "Next";
      // Copied while the scene is being built, so a change to the fixture's flag after the load
      // has no effect on this loader.
      loader->loadSceneOnStart = loadOnStart;
    });
  }
  void TearDown() override {
    Engine::Get().Reset();
    core::config::RemoteConfigsLoader::ResetToDefaults();
  }
  void Run(float seconds) {
    // The small slack absorbs rounding in the float sum; without it a total just short of the
    // target would run one frame too many.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Engine::Get().Frame(0.05f);
  }
  void Animated(bool on) {
    auto item = std::make_shared<core::config::VESKConfig>();
    item->AnimatedTransition = on;
    core::config::RemoteConfigsLoader::Replace<core::config::VESKConfig>(item);
  }

  bool loadOnStart = true;
  int nextLoads = 0;
  engine::ui::Slider* slider = nullptr;
  LevelLoader* loader = nullptr;
};

TEST_F(LevelLoaderTest, FillsItsBarAndLoadsTheNextSceneAfterItsMinimumTime) {
  Engine::Get().LoadScene("Preloader");
  // Runs of 2.9 and then 0.3 seconds put the load between 2.9 and 3.2 seconds after the start.
  Run(2.9f);
  EXPECT_EQ(nextLoads, 0);
  EXPECT_GT(slider->value(), 0.8f);
  Run(0.3f);
  EXPECT_EQ(nextLoads, 1);
}

TEST_F(LevelLoaderTest, WithoutLoadOnStartItWaitsForLoadLevel) {
  loadOnStart = false;
  Engine::Get().LoadScene("Preloader");
  Run(5);
  EXPECT_EQ(nextLoads, 0);
  // The bar fills by itself even though nothing is loaded; only LoadLevel sets the scene change
  // going.
  EXPECT_FLOAT_EQ(slider->value(), 1);
  loader->LoadLevel();
  Run(3.2f);
  EXPECT_EQ(nextLoads, 1);
}

TEST_F(LevelLoaderTest, TheTransitionOpensOnlyWhenAnimatedButAlwaysCloses) {
  for (bool animated : {true, false}) {
    Animated(animated);
    Engine::Get().LoadScene("Next");
    Run(0.05f);
    auto& s = Engine::Get().Active();
    auto& cover = s.Create("Cover");
    auto& t = s.Create("Transition").Add<TransitionManager>();
    t.transitionObject = engine::scene::Ref<engine::scene::Object>(&cover);
    // The second stripe is an empty reference, so opening and closing must cope with a stripe that
    // is not set.
    t.transitionStripes = {engine::scene::Ref<engine::scene::Object>(&cover.CreateChild("Stripe")), {}};
    Run(1);
    // Without animation the cover is switched off, yet Opened still reports true, so code waiting
    // for the opening goes on in both modes.
    EXPECT_EQ(cover.activeSelf(), animated) << animated;
    EXPECT_TRUE(t.Opened());
    t.OpenTransition();
    EXPECT_EQ(cover.activeSelf(), animated) << animated;
    t.CloseTransition();
    EXPECT_TRUE(cover.activeSelf());
    EXPECT_TRUE(t.stripesShown);
  }
}

}  // namespace

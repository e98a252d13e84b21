#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "scenes/Prototypes.h"
#include "scenes/Scenes.h"

namespace {

using engine::scene::Engine;

TEST(DeveloperSceneTest, NamesTheSceneOrSaysWhyNot) {
  struct Case {
    const char* name;
    const char* scene;  // null: refused
  } cases[] = {{"Sandbox", "Sandbox"},
               {"Prototypes", "Prototypes"},
               {"ArenaPreview", "ArenaPreview"},
               {"ArenaPreview:2:1", "ArenaPreview"},
               {"ArenaPreview:x", nullptr},
               {"ArenaPreview:1:2:3", nullptr},
               {"ArenaPreview:-1", nullptr},
               {"Sandbox:1", nullptr},
               {"GameScene", nullptr}};
  for (const Case& c : cases) {
    std::string scene;
    const std::string why = scenes::DeveloperScene(c.name, scene);
    if (c.scene) {
      EXPECT_EQ(why, "") << c.name;
      EXPECT_EQ(scene, c.scene) << c.name;
    } else {
      EXPECT_NE(why, "") << c.name;
    }
  }
  Engine::Get().Reset();
}

// The jousting prototype: held right, the jouster's lance reaches the victim, which swaps to its speared
// look and from then on rides on the lance; the start banner goes once its animation has played.
TEST(PrototypesTest, TheLanceSpearsTheVictimAndTheBannerGoes) {
  auto& engine = Engine::Get();
  engine.Reset();
  scenes::RegisterPrototypes();
  engine.LoadScene("Prototypes");
  auto& input = engine::input::Input::Get();
  for (int i = 0; i < 20; ++i) engine.Frame(1 / 60.0f);
  ASSERT_NE(engine.Active().Find("StartBanner"), nullptr);
  auto* victim = engine.Active().Find("Victim");
  ASSERT_NE(victim, nullptr);
  auto* speared = victim->Find("Speared");
  ASSERT_NE(speared, nullptr);
  input.FeedKey("right", true);
  for (int i = 0; i < 600 && !speared->activeSelf(); ++i) engine.Frame(1 / 60.0f);
  input.FeedKey("right", false);
  EXPECT_TRUE(speared->activeSelf());
  EXPECT_FALSE(victim->Find("Seated")->activeSelf());
  engine.Frame(1 / 60.0f);
  const auto* lance = engine.Active().Find("Jouster")->Find("Lance");
  const float offset = speared->transform.Position().x - lance->transform.Position().x;
  const float from = lance->transform.Position().x;
  input.FeedKey("left", true);
  for (int i = 0; i < 90; ++i) engine.Frame(1 / 60.0f);
  input.FeedKey("left", false);
  EXPECT_GT(std::abs(lance->transform.Position().x - from), 1.0f);
  // It follows at each physics step, before the step moves the lance: at most a step's travel behind.
  EXPECT_NEAR(speared->transform.Position().x - lance->transform.Position().x, offset, 0.25f);
  EXPECT_EQ(engine.Active().Find("StartBanner"), nullptr);
  // The path's seven arrows and its three anchors' markers are drawn.
  EXPECT_EQ(engine.Active().Find("ArrowLooks")->children().size(), 7u);
  EXPECT_EQ(engine.Active().Find("Gizmos")->children().size(), 3u);
  engine.Reset();
}

}  // namespace

/*
 * Checks the texts of a quest row and the state of its skip button. The texts come from static
 * functions and need no scene. The button test builds a small scene by hand and stands in for the
 * video source with two callbacks, one that is asked for the state and one that reports changes.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "progression/quests/QuestElement.h"

using progression::quests::QuestElement;

namespace {

// The progress shown is rounded to a whole number, 37.6 to 38, and can't pass the target.
TEST(QuestElementTest, ProgressIsCappedAtTheTarget) {
  EXPECT_EQ(QuestElement::ProgressText(7, 5), "5 / 5");
  EXPECT_EQ(QuestElement::ProgressText(2, 5), "2 / 5");
  EXPECT_EQ(QuestElement::ProgressText(37.6f, 60), "38 / 60");
}

// Seconds are rounded up, so 0.2 still shows one second, and a time already past shows zero.
// Without hours their place stays empty, which leaves two spaces after "in".
TEST(QuestElementTest, TheCountdownShowsHoursOnlyWhenThereAreAny) {
  EXPECT_EQ(QuestElement::CooldownText(2 * 3600 + 3 * 60 + 4), "Next mission in 2h 03m 04s");
  EXPECT_EQ(QuestElement::CooldownText(3 * 60 + 4), "Next mission in  03m 04s");
  EXPECT_EQ(QuestElement::CooldownText(0.2), "Next mission in  00m 01s");  // a part second still to wait
  EXPECT_EQ(QuestElement::CooldownText(-5), "Next mission in  00m 00s");
}

// A video that loads while the skip prompt is open makes its button tappable there and then.
TEST(QuestElementTest, TheSkipButtonFollowsTheVideosAvailabilityWhileThePromptIsOpen) {
  auto& engine = engine::scene::Engine::Get();
  engine.Reset();
  engine.RegisterScene("Q", [](engine::scene::Scene&) {});
  engine.LoadScene("Q");
  auto& scene = engine.Active();
  auto& element = scene.Create("Row").Add<QuestElement>();
  auto& prompt = scene.Create("Prompt");
  prompt.SetActive(false);
  auto& skip = scene.Create("Skip").Add<engine::ui::Button>();
  element.resetPanel = QuestElement::ObjectRef(&prompt);
  element.btnSkip = engine::scene::Ref<engine::ui::Button>(&skip);
  bool loaded = false;
  std::function<void(bool)> changed;
  element.videoAvailable = [&loaded] { return loaded; };
  // Like a subscription that reports its present state at once, this calls the listener before it
  // returns. The listener is also kept so that the test can announce later changes.
  element.subscribeVideoLoaded = [&](std::function<void(bool)> f) {
    changed = f;
    f(loaded);
    return engine::scene::Subscription{};
  };
  engine.Frame(0.02f);
  // The row has to subscribe by the end of its first frame; calling an empty std::function below
  // would throw.
  ASSERT_TRUE(changed);
  element.ShowSkipPrompt();
  ASSERT_TRUE(prompt.activeSelf());
  EXPECT_FALSE(skip.interactable);
  loaded = true;
  changed(true);
  EXPECT_TRUE(skip.interactable);
  loaded = false;
  changed(false);
  EXPECT_FALSE(skip.interactable);
  engine.Reset();
}

}  // namespace

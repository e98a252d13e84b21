/*
 * Checks how tutorial lessons count shows and hides, when they complete, and which objects appear
 * at the start for a given number of wins. StartWith builds a scene with one hint object per
 * lesson and starts the game from a save record. The tests then drive the tutorial directly and
 * read the hints, the counters and the recorded completion events.
 */
#include "core/ui/Tutorial.h"

#include "core/controller/ControllerFixture.h"

namespace core::controller::testing {
namespace {

using core::ui::Lesson;
using core::ui::Tutorial;

class TutorialTest : public ControllerFixture {
 protected:
  // A scene with lessons "byShow" (2 shows), "byHide" (2 hides), "manual" and "drawHand".
  void StartWith(const save::SaveGame& record) {
    // The tutorial's lists are filled while the scene is being built, because the start itself
    // reads them to choose what to show.
    engine::scene::Engine::Get().RegisterScene("Game", [this](engine::scene::Scene& scene) {
      gc = &scene.Create("GameController").Add<GameController>();
      tutorial = &scene.Create("Tutorial").Add<Tutorial>();
      gc->tutorialManager = *tutorial;
      auto lesson = [&](const char* id, Lesson::CompleteAfter after, int times) {
        auto& hint = scene.Create(std::string("hint.") + id);
        hints[id] = &hint;
        tutorial->lessons.push_back({id, {hint}, after, times});
      };
      lesson("byShow", Lesson::CompleteAfter::show, 2);
      lesson("byHide", Lesson::CompleteAfter::hide, 2);
      lesson("manual", Lesson::CompleteAfter::manual, 1);
      lesson("drawHand", Lesson::CompleteAfter::manual, 1);
      gated = &scene.Create("gated");
      // Objects in this entry appear once gamesWin reaches 3; the tests start with 1, 0 and 3
      // wins.
      tutorial->showAfterXWins.push_back({3, {*gated}});
      tutorial->Listen(tutorial->OnLessonComplete,
                       [this](const std::string& id) { completions.push_back(id); });
    });
    StartGame(&record);
  }
  Tutorial* tutorial = nullptr;
  std::map<std::string, engine::scene::Object*> hints;
  engine::scene::Object* gated = nullptr;
  // Keeps ids in the order raised, repeats included, so a lesson that completes twice shows up
  // twice.
  std::vector<std::string> completions;
};

TEST_F(TutorialTest, LessonsCountByTheirKindAndCompleteAtShowTimes) {
  save::SaveGame record;
  record.gamesWin = 1;
  // One show is already counted, so the next one is the second of two and completes the lesson.
  record.lessonData.FromDictionary({{"byShow", 1}});
  StartWith(record);
  EXPECT_FALSE(gated->activeSelf());              // shown from 3 wins on
  EXPECT_FALSE(hints["drawHand"]->activeSelf());  // first lessons only at 0 wins

  tutorial->Show("byShow");  // the second show completes it and still shows it
  EXPECT_TRUE(hints["byShow"]->activeSelf());
  EXPECT_TRUE(tutorial->IsLessonComplete("byShow"));
  tutorial->Hide("byShow");
  tutorial->Show("byShow");  // complete: nothing
  EXPECT_FALSE(hints["byShow"]->activeSelf());

  for (int i = 0; i < 3; ++i) tutorial->Hide("byHide");  // completes on the 2nd hide and every hide after
  tutorial->CompleteLesson("manual");
  EXPECT_EQ(tutorial->lessonsData["manual"], 2);  // showTimes + 1
  // byHide appears twice because its 2nd and 3rd hides each raise the event. The ignored third
  // show of byShow raises nothing.
  EXPECT_EQ(completions, (std::vector<std::string>{"byShow", "byHide", "byHide", "manual"}));

  // An id without a lesson must be harmless in every call and never count as complete.
  for (const char* unknown : {"nothing"}) {
    tutorial->Show(unknown);
    tutorial->Hide(unknown);
    tutorial->CompleteLesson(unknown);
    EXPECT_FALSE(tutorial->IsLessonComplete(unknown));
  }
  gc->Save();
  // The counter isn't capped at the lesson's 2 times: all three hides are saved.
  EXPECT_EQ(saves->Load()->lessonData.ToDictionary().at("byHide"), 3);
}

TEST_F(TutorialTest, TheFirstGameShowsTheDrawingHandAndWinsOpenGatedObjects) {
  save::SaveGame first;
  StartWith(first);
  EXPECT_TRUE(hints["drawHand"]->activeSelf());
  EXPECT_EQ(tutorial->lessonsData.at("byHide"), 0);  // absent counters start at 0
  save::SaveGame later;
  later.gamesWin = 3;
  // Both the stored values and the cached save must go, or traces of the first start could reach
  // the second.
  prefs.values.clear();
  saves->ClearCache();
  StartWith(later);
  EXPECT_TRUE(gated->activeSelf());
  EXPECT_FALSE(hints["drawHand"]->activeSelf());
}

}  // namespace
}  // namespace core::controller::testing

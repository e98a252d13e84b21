/*
 * Shows and hides lessons by id and counts them towards completion. Init has to come first: it
 * loads the counters, hides the lessons, applies the win gates and leaves the first lessons to the
 * controller's OnInitialized. Show does nothing for a completed lesson, and the counters change in
 * lessonsData alone until WriteInto copies them out.
 */
#include "core/ui/Tutorial.h"

#include <algorithm>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"

namespace core::ui {

void Tutorial::SetActive(Lesson& lesson, bool active) {
  for (auto& object : lesson.objects)
    if (auto* o = object.Get()) o->SetActive(active);
}

void Tutorial::Init(controller::GameController& gc) {
  gc_ = &gc;
  lessonsData = gc.data().lessonData.ToDictionary();
  // Adds a zero for lessons the record lacks; counters already loaded keep their values.
  for (const Lesson& lesson : lessons) lessonsData.try_emplace(lesson.lessonID, 0);
  HideAll();
  // Runs after HideAll, so an object in both a lesson and a group ends as the group says.
  ApplyWinGates(gc.data().gamesWin);
  Listen(gc.OnInitialized, [this] { ShowFirstLessons(); });
}

void Tutorial::ApplyWinGates(int wins) {
  auto set = [](GamesPlayedGroup& group, bool active) {
    for (auto& object : group.gameObjects)
      if (auto* o = object.Get()) o->SetActive(active);
  };
  // These groups are only switched off, while the next loop switches both ways: with gamesPlayed
  // 3, its objects are off at 2 wins and on at 3.
  for (auto& group : hideAfterXWins)
    if (wins >= group.gamesPlayed) set(group, false);
  for (auto& group : showAfterXWins) set(group, wins >= group.gamesPlayed);
}

void Tutorial::ShowFirstLessons() {
  if (!gc_ || !gc_->loadedData()) return;
  const save::SaveGame& record = gc_->data();
  if (record.gamesWin == 0) {
    Show("drawHand");
    if (controller::Flags().textTutorial) Show("connectTutor");
  }
  // An empty upgrade list also counts as untouched.
  const bool untouched =
      std::all_of(record.upgrades.begin(), record.upgrades.end(), [](int l) { return l == 1; });
  if (record.gamesWin >= controller::Flags().unlockUpgradesTabAtLevelX && untouched &&
      !IsLessonComplete("upgradeFirstTime_1")) {
    Show("upgradeFirstTime_1");
    Show("upgradeFirstTime_2");
  }
  if (inventoryShown && inventoryShown()) Show(kInventoryLesson);
}

Lesson* Tutorial::GetLesson(const std::string& lessonID) {
  for (Lesson& lesson : lessons)
    if (lesson.lessonID == lessonID) return &lesson;
  return nullptr;
}

bool Tutorial::IsLessonComplete(const std::string& lessonID) const {
  for (const Lesson& lesson : lessons)
    if (lesson.lessonID == lessonID) {
      auto it = lessonsData.find(lessonID);
      return it != lessonsData.end() && it->second >= lesson.showTimes;
    }
  return false;
}

void Tutorial::Show(const std::string& lessonID) {
  Lesson* lesson = GetLesson(lessonID);
  if (!lesson || IsLessonComplete(lessonID)) return;
  if (lesson->completeAfter == Lesson::CompleteAfter::show) {
    int& counter = lessonsData[lessonID];
    // With showTimes 2, the second show reaches 2 and raises completion; a third returns early
    // above.
    if (++counter >= lesson->showTimes) OnLessonComplete.Raise(lessonID);
  }
  OnLessonShow.Raise(lessonID);
  SetActive(*lesson, true);  // also on the show that completes it
}

void Tutorial::Hide(const std::string& lessonID) {
  Lesson* lesson = GetLesson(lessonID);
  if (!lesson) return;
  if (lesson->completeAfter == Lesson::CompleteAfter::hide) {
    int& counter = lessonsData[lessonID];
    if (++counter >= lesson->showTimes) OnLessonComplete.Raise(lessonID);
  }
  SetActive(*lesson, false);
}

void Tutorial::CompleteLesson(const std::string& lessonID) {
  Lesson* lesson = GetLesson(lessonID);
  if (!lesson) return;
  Hide(lessonID);
  // Written after Hide, so it replaces whatever Hide counted: showTimes 1 leaves 2, which
  // IsLessonComplete accepts.
  lessonsData[lessonID] = lesson->showTimes + 1;
  OnLessonComplete.Raise(lessonID);
}

void Tutorial::HideAll() {
  for (Lesson& lesson : lessons) SetActive(lesson, false);
}

}  // namespace core::ui

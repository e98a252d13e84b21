#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/save/SerialazibleDictionary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace core::controller {
class GameController;
}

namespace core::ui {

// A named group of hint objects with a counter kept in the save record.
struct Lesson {
  enum class CompleteAfter { manual = 0, show = 1, hide = 2 };  // what advances the counter
  std::string lessonID;
  std::vector<engine::scene::Ref<engine::scene::Object>> objects;
  CompleteAfter completeAfter = CompleteAfter::manual;
  int showTimes = 1;  // complete once the counter reaches this
};

// Objects switched by the player's wins when the scene starts.
struct GamesPlayedGroup {
  int gamesPlayed = 0;  // compared with the number of wins
  std::vector<engine::scene::Ref<engine::scene::Object>> gameObjects;
};

// The game scene's lessons (the drawing hand, the first upgrade, ...) and win-gated objects. The
// counters start from the save record and go back into it with the controller's save; the tutorial never
// saves by itself.
class Tutorial : public engine::scene::Comp<Tutorial> {
 public:
  std::vector<Lesson> lessons;
  std::vector<GamesPlayedGroup> hideAfterXWins;
  std::vector<GamesPlayedGroup> showAfterXWins;
  std::map<std::string, int> lessonsData;  // lesson id → counter
  // Whether the cart-part inventory is on the drawing screen; bound by the inventory's scene part.
  std::function<bool()> inventoryShown;
  static constexpr const char* kInventoryLesson = "invTutor_1";

  engine::scene::Event<const std::string&> OnLessonComplete;
  engine::scene::Event<const std::string&> OnLessonShow;

  // Right after the save record is loaded: counters, win-gated objects, and the first lessons once
  // the controller has finished starting.
  void Init(controller::GameController& gc);
  void Show(const std::string& lessonID);
  void Hide(const std::string& lessonID);
  void CompleteLesson(const std::string& lessonID);
  // False for an id that no lesson has.
  bool IsLessonComplete(const std::string& lessonID) const;
  Lesson* GetLesson(const std::string& lessonID);
  void HideAll();
  // The counters in the record's form.
  void WriteInto(save::SerialazibleDictionary<std::string, int>& out) const {
    out.FromDictionary(lessonsData);
  }

 private:
  void ApplyWinGates(int wins);
  void ShowFirstLessons();
  static void SetActive(Lesson& lesson, bool active);
  controller::GameController* gc_ = nullptr;
};

}  // namespace core::ui

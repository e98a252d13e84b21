#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progression/quests/QuestCatalogue.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace progression::quests {

class QuestService;

// One quest's row in the quest tab: caption, progress, reward, the claim button once completed, then
// the countdown to the next quest. Shown exactly while its quest is active. The widgets are the
// screen's; absent ones are skipped.
class QuestElement : public engine::scene::Comp<QuestElement> {
 public:
  using ObjectRef = engine::scene::Ref<engine::scene::Object>;
  using LabelRef = engine::scene::Ref<engine::ui::Label>;

  QuestKind kind = QuestKind::unknown;
  std::string captionFormat;  // "{0}" takes the target
  engine::scene::Ref<QuestService> service;
  LabelRef caption, progressCaption, cooldownCaption, rewardCaption;
  engine::scene::Ref<engine::ui::Slider> progressBar;
  ObjectRef row;  // shown while the quest is active
  ObjectRef btnActive, btnInactive, infoPanel, cooldownPanel, claimedIcon, checkmark;

  // Refreshes the row from its record; a cooldown already over replaces the quest.
  void UpdateData();
  // The claim button's handler.
  void Claim();
  // The skip control after a watched video: the next quest without waiting.
  void Skip();

  // "3 / 5": the progress, capped at the target.
  static std::string ProgressText(float current, float target);
  // "Next mission in 2h 03m 04s"; without hours "Next mission in  03m 04s".
  static std::string CooldownText(double seconds);

  void Update(float dt) override;

 private:
  void PopIn();
  double cooldown_ = 0;  // seconds left at the last refresh
  bool shown_ = false;
};

}  // namespace progression::quests

#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "progression/quests/QuestCatalogue.h"

namespace engine::ui {
class Button;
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
  // The caption's text key; without it in the current language the English content caption shows.
  std::string captionKey;
  engine::scene::Ref<QuestService> service;
  LabelRef caption, progressCaption, cooldownCaption, rewardCaption;
  engine::scene::Ref<engine::ui::Slider> progressBar;
  ObjectRef row;  // shown while the quest is active
  ObjectRef btnActive, btnInactive, infoPanel, cooldownPanel, claimedIcon, checkmark, completedBG;
  // The claim's burst of particles; bound by the screen.
  std::function<void()> claimParticles;
  // The skip prompt over the countdown, and its video button, enabled only while a video is ready.
  ObjectRef resetPanel;
  engine::scene::Ref<engine::ui::Button> btnSkip;
  std::function<bool()> videoAvailable;
  // Calls back at once with whether a rewarded video is loaded, and on every change while the
  // subscription lives: the skip button follows it, the prompt open or not. Subscribed at the start.
  std::function<engine::scene::Subscription(std::function<void(bool)>)> subscribeVideoLoaded;

  // Refreshes the row from its record; a cooldown already over replaces the quest.
  void UpdateData();
  // The claim button's handler.
  void Claim();
  // Progress of `amount` just made while the row is on screen: its count and bar run up to the new value
  // over kProgressTime instead of jumping.
  void AnimateProgress(float amount);
  // The countdown's skip control: shows the prompt, or hides it when it is already shown.
  void ShowSkipPrompt();
  void HideSkipPrompt();
  // The skip control after a watched video: the next quest a moment later, without waiting out the rest.
  void Skip();

  // Seconds: the claimed row's info slides out after kSlideDelay over kSlideTime; an ended countdown
  // folds the row over kFoldTime before the next quest; a skip replaces the quest after kSkipDelay.
  static constexpr float kSlideDelay = 1.5f, kSlideTime = 0.5f, kSlideDistance = 1000;
  static constexpr float kFoldTime = 0.5f, kSkipDelay = 1, kProgressTime = 1;

  // "3 / 5": the progress, capped at the target.
  static std::string ProgressText(float current, float target);
  // "Next mission in 2h 03m 04s"; without hours "Next mission in  03m 04s".
  static std::string CooldownText(double seconds);

  void Start() override;
  void Update(float dt) override;

 private:
  void PopIn();
  void SlideOutInfo();
  void FoldAndFinish();
  void ShowProgress(float current, float target);
  engine::tween::Tween progress_;  // the running AnimateProgress, if any
  double cooldown_ = 0;            // seconds left at the last refresh
  bool shown_ = false;
  bool sliding_ = false;  // a claim's info panel is still on its way out
};

}  // namespace progression::quests

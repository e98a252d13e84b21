#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace engine::render {
class ParticleSystem;
}

namespace seasonal::ui {

struct SeasonalEventTheme;

// One day of the streak board: its badge, goal, progress and reward.
class StreakDayRowView : public engine::scene::Comp<StreakDayRowView> {
 public:
  enum class RowState { Locked = 0, InProgress = 1, Completed = 2, Missed = 3 };
  engine::scene::Ref<engine::scene::Object> badgeRoot;
  engine::scene::Ref<engine::ui::Label> dayLabel;
  engine::scene::Ref<engine::scene::Object> lockIcon, flameIcon;
  engine::scene::Ref<engine::ui::Label> goalLabel;
  engine::scene::Ref<engine::ui::Slider> progressFill;
  engine::scene::Ref<engine::ui::Label> progressLabel;
  engine::scene::Ref<engine::ui::Image> tokenIcon;
  engine::scene::Ref<engine::ui::Label> rewardAmountLabel;
  engine::scene::Ref<engine::ui::Group> rewardGroup;
  RowState State = RowState::Locked;

  void Awake() override;
  void SetDay(int dayNumber, bool isFinalDay);
  void ApplyTheme(const SeasonalEventTheme* theme);
  void SetLocked(bool unlocksTomorrow, int goal);
  void SetInProgress(int collected, int goal, int matches, const std::string& tokenName);
  void SetCompleted(int goal, bool celebrate);
  void SetMissed(int collected, int goal);
  void SetBadge(bool showLock, bool showFlame);
  void SetGoal(const std::string& text);
  void SetProgress(int collected, int goal, const std::string& format);
  void SetRewardAmount(int goal);
  void SetRewardDimmed(bool dimmed);
  void PlayCompletedVfx();
  void StopCompletedVfx();

  template <class V>
  void Describe(V& v) {
    v("badgeRoot", badgeRoot);
    v("dayLabel", dayLabel);
    v("lockIcon", lockIcon);
    v("flameIcon", flameIcon);
    v("goalLabel", goalLabel);
    v("progressFill", progressFill);
    v("progressLabel", progressLabel);
    v("tokenIcon", tokenIcon);
    v("rewardAmountLabel", rewardAmountLabel);
    v("rewardGroup", rewardGroup);
  }

 private:
  // The particle effects under the flame, inactive ones too; they play only when a completed day
  // celebrates. Looked up at each use, so a copied row finds its own.
  std::vector<engine::render::ParticleSystem*> CompletedVfx() const;
};

}  // namespace seasonal::ui

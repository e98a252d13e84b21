/*
 * Drives one row of the streak board through its four states. Each state setter records State,
 * then rewrites the badge, goal text, progress, reward amount and dimming through the smaller
 * setters, so no earlier state has to be undone first. The day number and the theme are set apart
 * from that, by SetDay and ApplyTheme, and survive a change of state.
 */
#include "seasonal/ui/StreakDayRowView.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "seasonal/ui/SeasonalEventTheme.h"
#include "seasonal/ui/SeasonalStrings.h"

namespace seasonal::ui {

namespace {
// An unset reference is ignored, and an object already in the wanted state gets no SetActive call.
void Show(const engine::scene::Ref<engine::scene::Object>& o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

std::vector<engine::render::ParticleSystem*> StreakDayRowView::CompletedVfx() const {
  if (!flameIcon) return {};
  return flameIcon->GetAllInChildren<engine::render::ParticleSystem>(true);
}

// With playOnStart cleared and running effects stopped, PlayCompletedVfx is the one place here
// that starts them.
void StreakDayRowView::Awake() {
  for (auto* ps : CompletedVfx()) {
    ps->playOnStart = false;
    ps->Stop();
  }
}

void StreakDayRowView::SetDay(int dayNumber, bool) {
  if (dayLabel) dayLabel->text = SeasonalStrings::Get("day_label", dayNumber);
}

void StreakDayRowView::ApplyTheme(const SeasonalEventTheme* theme) {
  if (!theme) return;
  if (tokenIcon) SetThemeSprite(tokenIcon.Get(), theme->tokenIcon);
  // The colour goes to the image on the slider's fill object, so both the slider and its fill must
  // be set.
  if (progressFill && progressFill->fill)
    SetThemeColor(progressFill->fill->object().Get<engine::ui::Image>(), theme->progressFillColor);
  SetThemeColor(dayLabel.Get(), theme->dayLabelColor);
  if (lockIcon) SetThemeColor(lockIcon->Get<engine::ui::Image>(), theme->lockIconColor);
  SetThemeColor(goalLabel.Get(), theme->secondaryTextColor);
}

void StreakDayRowView::SetLocked(bool unlocksTomorrow, int goal) {
  State = RowState::Locked;
  SetBadge(true, false);
  SetGoal(SeasonalStrings::Get(unlocksTomorrow ? "unlocks_tomorrow" : "final_day"));
  SetProgress(0, goal, "{0}/{1}");
  SetRewardAmount(goal);
  SetRewardDimmed(true);
  StopCompletedVfx();
}

void StreakDayRowView::SetInProgress(int collected, int goal, int matches, const std::string& tokenName) {
  State = RowState::InProgress;
  SetBadge(false, false);
  // A positive match count wins; zero or less falls back to the token goal.
  SetGoal(matches > 0 ? SeasonalStrings::Get("play_matches", matches)
                      : SeasonalStrings::Get("collect_goal", goal, tokenName));
  SetProgress(collected, goal, "{0}/{1}");
  SetRewardAmount(goal);
  SetRewardDimmed(false);
  StopCompletedVfx();
}

void StreakDayRowView::SetCompleted(int goal, bool celebrate) {
  State = RowState::Completed;
  SetBadge(false, true);
  SetGoal(SeasonalStrings::Get("collected"));
  SetProgress(goal, goal, "{0}/{1}");
  SetRewardAmount(goal);
  SetRewardDimmed(false);
  // SetBadge has already shown the flame by now. Without celebrate the effects are neither started
  // nor stopped.
  if (celebrate) PlayCompletedVfx();
}

void StreakDayRowView::SetMissed(int collected, int goal) {
  State = RowState::Missed;
  SetBadge(false, false);
  SetGoal(SeasonalStrings::Get("streak_lost"));
  SetProgress(collected, goal, "{0}/{1}");
  SetRewardAmount(goal);
  SetRewardDimmed(true);
  StopCompletedVfx();
}

// The flame replaces the badge and the day number, while the lock can appear together with them.
void StreakDayRowView::SetBadge(bool showLock, bool showFlame) {
  Show(badgeRoot, !showFlame);
  Show(lockIcon, showLock);
  Show(flameIcon, showFlame);
  if (dayLabel) Show(engine::scene::Ref<engine::scene::Object>(&dayLabel->object()), !showFlame);
}

void StreakDayRowView::SetGoal(const std::string& text) {
  if (goalLabel) goalLabel->text = text;
}

void StreakDayRowView::SetProgress(int collected, int goal, const std::string& format) {
  // A goal of zero or less counts as 1, which avoids a division by zero. Only the bar is clamped:
  // 60 of 50 fills it to 1.0, yet the label reads "60/50".
  const int g = std::max(goal, 1);
  if (progressFill) progressFill->Set(std::clamp(static_cast<float>(collected) / g, 0.0f, 1.0f), false);
  if (!progressLabel) return;
  std::string text = format;
  auto put = [&text](const std::string& what, const std::string& value) {
    // The search resumes after the inserted value, so replaced text is not scanned again in the
    // same pass.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + value.size()))
      text.replace(at, what.size(), value);
  };
  put("{0}", std::to_string(collected));
  put("{1}", std::to_string(g));
  progressLabel->text = text;
}

// Shows the goal as given, without the minimum of 1 that SetProgress applies.
void StreakDayRowView::SetRewardAmount(int goal) {
  if (rewardAmountLabel) rewardAmountLabel->text = std::to_string(goal);
}

void StreakDayRowView::SetRewardDimmed(bool dimmed) {
  if (rewardGroup) rewardGroup->alpha = dimmed ? 0.4f : 1.0f;
}

void StreakDayRowView::PlayCompletedVfx() {
  for (auto* ps : CompletedVfx()) ps->Play();
}

// Called by every state except completed, so a row that celebrated earlier does not carry its
// effects into the new state.
void StreakDayRowView::StopCompletedVfx() {
  for (auto* ps : CompletedVfx()) {
    ps->Stop();
    ps->Clear();
  }
}

}  // namespace seasonal::ui

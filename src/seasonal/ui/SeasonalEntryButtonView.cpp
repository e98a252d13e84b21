/*
 * Keeps a home-screen button in step with the seasonal event service. Enabling the view registers
 * it, announces it, subscribes it to the service and starts a routine. Service events and that
 * one-second routine both end in Refresh, which reads the whole state anew, so a missed event is
 * made good by the next tick. A click runs the other way: the service may refuse it, and otherwise
 * onClicked passes it on to whoever opens the pop-up.
 */
#include "seasonal/ui/SeasonalEntryButtonView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/core/SeasonalTracking.h"
#include "seasonal/ui/SeasonalStrings.h"

namespace seasonal::ui {

using core::SeasonalEntryButtonState;
using core::SeasonalEventManager;
using core::SeasonalEventPhase;

// The view joins the active list before ViewEnabled fires, so a handler that looks at the list
// already finds it there.
void SeasonalEntryButtonView::OnEnable() {
  active_.push_back(this);
  ViewEnabled(*this);
  TrySubscribe();
  repeat_ = StartRoutine(Repeat());
}

void SeasonalEntryButtonView::OnDisable() {
  // Drops this view and also references whose view has gone.
  std::erase_if(active_, [this](const auto& r) { return !r || r.Get() == this; });
  StopRoutine(repeat_);
  Unsubscribe();
}

// The tick keeps the countdown moving and, as Refresh calls TrySubscribe, also picks up a service
// that was created or replaced after the view was enabled.
engine::scene::Routine SeasonalEntryButtonView::Repeat() {
  for (;;) {
    Refresh();
    co_await engine::scene::Seconds{1};
  }
}

// Does nothing while the service is the one already subscribed to. For a different one the old
// subscriptions go first, so one change never redraws through two services.
void SeasonalEntryButtonView::TrySubscribe() {
  auto* service = SeasonalEventManager::Service();
  if (!service || service == subscribed_) return;
  Unsubscribe();
  // The handlers hold a bare `this`, so the subscriptions must not outlive the view; OnDisable
  // clears them.
  auto redraw = [this] { Refresh(); };
  subscriptions_.Add(service->DayCompleted.Subscribe([redraw](int) { redraw(); }));
  subscriptions_.Add(
      service->PhaseChanged.Subscribe([redraw](SeasonalEventPhase, SeasonalEventPhase) { redraw(); }));
  subscriptions_.Add(service->StreakLost.Subscribe(redraw));
  subscriptions_.Add(service->StreakRecovered.Subscribe(redraw));
  subscriptions_.Add(service->StreakReset.Subscribe(redraw));
  subscriptions_.Add(service->GrandPrizeClaimed.Subscribe([redraw](bool) { redraw(); }));
  subscribed_ = service;
}

void SeasonalEntryButtonView::Unsubscribe() {
  subscriptions_.Clear();
  subscribed_ = nullptr;
}

// With no service the click still goes through to onClicked. The source is noted before onClicked,
// because the pop-up opened by its handlers reads it while it is being shown.
void SeasonalEntryButtonView::Click() {
  if (auto* service = SeasonalEventManager::Service()) {
    if (!service->HandleEntryButtonClick()) return;
    core::SeasonalEventUiSource::Pending = "entry_button";
  }
  onClicked();
}

void SeasonalEntryButtonView::Refresh() {
  TrySubscribe();
  auto* s = SeasonalEventManager::Service();
  const auto state = s ? s->GetEntryButtonState() : SeasonalEntryButtonState::Hidden;
  // No service counts as Hidden, so past the early return below `s` is not null.
  const bool visible = state != SeasonalEntryButtonState::Hidden;
  if (content && content->activeSelf() != visible) content->SetActive(visible);
  if (!visible) return;
  SetComingSoonMargin(state == SeasonalEntryButtonState::ComingSoon);
  if (state == SeasonalEntryButtonState::ComingSoon) {
    // Reported once in the view's lifetime: the flag is never reset, not even by disabling. The
    // live state has its own flag, so a button that goes from coming soon to live reports both.
    if (!std::exchange(comingSoonShownTracked_, true))
      s->Track("seasonal_entry_button_shown", {{"streak_day", 0}, {"progress_fill", 0}, {"pre_event", true}});
    if (progressFill) progressFill->Set(0, false);
    if (dayLabel)
      dayLabel->text = SeasonalStrings::Get("starts_in", SeasonalTimeFormat::Short(s->TimeUntilStart()));
    if (notificationIcon && notificationIcon->activeSelf()) notificationIcon->SetActive(false);
    return;
  }
  const bool ended = s->Phase() == SeasonalEventPhase::Ended;
  // The max with 1 avoids a division by zero when no streak length is set. Two of 3 days give
  // 0.667, tracked below as 67; 4 of 3 are held at 1.
  const float fill =
      ended ? 1.0f
            : std::clamp(static_cast<float>(s->DaysCompleted()) / std::max(s->StreakDays(), 1), 0.0f, 1.0f);
  if (!std::exchange(shownTracked_, true))
    s->Track("seasonal_entry_button_shown", {{"streak_day", s->CurrentStreakDay()},
                                             {"progress_fill", static_cast<int>(std::nearbyint(fill * 100))},
                                             {"pre_event", false}});
  if (progressFill) progressFill->Set(fill, false);
  if (dayLabel)
    dayLabel->text = ended ? SeasonalStrings::Get("event_finished")
                           : SeasonalStrings::Get("day_label", s->StreakDayOnDisplay());
  const bool dot = s->HasPendingNotification();
  if (notificationIcon && notificationIcon->activeSelf() != dot) notificationIcon->SetActive(dot);
}

// Works out the place from the remembered one each time, so repeated calls don't shrink the label
// further. A fixed label 200 wide gets extra = 24 and size 152; with pivot 0 it moves by +24, with
// pivot 0.5 it stays, with pivot 1 it moves by -24. Passing false restores the remembered place.
void SeasonalEntryButtonView::SetComingSoonMargin(bool comingSoon) {
  auto* label = dayLabel.Get();
  auto* rect = label ? label->object().Get<engine::ui::Rect>() : nullptr;
  if (!rect) return;
  // Must be taken before the first inset is written, or the narrowed size would become the base.
  if (!labelPlace_) labelPlace_ = LabelPlace{rect->size, rect->position};
  glm::vec2 size = labelPlace_->size, position = labelPlace_->position;
  if (comingSoon) {
    // The width without any inset: the last layout's, less what an inset took off it; before any
    // layout a fixed-size label has its own width and a stretched one none yet.
    float width = rect->box().Size().x + (labelPlace_->size.x - rect->size.x);
    if (rect->box().Empty()) width = rect->anchorMin.x == rect->anchorMax.x ? labelPlace_->size.x : 0;
    const float extra = kComingSoonSideMargin * std::max(width, 0.0f);
    size.x -= 2 * extra;
    position.x += extra * (1 - 2 * rect->pivot.x);  // the box's left edge moves in by `extra`
  }
  const glm::vec2 ds = size - rect->size, dp = position - rect->position;
  // Compares squared lengths, so changes below about 0.00001 units are skipped and the tick
  // doesn't write the same place to the rect every second.
  if (glm::dot(ds, ds) + glm::dot(dp, dp) < 1e-10f) return;
  rect->size = size;
  rect->position = position;
}

}  // namespace seasonal::ui

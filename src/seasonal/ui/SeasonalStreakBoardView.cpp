/*
 * Draws the streak board from the service's state and turns its button clicks into service calls.
 * Service events subscribed in OnEnable lead to RefreshView, which redraws header, rows and chest,
 * then scrolls to the current day and places the recover button. That order matters: the rows
 * decide which one is missed, and the button is placed on that row once it is laid out. With a
 * reveal view set, a chest click only starts it, and its two events then drive the claim and the
 * closing of the board.
 */
#include "seasonal/ui/SeasonalStreakBoardView.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/core/SeasonalTracking.h"
#include "seasonal/ui/GrandPrizeRevealView.h"
#include "seasonal/ui/SeasonalEventIntroView.h"
#include "seasonal/ui/StreakDayRowView.h"

namespace seasonal::ui {

using core::SeasonalEventManager;
using core::SeasonalEventPhase;
using engine::scene::Object;
using engine::scene::Ref;

namespace {
// Compares with the object's own flag first, so calls repeated every frame reach SetActive only on
// a real change.
void Show(Object* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

std::string Filled(std::string text, const std::string& n) {
  // The search resumes after the inserted text, so the replacement is never scanned again; "{0} of
  // {0}" with 7 gives "7 of 7".
  for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + n.size()))
    text.replace(at, 3, n);
  return text;
}

void SetChildText(Object* group, const char* child, const std::string& text) {
  if (!group) return;
  if (auto* o = group->Find(child))
    if (auto* label = o->Get<engine::ui::Label>()) label->text = text;
}
}  // namespace

void SeasonalStreakBoardView::OnEnable() {
  if (chestButton) bindings_.Add(chestButton->onClick.Subscribe([this] { OnChestClicked(); }));
  if (closeButton) bindings_.Add(closeButton->onClick.Subscribe([this] { OnCloseClicked(); }));
  if (recoverButton) bindings_.Add(recoverButton->onClick.Subscribe([this] { OnContinueStreakClicked(); }));
  auto* s = SeasonalEventManager::Service();
  if (s) s->MarkNotificationSeen();
  // A reveal still active from an earlier opening is put away. OnDisable has cleared its bindings,
  // so its Finished event could no longer bring the rows back.
  if (RevealShowing()) {
    revealBindings_.Clear();
    grandPrizeReveal->object().SetActive(false);
  }
  // The buttons are already bound at this point, so closing works without a service; everything
  // below needs one.
  if (!s) return;
  auto redraw = [this] { RefreshView(); };
  bindings_.Add(s->TokensCollected.Subscribe([redraw](int, int) { redraw(); }));
  bindings_.Add(s->DayCompleted.Subscribe([redraw](int) { redraw(); }));
  bindings_.Add(s->StreakLost.Subscribe(redraw));
  bindings_.Add(s->StreakRecovered.Subscribe(redraw));
  bindings_.Add(s->StreakReset.Subscribe(redraw));
  bindings_.Add(s->StreakCompleted.Subscribe(redraw));
  bindings_.Add(s->PhaseChanged.Subscribe([redraw](SeasonalEventPhase, SeasonalEventPhase) { redraw(); }));
  // Runs with the handlers in place, so an event raised here redraws the board. The RefreshView at
  // the end covers the case where none is raised.
  s->Refresh();
  interacted_ = false;
  openedAt_ = RealNow();
  recoveryOfferTracked_ = false;
  s->Track("seasonal_board_opened", {{"source", core::SeasonalEventUiSource::Consume("auto_session_start")},
                                     {"can_claim_grand_prize", s->CanClaimGrandPrize()},
                                     {"can_recover_streak", s->CanRecoverStreak()},
                                     {"reopened", openedBefore_}});
  s->TrackFunnelStep("board_opened");
  // Set after the report above, so "reopened" is false for the first opening this object reports
  // and true from then on.
  openedBefore_ = true;
  activeTheme_ = s->Config() ? ThemeFor(themes, s->Config()->themeId) : nullptr;
  if (activeTheme_) SetThemeColor(timeLeftLabel.Get(), activeTheme_->secondaryTextColor);
  RefreshView();
}

void SeasonalStreakBoardView::OnDisable() {
  bindings_.Clear();
  revealBindings_.Clear();
}

void SeasonalStreakBoardView::Update(float) {
  auto* s = SeasonalEventManager::Service();
  if (s && timeLeftLabel)
    timeLeftLabel->text =
        SeasonalStrings::Get("time_left", SeasonalTimeFormat::Remaining(s->TimeRemaining()));
  // Done every frame because the rows can scroll at any moment and the button has to follow the
  // missed one.
  PlaceRecoverButton();
}

bool SeasonalStreakBoardView::RevealShowing() const {
  return grandPrizeReveal && grandPrizeReveal->object().activeSelf();
}

void SeasonalStreakBoardView::RefreshView() {
  auto* s = SeasonalEventManager::Service();
  if (!s) return;
  // A completed streak does not count as ended, so the end of the event alone does not bring up
  // the time-out panel for it.
  const bool ended = s->Phase() == SeasonalEventPhase::Ended && !s->IsStreakComplete();
  const bool outOfTime = s->IsOutOfTimeToFinish();
  Show(timeOutGroup.Get(), ended || outOfTime);
  if (ended || outOfTime) {
    SetChildText(timeOutGroup.Get(), "Title",
                 SeasonalStrings::Get(outOfTime ? "no_time_title" : "time_out_title"));
    SetChildText(timeOutGroup.Get(), "Subtitle",
                 SeasonalStrings::Get(outOfTime ? "no_time_subtitle" : "time_out_subtitle"));
  }
  // The exchange is reached only while outOfTime holds, so the first such refresh sets the flag
  // and sends the report. OnEnable does not clear it, so reopening this board does not report
  // again.
  if (outOfTime && !std::exchange(notEnoughTimeTracked_, true))
    s->Track("seasonal_not_enough_time_shown", {{"days_remaining", s->DaysRemaining()},
                                                {"streak_days", s->StreakDays()},
                                                {"days_completed", s->DaysCompleted()}});
  // A service event may redraw the board while the reveal is showing, and the rows must not come
  // back behind it.
  Show(activeGroup.Get(), !ended && !outOfTime && !RevealShowing());
  RefreshHeader();
  RefreshRows();
  RefreshChest();
  CentreOnToday();
  PlaceRecoverButton();
}

void SeasonalStreakBoardView::RefreshHeader() {
  auto* s = SeasonalEventManager::Service();
  const auto* c = s->Config();
  const std::string lang = SeasonalLocale::Current();
  const auto* texts = c ? c->GetEventTexts(lang) : nullptr;
  const std::string n = std::to_string(s->StreakDays());
  // The title is taken from the config's texts, then from the theme, then from the string table.
  // An empty text counts as missing at each step.
  std::string title = texts ? texts->streakTitle : "";
  if (title.empty() && activeTheme_) title = activeTheme_->streakTitle.Resolve(lang, "");
  if (titleLabel)
    titleLabel->text =
        title.empty() ? SeasonalStrings::Get("streak_title", s->StreakDays()) : Filled(title, n);
  std::string subtitle = texts ? texts->streakSubtitle : "";
  if (subtitle.empty() && activeTheme_) subtitle = activeTheme_->streakSubtitle.Resolve(lang, "");
  // Unlike the title, the subtitle has no string table text behind it: if both sources are empty,
  // the label keeps what it shows.
  if (subtitleLabel && !subtitle.empty()) subtitleLabel->text = Filled(subtitle, n);
  if (instructionLabel)
    instructionLabel->text = SeasonalStrings::Get(s->IsStreakLost()       ? "instruction_missed"
                                                  : s->IsStreakComplete() ? "instruction_completed"
                                                                          : "instruction_active");
  if (!footerLabel) return;
  Show(&footerLabel->object(), !s->IsStreakLost());
  footerLabel->text = SeasonalStrings::Get(!s->IsStreakComplete()         ? "footer_dont_miss"
                                           : s->Save()->grandPrizeClaimed ? "footer_reward_granted"
                                                                          : "footer_open_prize");
}

float SeasonalStreakBoardView::RowHeight(float h, float s, int visible, float peek, int count) {
  const int v = std::max(visible, 1);
  // Here v full rows, v gaps and a part of the next row fill the height: 360 high with spacing 10,
  // 3 visible and a peek of 0.3 gives (360 - 30) / 3.3 = 100.
  if (v < count && peek > 0) return (h - s * v) / (v + peek);
  // Without a peek only the gaps between the v rows count: 320 high with spacing 10 and 3 visible
  // gives 300 / 3 = 100. A count below v does not stretch the rows.
  return (h - s * (v - 1)) / v;
}

void SeasonalStreakBoardView::MakeRows(int count) {
  if (!rowTemplate || !rowsContainer) return;
  rowTemplate->object().SetActive(false);
  while (static_cast<int>(rows_.size()) < count) {
    Object& copy = rowTemplate->object().Clone(rowsContainer.Get());
    copy.name = "DayRow" + std::to_string(rows_.size() + 1);
    rows_.emplace_back(copy.Get<StreakDayRowView>());
  }
  // Rows are added but not removed. Those beyond the count are hidden, and shown again if the
  // count grows.
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i]) Show(&rows_[i]->object(), static_cast<int>(i) < count);
  auto* view = rowsScroll ? rowsScroll->object().Get<engine::ui::Rect>() : nullptr;
  const float h = view ? view->size.y : 0;
  // A viewport with no size yet leaves the row heights as they are; a later refresh can set them.
  if (h <= 0) return;
  const float height = RowHeight(h, rowSpacing, visibleRows, peekFraction, count);
  if (height > 0)
    for (auto& row : rows_)
      if (row)
        if (auto* rect = row->object().Get<engine::ui::Rect>()) rect->size.y = height;
}

void SeasonalStreakBoardView::RefreshRows() {
  auto* s = SeasonalEventManager::Service();
  // Cleared before the loop, so that after a recovery no old row is left for the recover button.
  // Only the lost branch sets it again.
  missedRow_ = nullptr;
  MakeRows(s->StreakDays());
  const int done = s->DaysCompleted();
  const std::string token = SeasonalStrings::Get("token_name");
  const bool todayDone = s->Save()->lastCompletedDayKey == s->TodayKey();
  const bool visible = !activeGroup || activeGroup->ActiveInHierarchy();
  for (size_t i = 0; i < rows_.size(); ++i) {
    auto& row = rows_[i];
    if (!row || !row->object().activeSelf()) continue;
    const int index = static_cast<int>(i), day = index + 1, goal = s->GetDailyGoal(day);
    row->SetDay(day, false);
    row->ApplyTheme(activeTheme_.get());
    // With 3 of 7 days done, indexes 0 to 2 are completed, index 3 (day 4) is the current or
    // missed day, and the later ones are locked.
    if (index < done) {
      row->SetCompleted(goal, visible && s->IsDayCompletionUnseen(day));
    } else if (index > done) {
      // The flag marks the day after the current one, except when that is the last day. With 3 of
      // 7 done and today's goal open, day 5 gets true; once today is done, the row at index done
      // gets it in the branch below.
      row->SetLocked(index == done + 1 && !todayDone && day != s->StreakDays(), goal);
    } else if (s->IsStreakLost()) {
      row->SetMissed(s->Save()->tokensToday, goal);
      missedRow_ = row;
      ReportRecoveryOffer();
    } else if (todayDone) {
      row->SetLocked(true, goal);
    } else {
      row->SetInProgress(s->Save()->tokensToday, goal, s->MatchesForGoal(goal), token);
    }
  }
  // Must follow the loop, which reads the unseen mark of each completed day. While the rows are
  // hidden the marks are kept, so a later refresh can still present the completion.
  if (visible) s->MarkCompletedDaysSeen();
}

void SeasonalStreakBoardView::ReportRecoveryOffer() {
  // Every refresh with a missed row comes here; the flag lets one report through until OnEnable
  // clears it.
  if (std::exchange(recoveryOfferTracked_, true)) return;
  auto* s = SeasonalEventManager::Service();
  const auto* c = s->Config();
  s->Track("seasonal_streak_recovery_offered",
           {{"recoveries_used", s->Save()->recoveriesUsed},
            {"max_recoveries", c && c->streak ? c->streak->maxRecoveries : 0},
            {"rv_available", s->CanRecoverStreak()}});
}

void SeasonalStreakBoardView::RefreshChest() {
  auto* s = SeasonalEventManager::Service();
  const bool open = s->Save()->grandPrizeClaimed;
  // An animator with a controller takes over the chest's look entirely: even while it is inactive,
  // the sprites below are not used.
  if (chestAnimator && chestAnimator->controller()) {
    if (chestAnimator->IsActiveAndEnabled() && !chestOpenParameter.empty()) SetChestAnimator(open);
  } else {
    std::string sprite = activeTheme_ ? (open ? activeTheme_->chestOpen : activeTheme_->chestClosed) : "";
    // The theme's sprite comes first and the view's own second. If both are empty, the image keeps
    // its texture.
    if (sprite.empty()) sprite = open ? chestOpenSprite : chestClosedSprite;
    if (chestImage && !sprite.empty()) chestImage->texture = sprite;
  }
  if (chestButton) chestButton->interactable = s->CanClaimGrandPrize();
}

// A bool parameter follows the claim; a trigger fires once claimed; any other kind is left alone.
void SeasonalStreakBoardView::SetChestAnimator(bool open) {
  const auto& c = *chestAnimator->controller();
  const std::string& name = chestOpenParameter;
  if (c.bools.count(name)) return chestAnimator->SetBool(name, open);
  for (const auto& t : c.transitions)
    for (const auto& condition : t.conditions)
      if (condition.parameter == name && condition.kind == engine::anim::Condition::Kind::trigger) {
        if (open) chestAnimator->SetTrigger(name);
        return;
      }
  // The name is neither a bool nor a trigger by now. If another condition or the ints know it, it
  // is left alone; otherwise it is reported as an integration error.
  for (const auto& t : c.transitions)
    for (const auto& condition : t.conditions)
      if (condition.parameter == name) return;
  if (c.ints.count(name)) return;
  SeasonalEventManager::Service()->TrackIntegrationError("chest_animator_param_missing", name);
}

void SeasonalStreakBoardView::LayOut() {
  if (auto* canvas = object().GetInParent<engine::ui::Canvas>())
    canvas->Layout(canvas->designSize() * canvas->scale());
}

void SeasonalStreakBoardView::CentreOnToday() {
  auto* s = SeasonalEventManager::Service();
  if (!rowsScroll || !rowsScroll->content || rows_.empty()) return;
  // With 3 days done the target is day 4, at index 3. A complete streak aims at its last day, and
  // the line below keeps the index within the rows.
  const int target = s->IsStreakComplete() ? s->StreakDays() : s->DaysCompleted() + 1;
  const size_t index = target <= 0 ? 0 : std::min<size_t>(target, rows_.size()) - 1;
  auto& row = rows_[index];
  if (!row || !row->object().activeSelf()) return;
  const auto* rect = row->object().Get<engine::ui::Rect>();
  const auto* view = rowsScroll->object().Get<engine::ui::Rect>();
  if (!rect || !view) return;
  // Sizes and places are known only once laid out, and a board opened this frame has not been yet.
  LayOut();
  const float y = rect->box().Center().y - rowsScroll->content->box().min.y;
  // Taking off half the viewport's height puts the row's centre in the middle. A centre at 450 in
  // a viewport 300 high gives offset 300; one at 100 would give -50 and is held at 0.
  rowsScroll->SetOffset({0, std::max(0.0f, y - view->box().Size().y / 2)});
  LayOut();  // the rows where the offset puts them, for the recover button
}

void SeasonalStreakBoardView::PlaceRecoverButton() {
  if (!recoverButton) return;
  if (auto* label = recoverButton->object().GetInChildren<engine::ui::Label>(true))
    label->text = SeasonalStrings::Get("recover_streak");
  auto* s = SeasonalEventManager::Service();
  Object* parent = recoverButton->object().parent();
  auto* parentRect = parent ? parent->Get<engine::ui::Rect>() : nullptr;
  bool show = s && s->CanRecoverStreak() && missedRow_ && missedRow_->object().activeSelf() && parentRect;
  const engine::ui::Box* row = show ? &missedRow_->object().Get<engine::ui::Rect>()->box() : nullptr;
  if (show && rowsScroll) {
    // At least half of the missed row inside the viewport.
    const auto& view = rowsScroll->object().Get<engine::ui::Rect>()->box();
    // Negative when the row is wholly out of view. A row from 260 to 360 in a viewport ending at
    // 300 has 40 inside, less than half of its 100, so the button is hidden.
    const float inside = std::min(row->max.y, view.max.y) - std::max(row->min.y, view.min.y);
    show = row->Size().y <= 0 || inside >= row->Size().y / 2;
  }
  Show(&recoverButton->object(), show);
  // Stays false while the button is hidden, which sends the chest back to the middle. A row edge
  // at 600 and a button 80 high reach down to 640, past a chest that starts at 620, and make it
  // true.
  bool reachesChest = false;
  if (show)
    if (auto* rect = recoverButton->object().Get<engine::ui::Rect>()) {
      // Centred on the missed row's lower edge, which scrolls with the rows.
      rect->anchorMin = rect->anchorMax = {0.5f, 0};
      rect->pivot = {0.5f, 0.5f};
      // The anchor is the middle of the parent's top edge, so y is the distance from there down to
      // the row's lower edge.
      rect->position = {0, row->max.y - parentRect->box().min.y};
      if (chestButton)
        if (auto* chest = chestButton->object().Get<engine::ui::Rect>())
          reachesChest = row->max.y + rect->size.y / 2 > chest->box().min.y;
    }
  // The chest makes room beside a button that comes down to it, and stands in the middle otherwise.
  if (chestButton)
    if (auto* rect = chestButton->object().Get<engine::ui::Rect>())
      rect->position.x = reachesChest ? chestOffsetBesideRecover : 0;
}

void SeasonalStreakBoardView::OnChestClicked() {
  auto* s = SeasonalEventManager::Service();
  if (!s || !s->CanClaimGrandPrize()) return;
  interacted_ = true;
  if (!grandPrizeReveal) {
    // With no reveal to play, the prize is claimed on the click itself, and listeners are told
    // only if the service accepts the claim.
    if (s->ClaimGrandPrize()) {
      RefreshView();
      onGrandPrizeClaimed();
    }
    return;
  }
  Show(activeGroup.Get(), false);
  // Bindings from an earlier click are dropped first, or one reveal would be answered twice. The
  // new ones are made before Play, so that no event it raises is missed.
  revealBindings_.Clear();
  revealBindings_.Add(grandPrizeReveal->Claimed.Subscribe([this] { OnRevealClaimed(); }));
  revealBindings_.Add(grandPrizeReveal->Finished.Subscribe([this] { OnRevealFinished(); }));
  const auto* c = s->Config();
  const auto rewards = c && c->streak ? c->streak->grandPrizeRewards : std::vector<core::RewardDefinition>{};
  std::string list;
  int count = 0;
  for (const auto& r : rewards) {
    // Rewards that are not payable are left out of the report, but Play still receives the full
    // list.
    if (!r.Payable()) continue;
    list += (count++ ? "," : "") + r.currencyId + ":" + std::to_string(r.amount);
  }
  s->Track("seasonal_grand_prize_reveal_shown", {{"rewards", list}, {"reward_count", count}});
  grandPrizeReveal->Play(rewards);
}

void SeasonalStreakBoardView::OnRevealClaimed() {
  auto* s = SeasonalEventManager::Service();
  // The claim waits for the reveal's own event, so a board disabled before that has not claimed
  // the prize.
  if (s && s->ClaimGrandPrize()) onGrandPrizeClaimed();
}

void SeasonalStreakBoardView::OnRevealFinished() {
  revealBindings_.Clear();
  // Has to come before RefreshView, which keeps the active group hidden as long as the reveal is
  // active.
  grandPrizeReveal->object().SetActive(false);
  Show(activeGroup.Get(), true);
  RefreshView();
  ReportClosing();
  onClose();
}

void SeasonalStreakBoardView::OnContinueStreakClicked() {
  interacted_ = true;
  auto* s = SeasonalEventManager::Service();
  if (!s) return;
  // The answer can arrive after this view is gone, so the callback tests a Ref instead of
  // capturing this.
  Ref<SeasonalStreakBoardView> self(this);
  s->RequestStreakRecovery([self](bool) {
    // The result is ignored on purpose of the redraw: success or failure, the rows are drawn from
    // the service's state.
    if (self) self->RefreshView();
  });
}

void SeasonalStreakBoardView::OnCloseClicked() {
  ReportClosing();
  onClose();
}

void SeasonalStreakBoardView::ReportClosing() {
  auto* s = SeasonalEventManager::Service();
  // Zero means that no opening is waiting to be reported. It is set again below, so a second close
  // adds no second report.
  if (!s || openedAt_ <= 0) return;
  s->Track("seasonal_board_closed",
           {{"seconds_open", core::SecondsOpen(RealNow() - openedAt_)}, {"interacted", interacted_}});
  openedAt_ = 0;
}

}  // namespace seasonal::ui

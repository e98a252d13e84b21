/*
 * Decides which seasonal pop-up opens and when. Service events and session starts only set a bit
 * in a pending set; a single routine waits for a quiet home screen, then tries the set from the
 * highest kind down and shows at most one. Entry button clicks skip that queue and open the intro
 * or the board directly. Both ways meet in the Show methods, which load a template, give it to the
 * presenter and wire its closing. autoPopupShownThisSession_ limits the automatic ones, and only a
 * pop-up that really opened sets it.
 */
#include "seasonal/ui/SeasonalEventsFlow.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/ui/SeasonalEntryButtonView.h"
#include "seasonal/ui/SeasonalEventIntroView.h"
#include "seasonal/ui/SeasonalOfferPopupView.h"
#include "seasonal/ui/SeasonalPopupAnimator.h"
#include "seasonal/ui/SeasonalPopupTemplates.h"
#include "seasonal/ui/SeasonalStreakBoardView.h"

namespace seasonal::ui {

using core::SeasonalEventManager;
using core::SeasonalEventPhase;
using core::SeasonalEventService;
using core::SeasonalOfferPopupTrigger;
using engine::base::Log;
using engine::scene::Object;
using engine::scene::Ref;

namespace {
// Marks an entry button that the flow has bound.
struct Bound : engine::scene::Comp<Bound> {};

// In the order of the names in NameOf, BundleOffer is 2 and gives 4, Welcome is 5 and gives 32;
// both pending make 36.
uint32_t Bit(SeasonalEventsFlow::AutoPopup kind) { return 1u << static_cast<int>(kind); }
}  // namespace

// The value is used as an index without a check, so the names must follow the enum's order and a
// new kind needs its name here.
std::string_view SeasonalEventsFlow::NameOf(AutoPopup kind) {
  static constexpr std::string_view kNames[] = {"None",      "JoinPrompt", "BundleOffer",    "MissedOffer",
                                                "GoalOffer", "Welcome",    "GrandPrizeClaim"};
  return kNames[static_cast<int>(kind)];
}

// Call it once: a second call would subscribe everything again. The presenter is stored before the
// first request. Only the service present now is subscribed to, but the handlers that question the
// service fetch it again when they run.
void SeasonalEventsFlow::Initialise(std::shared_ptr<core::IPopupPresenter> popups) {
  popups_ = std::move(popups);
  if (auto* s = SeasonalEventManager::Service()) {
    bindings_.Add(s->OfferAvailable.Subscribe(
        [this](const core::OfferDefinition&) { RequestAutoPopup(AutoPopup::BundleOffer); }));
    bindings_.Add(s->StreakCompleted.Subscribe([this] { RequestAutoPopup(AutoPopup::GrandPrizeClaim); }));
    bindings_.Add(s->TokensCollected.Subscribe([this](int, int) {
      auto* service = SeasonalEventManager::Service();
      if (service && service->CanShowOfferPopup(SeasonalOfferPopupTrigger::Goal50))
        RequestAutoPopup(AutoPopup::GoalOffer);
    }));
    bindings_.Add(s->MatchFinished.Subscribe([this](bool) {
      auto* service = SeasonalEventManager::Service();
      if (service && service->CanShowMissedOfferAfterMatch()) RequestAutoPopup(AutoPopup::MissedOffer);
    }));
  }
  RequestSessionStart();
  // Buttons enabled earlier are bound from the list, later ones through ViewEnabled. A button that
  // comes by both ways is still bound once.
  for (const auto& view : SeasonalEntryButtonView::ActiveViews()) BindEntryButton(view.Get());
  bindings_.Add(SeasonalEntryButtonView::ViewEnabled.Subscribe(
      [this](SeasonalEntryButtonView& v) { BindEntryButton(&v); }));
}

// The kind sets the rank against an offer. Welcome ranks above BundleOffer, so a newcomer sees the
// intro first; JoinPrompt ranks below it, so a player who knows the intro gets the offer first and
// the board only if the offer can't be shown.
void SeasonalEventsFlow::RequestSessionStart() {
  auto* s = SeasonalEventManager::Service();
  const bool seen = s && s->Save() && s->Save()->introShown;
  RequestAutoPopup(seen ? AutoPopup::JoinPrompt : AutoPopup::Welcome);
  if (s && s->ActiveOffer()) RequestAutoPopup(AutoPopup::BundleOffer);
}

// Asking twice for a kind sets the same bit. While a routine is waiting, a new request just joins
// its set, so two routines never compete for the screen.
void SeasonalEventsFlow::RequestAutoPopup(AutoPopup candidate) {
  pendingAutoPopups_ |= Bit(candidate);
  if (!autoPopupPump_) autoPopupPump_ = StartRoutine(ShowPendingAutoPopup());
}

void SeasonalEventsFlow::SimulateAppOpen() {
  auto* s = SeasonalEventManager::Service();
  if (!s) return;
  s->StartNewSession();
  // Must be cleared before the requests, because join prompt, welcome and bundle offer are refused
  // once something has been shown in the session.
  autoPopupShownThisSession_ = false;
  RequestSessionStart();
}

// Without a configuration the first wait is 2 seconds. Kinds that lose to a higher one are
// dropped, not kept for later.
engine::scene::Routine SeasonalEventsFlow::ShowPendingAutoPopup() {
  SeasonalEventService* waitingService = SeasonalEventManager::Service();
  const float delay = waitingService && waitingService->Config()
                          ? waitingService->Config()->GetAutoPopupDelaySeconds()
                          : 2.0f;
  for (float settled = 0; settled < delay;) {
    // The last step is cut to end exactly at the delay: a delay of 2 with a recheck of 0.75 would
    // wait 0.75, 0.75 and 0.5.
    const float step = std::min(delay - settled, OfferRecheckSeconds);
    co_await engine::scene::Seconds{step};
    settled += step;
    // If the offer becomes available during this wait, the OfferAvailable handler adds its bit in
    // time for this routine to see it.
    if (!autoPopupShownThisSession_ && waitingService && waitingService->IsOfferPending())
      waitingService->RefreshOffer();
  }
  float blocked = 0;
  bool reported = false;
  while (!CanOpenAutoPopup(popups_.get())) {
    co_await engine::scene::Seconds{1};
    // Time away from the home screen is normal and isn't counted. The count isn't reset either, so
    // it adds up separate blocked stretches.
    if (!IsBlockedByPopup(popups_.get())) continue;
    blocked += 1;
    // Reported once per run of the routine, which keeps waiting afterwards.
    if (blocked >= AutoPopupBlockedReportSeconds && !std::exchange(reported, true))
      ReportBlockedAutoPopup(blocked);
  }
  // The set is taken and the routine's id cleared before anything opens, so a request made while a
  // pop-up opens starts a new routine and isn't lost.
  const uint32_t pending = std::exchange(pendingAutoPopups_, 0);
  autoPopupPump_ = 0;
  auto* service = SeasonalEventManager::Service();
  if (!service || service->IsRemoved()) co_return;
  // Counts down so that the higher kind wins, and stops before None at 0. With 36 pending, Welcome
  // is tried first and BundleOffer only if Welcome can't open.
  for (int kind = static_cast<int>(AutoPopup::GrandPrizeClaim); kind > 0; --kind) {
    const auto candidate = static_cast<AutoPopup>(kind);
    if (!(pending & Bit(candidate)) || !TryShowAutoPopup(candidate, *service)) continue;
    LastAutoPopup = std::string(NameOf(candidate));
    Log::Info("[SeasonalEvents] auto popup shown: {}", LastAutoPopup);
    AutoPopupShown(LastAutoPopup);
    co_return;
  }
}

// Missed offer, goal offer and grand prize answer something that just happened, so they may follow
// an earlier automatic pop-up; the others need a session without one. JoinPrompt and Welcome share
// one method, which looks at the save again, so the kind affects only the rank.
bool SeasonalEventsFlow::TryShowAutoPopup(AutoPopup candidate, SeasonalEventService& service) {
  const bool first = !autoPopupShownThisSession_;
  switch (candidate) {
    case AutoPopup::JoinPrompt:
    case AutoPopup::Welcome: return first && TryShowJoinPrompt(service);
    case AutoPopup::BundleOffer: return first && ShowAutoOffer(service, SeasonalOfferPopupTrigger::AppOpen);
    case AutoPopup::MissedOffer: return ShowAutoOffer(service, SeasonalOfferPopupTrigger::AppOpen);
    case AutoPopup::GoalOffer: return ShowAutoOffer(service, SeasonalOfferPopupTrigger::Goal50);
    case AutoPopup::GrandPrizeClaim:
      if (!ShowBoard()) return false;
      autoPopupShownThisSession_ = true;
      return true;
    default: return false;
  }
}

bool SeasonalEventsFlow::TryShowJoinPrompt(SeasonalEventService& service) {
  if (service.Phase() != SeasonalEventPhase::Active || !service.Config()->HasStreakEvent()) return false;
  const bool seen = service.Save()->introShown;
  // Starting too late holds back only players who haven't seen the intro; the others still get
  // their board.
  if (service.IsTooLateToStart() && !seen) return false;
  // Only a pop-up that really opened counts, so a missing template leaves room for the offer.
  if (!(seen ? ShowBoard() : ShowIntro())) return false;
  autoPopupShownThisSession_ = true;
  return true;
}

// The offer is marked as shown only after it has opened, so a blocked offer or a missing template
// doesn't use up its turn.
bool SeasonalEventsFlow::ShowAutoOffer(SeasonalEventService& service, SeasonalOfferPopupTrigger trigger) {
  const auto blocker = service.GetOfferPopupBlocker(trigger);
  if (blocker != core::SeasonalOfferPopupBlocker::None) {
    Log::Info("[SeasonalEvents] offer popup ({}) not shown: {}", core::TriggerName(trigger),
              core::BlockerName(blocker));
    return false;
  }
  if (!ShowOffer()) return false;
  autoPopupShownThisSession_ = true;
  service.MarkOfferPopupShown(trigger);
  return true;
}

// Does all the reporting of a missing template: `what` and the path go to the log, `error` and the
// path to tracking. Callers just return false.
std::optional<core::PopupTemplate> SeasonalEventsFlow::LoadTemplate(const char* path, const char* what,
                                                                    const char* error) {
  auto found = SeasonalPopupTemplates::Load(path);
  if (found) return found;
  Log::Warning("[SeasonalEvents] The {} template '{}' is missing from the packaged pop-ups.", what, path);
  if (auto* s = SeasonalEventManager::Service()) s->TrackIntegrationError(error, path);
  return std::nullopt;
}

void SeasonalEventsFlow::Hide(Ref<Object> instance) {
  if (popups_ && instance) popups_->HidePopup(instance);
}

// True means that the presenter returned an instance. A missing service doesn't prevent the intro,
// a removed event does.
bool SeasonalEventsFlow::ShowIntro() {
  auto* s = SeasonalEventManager::Service();
  if ((s && s->IsRemoved()) || !popups_) return false;
  auto t = LoadTemplate(IntroPath, "intro", "missing_intro_prefab");
  if (!t) return false;
  Ref<Object> mine = popups_->ShowPopup(*t);
  if (!mine) return false;
  intro_ = mine;
  if (auto* view = mine->GetInChildren<SeasonalEventIntroView>(true)) {
    // Each instance hides itself, never a newer one.
    view->Own(view->onGetIn.Subscribe([this, mine] {
      // The intro is hidden before the board is opened, so the two aren't asked for at the same
      // time.
      Hide(mine);
      ShowBoard();
    }));
    view->Own(view->onClose.Subscribe([this, mine] { Hide(mine); }));
  }
  return true;
}

bool SeasonalEventsFlow::ShowBoard() {
  auto* s = SeasonalEventManager::Service();
  if ((s && s->IsRemoved()) || !popups_) return false;
  // A board that still exists is brought back and moved behind its siblings in the parent's list.
  // Its close handler was wired when it was created and isn't added again here.
  if (board_) {
    if (auto* animator = board_->Get<SeasonalPopupAnimator>())
      animator->PlayIntro();
    else
      board_->SetActive(true);
    board_->SetSiblingIndex(static_cast<int>(board_->parent() ? board_->parent()->children().size() : 0));
    return true;
  }
  auto t = LoadTemplate(BoardPath, "streak board", "missing_board_prefab");
  if (!t) return false;
  Ref<Object> mine = popups_->ShowPopup(*t);
  if (!mine) return false;
  board_ = mine;
  if (auto* view = mine->GetInChildren<SeasonalStreakBoardView>(true))
    view->Own(view->onClose.Subscribe([this, mine] { Hide(mine); }));
  return true;
}

// Unlike the intro and the board, this needs a service with an active offer. A purchase hides the
// pop-up just as closing does.
bool SeasonalEventsFlow::ShowOffer() {
  auto* s = SeasonalEventManager::Service();
  if (!s || !s->ActiveOffer() || !popups_) return false;
  auto t = LoadTemplate(OfferPath, "offer", "missing_offer_prefab");
  if (!t) return false;
  Ref<Object> mine = popups_->ShowPopup(*t);
  if (!mine) return false;
  offer_ = mine;
  if (auto* view = mine->GetInChildren<SeasonalOfferPopupView>(true)) {
    view->Own(view->onClose.Subscribe([this, mine] { Hide(mine); }));
    view->Own(view->onPurchased.Subscribe([this, mine] { Hide(mine); }));
  }
  return true;
}

// Without a service this tries the board; with a service but no save, the intro. Neither sets
// autoPopupShownThisSession_, so opening by hand doesn't use up the session's automatic pop-up.
void SeasonalEventsFlow::OpenFromEntryButton() {
  auto* s = SeasonalEventManager::Service();
  if (!s || (s->Save() && s->Save()->introShown))
    ShowBoard();
  else
    ShowIntro();
}

void SeasonalEventsFlow::BindEntryButton(SeasonalEntryButtonView* view) {
  if (!view) return;
  // One binding per button, however often it is enabled: the button keeps it and ends it with itself.
  if (view->object().Get<Bound>()) return;
  view->object().Add<Bound>();
  // The button may outlive the flow, so the handler holds a Ref and not a bare pointer; once the
  // flow is gone a click does nothing.
  view->Own(view->onClicked.Subscribe([self = Ref<SeasonalEventsFlow>(this)] {
    if (self) self->OpenFromEntryButton();
  }));
}

// The handlers in bindings_ hold a bare `this` and must go before the flow does.
void SeasonalEventsFlow::OnDestroy() {
  LastAutoPopup.clear();
  bindings_.Clear();
}

// A presenter that can't tell, or none at all, counts as showing the home screen; otherwise the
// waiting routine would never finish.
bool SeasonalEventsFlow::IsHomeScreenVisible(core::IPopupPresenter* popups) {
  auto* home = dynamic_cast<core::IHomeScreenPresenter*>(popups);
  return home ? home->IsHomeScreenVisible() : true;
}

// True without a presenter as well: the wait ends and the Show methods then refuse.
bool SeasonalEventsFlow::CanOpenAutoPopup(core::IPopupPresenter* popups) {
  return IsHomeScreenVisible(popups) && !(popups && popups->IsAnyPopupOpen());
}

// Not the opposite of CanOpenAutoPopup: away from the home screen both are false, which separates
// waiting for the player from waiting for a pop-up.
bool SeasonalEventsFlow::IsBlockedByPopup(core::IPopupPresenter* popups) {
  return IsHomeScreenVisible(popups) && popups && popups->IsAnyPopupOpen();
}

// The log and the tracking get the same detail: the presenter's type, followed by the open
// pop-up's name if the presenter can give one, such as "MyPresenter: Shop".
void SeasonalEventsFlow::ReportBlockedAutoPopup(float waited) {
  std::string detail = "none";
  if (popups_) {
    // typeid on a reference to a polymorphic object gives the concrete presenter's type, not the
    // interface's.
    const core::IPopupPresenter& shown = *popups_;
    detail = engine::base::ShortTypeName(typeid(shown));
  }
  if (auto* reason = dynamic_cast<core::IPopupBlockReason*>(popups_.get()))
    if (auto name = reason->OpenPopupName(); !name.empty()) detail += ": " + name;
  Log::Warning(
      "[SeasonalEvents] auto popup blocked for {:.0f}s: IPopupPresenter.IsAnyPopupOpen is still true ({}). "
      "If "
      "nothing is on screen, the presenter is counting a panel that is always open.",
      waited, detail);
  if (auto* s = SeasonalEventManager::Service()) s->TrackIntegrationError("auto_popup_blocked", detail);
}

}  // namespace seasonal::ui

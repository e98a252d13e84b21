/*
 * Gives testers buttons and live labels that drive the running seasonal event. SetupScreen lays
 * out the panel, and its buttons call the action methods, which work on the event service, its
 * save or the shared debug clock. Most actions end in SetAction, which stores a line of result and
 * redraws the panel. The service can be absent, so it is looked up anew on each use and not
 * stored.
 */
#include "seasonal/adapters/SeasonalEventsCustomDebugger.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/base/TypeName.h"
#include "engine/scene/Engine.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/core/ServerAnchoredClock.h"
#include "seasonal/ui/SeasonalEventsFlow.h"

namespace seasonal::adapters {

using core::SeasonalDebugClock;
using core::SeasonalEventCalendar;
using core::SeasonalEventManager;
using core::SeasonalEventPhase;
using ::core::services::Screen;

namespace {
core::SeasonalEventService* Service() { return SeasonalEventManager::Service(); }

// The flow may live among the persistent objects or in the active scene, and they are searched in
// that order. Null means that neither has it, so callers test the result.
ui::SeasonalEventsFlow* Flow() {
  auto& engine = engine::scene::Engine::Get();
  if (auto* f = engine.Persistent().FindComponent<ui::SeasonalEventsFlow>()) return f;
  return engine.HasActive() ? engine.Active().FindComponent<ui::SeasonalEventsFlow>() : nullptr;
}

// Labels that need a service with a loaded save go through here and read "-" until both exist, so
// f may use the save without testing it.
std::string Value(const std::function<std::string(core::SeasonalEventService&)>& f) {
  auto* s = Service();
  return s && s->Save() ? f(*s) : "-";
}

// 93784 seconds give "1d 02:03:04"; a negative time counts as zero.
std::string Remaining(double seconds) {
  const long long t = static_cast<long long>(std::max(0.0, seconds));
  return fmt::format("{}d {:02}:{:02}:{:02}", t / 86400, t / 3600 % 24, t / 60 % 60, t % 60);
}

// Keeps the sign and drops idle zeros: 1.5 gives "+1.50" and then "+1.5", while 2 gives "+2.00",
// "+2." and then "+2".
std::string Days(double days) {
  std::string text = fmt::format("{:+.2f}", days);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// "seasonal::adapters::SeasonalEventsCustomDebugger", not the compiler's mangled form.
using engine::base::FullTypeName;
}  // namespace

std::optional<std::string> SeasonalEventsCustomDebugger::DuplicateOf(
    const ::core::services::CustomDebugger* self,
    const std::vector<::core::services::CustomDebugger*>& screens) {
  // Compared without its namespace, so a copy of the class in another namespace is still found.
  static constexpr std::string_view kShortName = "SeasonalEventsCustomDebugger";
  for (auto* screen : screens) {
    if (screen == self || !screen) continue;
    const std::string name = FullTypeName(typeid(*screen));
    const size_t colon = name.rfind("::");
    const std::string_view shortName =
        colon == std::string::npos ? std::string_view(name) : std::string_view(name).substr(colon + 2);
    if (shortName == kShortName || screen->GetTitle() == Title) return name;
  }
  return std::nullopt;
}

// The text is stored even while refreshing is held back, because CompleteWholeStreak reads it
// between its steps.
void SeasonalEventsCustomDebugger::SetAction(std::string text) {
  lastAction_ = std::move(text);
  if (!suppressRefresh_ && refresh_) refresh_();
}

void SeasonalEventsCustomDebugger::SetupScreen(Screen& screen) {
  // The panel can be gone by the time an action finishes, so the lifetime token is tested before
  // the captured reference is used.
  refresh_ = [&screen, alive = screen.Lifetime()] {
    if (!alive.expired()) screen.RefreshWidgets();
  };
  // Placed before the test for a running event, so the warning shows in either case.
  if (auto duplicate = DuplicateOf(this, ::core::services::CustomDebugger::Screens()))
    screen.Label("DUPLICATE SCREEN", "delete the game's old copy: " + *duplicate, true);
  // Without a service the controls are left out; the screen is set up again when shown, which
  // brings them in once the event runs.
  if (!Service()) {
    screen.Label("The seasonal event is not running.");
    screen.Label("No OrvaneTune config, or today is outside the event dates.");
    return;
  }
  screen.OpenFoldout("Status", true);
  Status(screen);
  screen.CloseFoldout();
  screen.OpenFoldout("Clock", true);
  screen.Button("+1 day", [this] { ShiftDays(1); });
  screen.Button("-1 day", [this] { ShiftDays(-1); });
  screen.ButtonWithIntegerInput("Shift days", 1, [this](int n) { ShiftDays(n); });
  screen.Button("Skip to the last day", [this] { SkipToLastDay(); });
  screen.Button("Skip past the end", [this] { SkipPastEnd(); });
  screen.Button("Back to the real clock", [this] { BackToRealClock(); });
  screen.CloseFoldout();
  screen.OpenFoldout("Progress", true);
  screen.Button("+5 tokens", [this] { AddTokens(5); });
  screen.ButtonWithIntegerInput("Add tokens", 5, [this](int n) { AddTokens(n); });
  screen.Button("Complete today", [this] { CompleteToday(); });
  screen.Button("Complete the whole streak", [this] { CompleteWholeStreak(); });
  screen.CloseFoldout();
  screen.OpenFoldout("States", true);
  screen.Button("Force streak lost", [this] { ForceStreakLost(); });
  screen.Button("Force time out", [this] { ForceTimeOut(); });
  screen.Button("Recover the streak", [this] { RecoverStreak(); });
  screen.Button("Decline the recovery", [this] { DeclineRecovery(); });
  screen.Button("Claim the grand prize", [this] { ClaimGrandPrize(); });
  screen.Button("Reset the intro flag", [this] { ResetIntroFlag(); });
  screen.CloseFoldout();
  screen.OpenFoldout("Popups", true);
  // The pop-up buttons find the flow at the moment of the press and do nothing while there is
  // none.
  screen.Button("Show the intro", [] {
    if (auto* f = Flow()) f->ShowIntro();
  });
  screen.Button("Show the streak board", [] {
    if (auto* f = Flow()) f->ShowBoard();
  });
  screen.Button("Show the offer (bypasses caps)", [] {
    if (auto* f = Flow()) f->ShowOffer();
  });
  screen.Button("Simulate app open (caps apply)", [] {
    if (auto* f = Flow()) f->SimulateAppOpen();
  });
  screen.CloseFoldout();
  screen.OpenFoldout("Danger zone", false);
  screen.Button("WIPE ALL EVENT PROGRESS", [this] { WipeAllProgress(); });
  screen.CloseFoldout();
}

// The labels get functions instead of finished texts, so a refresh can read the current state
// without building the screen again.
void SeasonalEventsCustomDebugger::Status(Screen& screen) {
  screen.Label("Last action", [this] { return "Last action: " + lastAction_; });
  screen.Label("Phase", [] {
    return "Phase: " + Value([](auto& s) { return std::string(core::PhaseName(s.Phase())); });
  });
  screen.Label("Event day", [] {
    return "Event day: " +
           Value([](auto& s) { return fmt::format("{} ({} left)", s.CurrentEventDay(), s.DaysRemaining()); });
  });
  screen.Label("Streak", [] {
    return "Streak: " +
           Value([](auto& s) { return fmt::format("{}/{} days", s.DaysCompleted(), s.StreakDays()); });
  });
  screen.Label("Today", [] {
    return "Today: " +
           Value([](auto& s) { return fmt::format("{}/{} tokens", s.Save()->tokensToday, s.DailyGoal()); });
  });
  screen.Label("Time left",
               [] { return "Time left: " + Value([](auto& s) { return Remaining(s.TimeRemaining()); }); });
  screen.Label("Recoveries", [] {
    return "Recoveries: " + Value([](auto& s) { return fmt::format("{} used", s.Save()->recoveriesUsed); });
  });
  screen.Label("Clock offset", [] {
    return "Clock offset: " + Value([](auto&) {
             // The offset is held in seconds: 129600 shows as "SHIFTED +1.5 days".
             const double days = SeasonalDebugClock::Offset / 86400.0;
             return days == 0 ? std::string("real clock") : "SHIFTED " + Days(days) + " days";
           });
  });
  screen.Label("Flags", [this] { return "Flags: " + Value([this](auto&) { return Flags(); }); });
}

std::string SeasonalEventsCustomDebugger::Flags() const {
  auto* s = Service();
  if (!s || !s->Save()) return "-";
  std::string out;
  // Puts a space before each word except the first, as in "lost recoverable".
  auto add = [&out](bool on, const char* word) {
    if (on) out += (out.empty() ? "" : " ") + std::string(word);
  };
  add(s->IsStreakLost(), "lost");
  add(s->CanRecoverStreak(), "recoverable");
  add(s->IsStreakComplete(), "complete");
  add(s->CanClaimGrandPrize(), "prize-ready");
  add(s->IsTooLateToStart(), "too-late");
  // Being too late to start hides this flag, so the two do not appear together.
  add(!s->IsTooLateToStart() && s->IsOutOfTimeToFinish(), "out-of-time");
  add(s->IsRemoved(), "removed");
  add(s->ShouldShowEntryButton(), "entry-button");
  return out.empty() ? "-" : out;
}

// Shifts add up on the shared offset: 3 and then -1 leave it at 172800 seconds. The refresh makes
// the service work out its state for the new time before the panel is redrawn.
void SeasonalEventsCustomDebugger::ShiftDays(int n) {
  SeasonalDebugClock::Offset += n * 86400.0;
  if (auto* s = Service()) s->Refresh();
  SetAction(fmt::format("Clock shifted {:+} days", n));
}

void SeasonalEventsCustomDebugger::SkipToLastDay() {
  auto* s = Service();
  const int left = s ? s->DaysRemaining() : 0;
  // The days remaining include today, so with 5 left a shift of 4 lands on the last one.
  if (left > 1) return ShiftDays(left - 1);
  SetAction("Already on the last day");
}

void SeasonalEventsCustomDebugger::SkipPastEnd() {
  auto* s = Service();
  const int left = s ? s->DaysRemaining() : 0;
  // One day further than SkipToLastDay: with 5 left it shifts by 5. With one day, none or no
  // service it shifts by a single day.
  ShiftDays(left >= 2 ? left : 1);
}

void SeasonalEventsCustomDebugger::BackToRealClock() {
  SeasonalDebugClock::Offset = 0;
  if (auto* s = Service()) s->Refresh();
  SetAction("Back to the real clock");
}

void SeasonalEventsCustomDebugger::AddTokens(int n) {
  if (auto* s = Service()) s->CollectTokens(n, DebugPlacement);
  SetAction(fmt::format("+{} tokens", n));
}

// Tests run from the broadest cause to the narrowest, and the first that holds is the answer. The
// last text is for a refusal that none of them explains. A running event must have its save loaded
// here, as the day test reads it.
std::string SeasonalEventsCustomDebugger::ReasonForNoProgress() const {
  auto* s = Service();
  if (!s) return "the event is not running";
  if (s->Phase() != SeasonalEventPhase::Active)
    return fmt::format("the event is {}", core::PhaseName(s->Phase()));
  if (s->IsStreakLost()) return "the streak is lost";
  if (s->IsStreakComplete()) return "the streak is already complete";
  if (s->IsTooLateToStart()) return "too late to start a chain";
  if (s->IsOutOfTimeToFinish()) return "not enough days left to finish the chain";
  if (s->Save()->lastCompletedDayKey == s->TodayKey()) return "today is already complete";
  return "the package refused the tokens (see the console)";
}

bool SeasonalEventsCustomDebugger::CompleteToday() {
  auto* s = Service();
  if (!s || !s->Save()) return false;
  const int before = s->DaysCompleted();
  // Adds just what is missing: a goal of 20 with 13 collected asks for 7. At least one token is
  // sent even when the goal is already met, so the service gets a real amount to handle.
  s->CollectTokens(std::max(1, s->DailyGoal() - s->Save()->tokensToday), DebugPlacement);
  // Success is judged by the count of completed days, not by the tokens sent, since the service
  // may refuse them.
  if (s->DaysCompleted() > before) {
    SetAction(fmt::format("Day {} completed", s->DaysCompleted()));
    return true;
  }
  SetAction("Today not completed: " + ReasonForNoProgress());
  return false;
}

void SeasonalEventsCustomDebugger::CompleteWholeStreak() {
  auto* s = Service();
  if (!s || !s->Save()) return;
  // Each CompleteToday would otherwise redraw the panel; holding that back leaves a single redraw
  // at the end.
  suppressRefresh_ = true;
  std::string reason;
  try {
    for (int i = 0; i < s->StreakDays() && !s->IsStreakComplete(); ++i) {
      if (s->Save()->tokensToday < s->DailyGoal() && !CompleteToday()) {
        // Takes the cause out of CompleteToday's message: "Today not completed: the streak is
        // lost" gives "the streak is lost". That message must therefore keep its ": ".
        reason = lastAction_.substr(lastAction_.find(": ") + 2);
        break;
      }
      if (s->IsStreakComplete()) break;
      // Today counts as one remaining day, so fewer than 2 means there is no later day to move to.
      if (s->DaysRemaining() < 2) {
        reason = "no event day left to jump to";
        break;
      }
      SeasonalDebugClock::Offset += 86400.0;
    }
  } catch (...) {
    // An exception must not leave the flag set, or later actions would stop redrawing the panel.
    suppressRefresh_ = false;
    throw;
  }
  // Cleared before the closing SetAction, which has to redraw the panel.
  suppressRefresh_ = false;
  s->Refresh();
  if (s->IsStreakComplete()) return SetAction("Streak complete");
  SetAction(fmt::format("Stopped at {}/{}: {}", s->DaysCompleted(), s->StreakDays(),
                        reason.empty() ? "streak length reached" : reason));
}

void SeasonalEventsCustomDebugger::ForceStreakLost() {
  auto* s = Service();
  if (!s || !s->Save()) return;
  auto& save = *s->Save();
  // With no completed day and no started streak there is no date to move back.
  if (save.daysCompleted == 0 && save.streakStartedDayKey.empty())
    return SetAction("Nothing to lose: collect a token first");
  const auto now = s->Now();
  // A streak is broken by moving its dates, leaving the verdict to the service. With completed
  // days, the last one moves to two days ago: on the 10th it becomes the 8th, so the 9th is a
  // missed day. With only a start, that start moves to yesterday, a day begun but not finished.
  if (save.daysCompleted > 0)
    save.lastCompletedDayKey = SeasonalEventCalendar::GetDayKey(now.AddSeconds(-2 * 86400.0));
  else
    save.streakStartedDayKey = SeasonalEventCalendar::GetDayKey(now.AddSeconds(-86400.0));
  // The changed dates are stored before the service judges them, and the message then reports what
  // it decided.
  s->PersistSave();
  s->Refresh();
  SetAction(s->IsStreakLost() ? "Streak lost" : "Streak not lost: " + ReasonForNoProgress());
}

// Ends the event by changing the service's live configuration; the clock and the player's save are
// not edited here.
void SeasonalEventsCustomDebugger::ForceTimeOut() {
  auto* s = Service();
  if (!s || !s->MutableConfig()) return;
  auto& c = *s->MutableConfig();
  const auto yesterday = SeasonalEventCalendar::DateOf(s->Now()).AddSeconds(-86400.0);
  const std::string key = SeasonalEventCalendar::GetDayKey(yesterday);
  c.eventEndDate = key;
  auto start = SeasonalEventCalendar::TryParseDate(c.eventStartDate);
  // The start may not lie after the new end. On the 10th the end becomes the 9th, and a start on
  // the 10th or later, or one that cannot be read, becomes the 9th too.
  if (!start || *start > yesterday) c.eventStartDate = key;
  s->Refresh();
  SetAction(fmt::format("Event ended, phase {}", core::PhaseName(s->Phase())));
}

void SeasonalEventsCustomDebugger::RecoverStreak() {
  auto* s = Service();
  if (!s || !s->Save()) return;
  // The outcome arrives through the callback, so the last action changes only when the service
  // answers.
  s->RequestStreakRecovery([this](bool ok) { SetAction(ok ? "Streak recovered" : "Recovery failed"); });
}

void SeasonalEventsCustomDebugger::DeclineRecovery() {
  auto* s = Service();
  if (!s || !s->Save()) return;
  s->DeclineStreakRecovery();
  SetAction("Recovery declined");
}

void SeasonalEventsCustomDebugger::ClaimGrandPrize() {
  auto* s = Service();
  // The claim is tried only with a service and a loaded save; a missing one gives the same message
  // as a refusal.
  const bool ok = s && s->Save() && s->ClaimGrandPrize();
  SetAction(ok ? "Grand prize claimed" : "Grand prize not claimable");
}

void SeasonalEventsCustomDebugger::ResetIntroFlag() {
  auto* s = Service();
  if (!s || !s->Save()) return;
  // Both marks are cleared together, then stored so that the change outlives this session.
  s->Save()->introShown = false;
  s->Save()->eventSessionPlayed = false;
  s->PersistSave();
  SetAction("Intro flag reset");
}

void SeasonalEventsCustomDebugger::WipeAllProgress() {
  // The clock goes back first, so the reset already works with the real date.
  SeasonalDebugClock::Offset = 0;
  if (auto* s = Service()) s->ResetProgress();
  SetAction("Progress wiped");
}

}  // namespace seasonal::adapters

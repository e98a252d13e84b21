/*
 * Fills the intro pop-up from the event's configuration and theme, and reports when it is shown
 * and closed. Enabling binds the buttons, writes the texts and starts the open-time clock; after
 * that only the time left is rewritten, each frame. Both buttons mark the intro as seen, report
 * the closing and then raise an event. Hiding the pop-up is left to the subscribers of that event.
 */
#include "seasonal/ui/SeasonalEventIntroView.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/core/SeasonalTracking.h"

namespace seasonal::ui {

using core::SeasonalEventManager;

double RealNow() { return engine::time::Frame().realtime; }

// The first match in `known` wins and null entries are skipped. The resolver may find nothing
// either, so callers must expect null.
std::shared_ptr<const SeasonalEventTheme> ThemeFor(
    const std::vector<std::shared_ptr<const SeasonalEventTheme>>& known, const std::string& themeId) {
  for (const auto& t : known)
    if (t && t->themeId == themeId) return t;
  return SeasonalThemeResolver::Resolve(themeId);
}

// OnDisable clears the bindings, so enabling again doesn't make one press count twice. Texts and
// the shown report are repeated at each enabling.
void SeasonalEventIntroView::OnEnable() {
  if (getInButton) bindings_.Add(getInButton->onClick.Subscribe([this] { OnGetInClicked(); }));
  if (closeButton) bindings_.Add(closeButton->onClick.Subscribe([this] { OnCloseClicked(); }));
  ApplyTheme();
  TrackShown();
}

void SeasonalEventIntroView::Update(float) {
  auto* s = SeasonalEventManager::Service();
  if (s && timeLeftLabel)
    timeLeftLabel->text =
        SeasonalStrings::Get("time_left", SeasonalTimeFormat::Remaining(s->TimeRemaining()));
}

// Without a service or configuration the template's own texts stay. The title comes from the
// configuration's texts for the language, then from the theme; if both are empty the label is left
// alone.
void SeasonalEventIntroView::ApplyTheme() {
  auto* s = SeasonalEventManager::Service();
  if (!s || !s->Config()) return;
  const auto& c = *s->Config();
  auto theme = ThemeFor(themes, c.themeId);
  const std::string lang = SeasonalLocale::Current();
  const auto* texts = c.GetEventTexts(lang);
  std::string title = texts ? texts->introTitle : "";
  if (title.empty() && theme) title = theme->introTitle.Resolve(lang, "");
  if (titleLabel && !title.empty()) titleLabel->text = title;
  if (questionLabel) questionLabel->text = SeasonalStrings::Get("intro_question");
  // A configuration without a streak shows 3 days.
  if (explainLabel)
    explainLabel->text = SeasonalStrings::Get("intro_explain", c.streak ? c.streak->streakDays : 3);
  if (getInLabel) getInLabel->text = SeasonalStrings::Get("get_in");
  if (theme) {
    SetThemeSprite(eventImage.Get(), theme->eventImage);
    SetThemeColor(timeLeftLabel.Get(), theme->secondaryTextColor);
  }
}

// Has to run before MarkIntroShown, since is_first_show is read from the save. A missing save
// counts as a first show.
void SeasonalEventIntroView::TrackShown() {
  auto* s = SeasonalEventManager::Service();
  if (!s) return;
  shownAt_ = RealNow();
  s->Track("seasonal_intro_shown", {{"is_first_show", !s->Save() || !s->Save()->introShown},
                                    {"source", core::SeasonalEventUiSource::Consume("auto_session_start")}});
  s->TrackFunnelStep("intro_shown");
}

void SeasonalEventIntroView::TrackClosed(const char* action) {
  auto* s = SeasonalEventManager::Service();
  if (!s) return;
  // shownAt_ is still 0 if no service was there at showing time; the pop-up then reports 0 seconds
  // instead of the whole clock reading.
  const int open = shownAt_ > 0 ? core::SecondsOpen(RealNow() - shownAt_) : 0;
  s->Track("seasonal_intro_closed", {{"action", action}, {"seconds_open", open}});
}

void SeasonalEventIntroView::OnGetInClicked() {
  auto* s = SeasonalEventManager::Service();
  if (s) s->MarkIntroShown();
  TrackClosed("get_in");
  if (s) s->TrackFunnelStep("get_in");
  // Set before onGetIn, whose handler opens the next pop-up straight away.
  core::SeasonalEventUiSource::Pending = "intro_get_in";
  onGetIn();
}

// Closing counts as having seen the intro too, so the next press on the entry button leads to the
// board.
void SeasonalEventIntroView::OnCloseClicked() {
  if (auto* s = SeasonalEventManager::Service()) s->MarkIntroShown();
  TrackClosed("close");
  onClose();
}

}  // namespace seasonal::ui

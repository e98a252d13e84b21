/*
 * Passes two view events on to analytics: Start subscribes to the view's show and video-use
 * events, and each handler sends its fixed event name through one shared helper to three
 * providers. With no view assigned, nothing is subscribed.
 */
#include "progression/leaderboard/LeaderboardController.h"

#include "core/services/OrvanePellix.h"
#include "progression/leaderboard/LeaderboardView.h"

namespace progression::leaderboard {

using core::services::OrvanePellix;

namespace {
void Track(const char* name) {
  using Provider = OrvanePellix::AnalyticsProvider;
  OrvanePellix::TrackCustomEventWithContext(
      name, {}, std::string(name),
      std::vector<Provider>{Provider::OrvaneAnalytics, Provider::GameAnalytics, Provider::FirebaseAnalytics});
}
}  // namespace

void LeaderboardController::Start() {
  auto* view = leaderboardView.Get();
  if (!view) return;
  Listen(view->Show, [] { OnShow(); });
  Listen(view->RvUse, [] { OnRvUsed(); });
}

void LeaderboardController::OnShow() { Track(kShownEvent); }

void LeaderboardController::OnRvUsed() { Track(kRvUsedEvent); }

}  // namespace progression::leaderboard

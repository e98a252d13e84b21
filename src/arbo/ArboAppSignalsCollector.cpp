/*
 * Gathers app, session and user facts and writes them into the signals object. The constructor
 * takes a snapshot of the SDK and of stored values, the update methods change the running counters
 * and attribution under the lock, and AppendSignals joins both with counts read at that moment.
 * Game totals are asked from the SDK each time and compared with the snapshot, so the session's
 * share needs no counter of its own.
 */
#include "arbo/ArboAppSignalsCollector.h"

#include <cmath>

#include "arbo/ArboSignalsConstants.h"
#include "engine/base/Version.h"
#include "platform/sdk/Sdk.h"

namespace arbo {

using engine::json::Value;

ArboAppSignalsCollector::ArboAppSignalsCollector(platform::sdk::Sdk& sdk, ArboSignalsHelper storage)
    : sdk_(sdk), storage_(std::move(storage)), startTime_(engine::time::Clock::UtcNow()) {
  sessionId_ = sdk.SessionId();
  sessionCount_ = sdk.SessionCount();
  attributionData_ = storage_.GetAttributionData(ATTRIBUTION_DATA_KEY);
  if (auto first = sdk.facts.FirstAppLaunchDate())
    firstAppLaunchDate_ = ArboSignalsHelper::ToIsoFormat(*first);
  sessionStartDate_ = ArboSignalsHelper::ToIsoFormat(startTime_);
  // Needs sessionStartDate_ to be set already: the call stores it and hands back the date kept
  // before.
  previousSessionStartDate_ = storage_.GetAndUpdateSessionDate(SESSION_START_DATE_KEY, sessionStartDate_);
  appOpenCountSinceInstall_ = sdk.facts.AppLaunchCount();
  initialGameCount_ = sdk.facts.GameCount();
  engineVersion_ = engine::base::kEngineVersion;
  qzVersion_ = platform::sdk::Sdk::kVersion;
  zumUserId_ = sdk.identity.UserId();
}

void ArboAppSignalsCollector::UpdateInfo(const platform::sdk::GameFinishedParameters& parameters) {
  std::lock_guard lock(mutex_);
  if (parameters.status) ++gameWonCount_;
  // Whole seconds only: two games of 1500 ms add 2, not 3.
  playTime_ += parameters.gameDuration / 1000;
}

void ArboAppSignalsCollector::UpdateInfo(const platform::sdk::PerformanceMetricsAnalyticsInfo& metrics) {
  std::lock_guard lock(mutex_);
  perfMetrics_ = {metrics.BadFrames, metrics.TerribleFrames};
}

void ArboAppSignalsCollector::UpdateAttributionInfo(const platform::sdk::AttributionAnalyticsInfo& info) {
  auto text = [](const std::string& t) { return t.empty() ? std::optional<std::string>() : t; };
  ArboAttributionData data{text(info.Network), text(info.Campaign), text(info.CostType), info.CostAmount,
                           text(info.CostCurrency)};
  {
    // The lock covers just the assignment; storing below runs without it.
    std::lock_guard lock(mutex_);
    attributionData_ = data;
  }
  storage_.SaveAttributionData(ATTRIBUTION_DATA_KEY, data);
}

int ArboAppSignalsCollector::TimeSinceStartup() const {
  const double seconds = engine::time::Clock::UtcNow().SecondsSince(startTime_);
  // A clock set back since the start gives a negative span, reported as 0; 12.9 seconds give 12.
  return seconds > 0 ? static_cast<int>(std::floor(seconds)) : 0;
}

ArboGameCount ArboAppSignalsCollector::GameCount() const {
  const int total = sdk_.facts.GameCount();
  // With 40 games at the start and 43 now, this gives 43 in total and 3 for the session.
  return {total, total - initialGameCount_};
}

std::string ArboAppSignalsCollector::AttributionUserId() {
  std::lock_guard lock(mutex_);
  // An empty id is not treated as an answer, so each call asks again until the SDK has one; after
  // that the kept id is returned.
  if (attributionUserId_.empty()) {
    const auto record = sdk_.analyticsManager.GetAttributionData();
    attributionUserId_ = record ? record->UserId : "";
  }
  return attributionUserId_;
}

void ArboAppSignalsCollector::AppendSignals(Value& s) {
  auto text = [&s](const char* key, const std::optional<std::string>& value) {
    if (value && !value->empty()) s.Set(key, *value);
  };
  const ArboGameCount games = GameCount();
  // Must come before the lock below: AttributionUserId takes the same non-recursive mutex.
  const std::string mmpId = AttributionUserId();
  std::lock_guard lock(mutex_);
  text("engine_version", engineVersion_);
  text("opellix_version", qzVersion_);
  s.Set("plugin_version", ArboSignalsConstants::PluginVersion);
  text("session_id", sessionId_);
  text("install_date", firstAppLaunchDate_);
  text("session_start_date", sessionStartDate_);
  text("prev_session_start_date", previousSessionStartDate_);
  s.Set("app_open_count_since_install", appOpenCountSinceInstall_);
  s.Set("session_count_since_install", sessionCount_);
  text("zum_user_id", zumUserId_);
  text("mmp_id", mmpId);
  s.Set("game_count_since_install", games.TotalSinceInstall);
  s.Set("game_count", games.SessionCount);
  s.Set("perf_metrics", perfMetrics_.ToDictionary());
  s.Set("game_count_success", gameWonCount_);
  s.Set("play_time", playTime_);
  // TimeSinceStartup takes no lock and reads only the fixed start time, so it can be called while
  // the mutex is held.
  s.Set("total_time", TimeSinceStartup());
  s.Set("attribution", attributionData_.ToDictionary());  // no App Store id: not an iOS build
}

}  // namespace arbo

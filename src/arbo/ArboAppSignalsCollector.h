#pragma once
#include <mutex>
#include <optional>
#include <string>

#include "arbo/ArboAppRecords.h"
#include "arbo/ArboSignalsHelper.h"
#include "engine/time/DateTime.h"
#include "platform/sdk/AnalyticsPayloads.h"

namespace platform::sdk {
class Sdk;
}

namespace arbo {

// The app, session and user facts of the publisher signals (members 1 to 19). Most are read once, when
// it is made at the ad network's start; games, frames and attribution follow the SDK's analytics. Any
// thread may call it; one lock guards what changes.
class ArboAppSignalsCollector {
 public:
  static constexpr const char* SESSION_START_DATE_KEY = "session_start_date_key";
  static constexpr const char* ATTRIBUTION_DATA_KEY = "attribution_data_key";

  // Main thread. Moves the stored session start on to this session's.
  ArboAppSignalsCollector(platform::sdk::Sdk& sdk, ArboSignalsHelper storage);

  void UpdateInfo(const platform::sdk::GameFinishedParameters& parameters);
  void UpdateInfo(const platform::sdk::PerformanceMetricsAnalyticsInfo& metrics);
  // The record changes at once; it is stored from the main thread.
  void UpdateAttributionInfo(const platform::sdk::AttributionAnalyticsInfo& info);

  int TimeSinceStartup() const;
  ArboGameCount GameCount() const;
  // Main thread: asks the SDK while none is known.
  std::string AttributionUserId();
  // Members 1 to 19 of the signals, in their order.
  void AppendSignals(engine::json::Value& signals);

  const std::string& SessionStartDate() const { return sessionStartDate_; }
  const std::optional<std::string>& PreviousSessionStartDate() const { return previousSessionStartDate_; }

 private:
  platform::sdk::Sdk& sdk_;
  ArboSignalsHelper storage_;
  engine::time::DateTime startTime_;
  std::string engineVersion_, qzVersion_, zumUserId_, sessionId_, sessionStartDate_;
  std::optional<std::string> firstAppLaunchDate_, previousSessionStartDate_;
  int appOpenCountSinceInstall_ = 0;
  int sessionCount_ = 0;
  int initialGameCount_ = 0;

  mutable std::mutex mutex_;
  int playTime_ = 0;  // seconds
  int gameWonCount_ = 0;
  ArboPerfMetrics perfMetrics_;
  ArboAttributionData attributionData_;
  std::string attributionUserId_;
};

}  // namespace arbo

#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "arbo/ArboAdData.h"
#include "arbo/ArboAdsRecords.h"
#include "arbo/ArboSignalsHelper.h"
#include "platform/sdk/AnalyticsPayloads.h"

namespace platform::sdk {
class AnalyticsFacts;
}

namespace arbo {

// The player's ad history for the publisher signals: this session's ads, the previous session's and
// the first ads since install (each at most SESSION_CAPACITY), load indexes, impression ids, clicks,
// revenue and the state of the last ad of each format ("fs", "rv"). Any thread may call it; one lock
// guards all of it. The lists and totals are stored; the rest starts anew each run.
class ArboAdsSignalsCollector {
 public:
  static constexpr const char* FIRST_SESSION_ADS_KEY = "first_ad_sessions_key";
  static constexpr const char* PREV_SESSION_ADS_KEY = "prev_ad_session_key";
  static constexpr const char* TOTAL_ADS_REVENUE_KEY = "total_ads_revenue_key";
  static constexpr const char* FS_CLICK_COUNT_KEY = "fs_click_count_key";
  static constexpr const char* RV_CLICK_COUNT_KEY = "rv_click_count_key";

  // facts: the SDK's counts of ads shown since install; null counts 0.
  ArboAdsSignalsCollector(ArboSignalsHelper storage, const platform::sdk::AnalyticsFacts* facts);

  void UpdateLoadRequestInfo(const std::string& placement, const platform::sdk::AdAnalyticsInfo& info);
  void UpdateAdLoadedInfo(const std::string& placement,
                          const platform::sdk::AdLoadedEventAnalyticsInfo& info);
  void UpdateAdImpressionInfo(const platform::sdk::ImpressionAnalyticsInfo& info);
  void UpdateAdClickInfo(const std::string& placement);
  void ResetLastAdInfo(const std::string& placement);  // an ad of that format is shown
  void UpdateAdReviewInfo(const std::string& placement, const platform::sdk::AdReviewAnalyticsInfo& info);
  void UpdateAdIncidentInfo(const platform::sdk::AdIncidentAnalyticsInfo& info);
  void UpdateAdCloseInfo(const std::string& placement, const platform::sdk::AdClosedEventAnalyticsInfo& info);

  // Members 20 to 36 of the signals, in their order.
  void AppendSignals(engine::json::Value& signals) const;

  std::vector<ArboAdData> SessionAds() const;
  std::vector<ArboAdData> FirstAds() const;

 private:
  void AddToSessionQueue(const ArboAdData& ad);
  void AddToFirstAds(const ArboAdData& ad);

  mutable std::mutex syncRoot_;
  ArboSignalsHelper storage_;
  const platform::sdk::AnalyticsFacts* facts_;
  int loadRequestCount_ = 0;
  ArboAdsIndex adLoadedIndex_;
  ArboImpressionIds adImpressionIds_;
  std::vector<ArboAdData> firstSessionAdsList_;
  std::deque<ArboAdData> activeSessionAdsQueue_;
  engine::json::Value prevSessionAdsList_;  // already ad objects
  ArboAdsCount adClickCount_;
  ArboAdsAmount sessionRevenue_;
  ArboAdsAmount totalRevenue_;
  ArboLastAdsInfo lastAdsInfo_;
};

}  // namespace arbo

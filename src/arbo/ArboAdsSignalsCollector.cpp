/*
 * Collects what happens to ads during a session and writes it out as signals for the ad network.
 * Requests, loads, impressions, clicks, reviews and closes each update a part of the state under
 * one lock; a close then combines the last-ad details into a history record. Records with the same
 * impression id are merged, so a load and its close become one entry. History, click counts and
 * total revenue go to storage and are read back by the constructor, while session revenue and load
 * indexes start anew.
 */
#include "arbo/ArboAdsSignalsCollector.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "arbo/ArboLogger.h"
#include "arbo/ArboSignalsConstants.h"
#include "engine/time/DateTime.h"
#include "platform/sdk/AnalyticsFacts.h"

namespace arbo {
namespace {

using engine::json::Value;
constexpr size_t kCapacity = ArboSignalsConstants::SESSION_CAPACITY;

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Makes an empty text an absent one, so the record counts it as unknown.
OptText TextOrNull(const std::string& text) { return text.empty() ? OptText() : OptText(text); }

// A record of this moment.
ArboAdData NewRecord(const std::string& placement, const std::string& id, const std::string& network,
                     const std::string& creative, bool shown) {
  ArboAdData ad;
  ad.Id = id;
  ad.Placement = placement;
  ad.AdNetwork = TextOrNull(network);
  ad.CreativeId = TextOrNull(creative);
  ad.IsShown = shown;
  ad.Date = ArboSignalsHelper::ToIsoFormat(engine::time::Clock::UtcNow());
  return ad;
}

}  // namespace

ArboAdsSignalsCollector::ArboAdsSignalsCollector(ArboSignalsHelper storage,
                                                 const platform::sdk::AnalyticsFacts* facts)
    : storage_(std::move(storage)), facts_(facts) {
  // Restores the stored state. If the capacity were 3 and five ads A to E were stored, the
  // first-ads list would keep A, B, C and the previous session C, D, E.
  std::lock_guard lock(syncRoot_);
  firstSessionAdsList_ = storage_.GetAdsSession(FIRST_SESSION_ADS_KEY);
  if (firstSessionAdsList_.size() > kCapacity) firstSessionAdsList_.resize(kCapacity);  // the first ones
  // Has to be read before the first ad is recorded, since AddToSessionQueue then overwrites this
  // key with the running session.
  auto previous = storage_.GetAdsSession(PREV_SESSION_ADS_KEY);
  if (previous.size() > kCapacity) previous.erase(previous.begin(), previous.end() - kCapacity);  // the last
  // Converted once here, because the previous session no longer changes.
  prevSessionAdsList_ = ArboSignalsHelper::ToDictionaryList(previous);
  totalRevenue_ = storage_.GetAdsRevenue(TOTAL_ADS_REVENUE_KEY);
  adClickCount_ = {storage_.GetAdsCount(FS_CLICK_COUNT_KEY), storage_.GetAdsCount(RV_CLICK_COUNT_KEY)};
}

void ArboAdsSignalsCollector::UpdateLoadRequestInfo(const std::string& placement,
                                                    const platform::sdk::AdAnalyticsInfo& info) {
  std::lock_guard lock(syncRoot_);
  ++loadRequestCount_;
  // The latest request of whatever placement; the two ids below keep the latest per format.
  adImpressionIds_.CurrentAdId = info.ImpressionId;
  if (placement == "fs") adImpressionIds_.FsId = info.ImpressionId;
  if (placement == "rv") adImpressionIds_.RvId = info.ImpressionId;
}

void ArboAdsSignalsCollector::UpdateAdLoadedInfo(const std::string& placement,
                                                 const platform::sdk::AdLoadedEventAnalyticsInfo& info) {
  // Built before the lock is taken, as it touches no shared state.
  ArboAdData ad = NewRecord(placement, info.ImpressionId, info.AdNetworkName, info.Creative, false);
  std::lock_guard lock(syncRoot_);
  if (placement == "fs") {
    ad.Cpm = info.InterstitialCpm;
    // The index starts at 1, so it reads 2 after the first loaded interstitial: it is the number
    // of the load to come.
    ++adLoadedIndex_.FsIndex;
  } else if (placement == "rv") {
    ad.Cpm = info.RewardedVideoCpm;
    ++adLoadedIndex_.RvIndex;
  }
  AddToSessionQueue(ad);
  AddToFirstAds(ad);
}

void ArboAdsSignalsCollector::UpdateAdImpressionInfo(const platform::sdk::ImpressionAnalyticsInfo& info) {
  using platform::sdk::ImpressionFormat;
  // Without both revenue and format there is nothing to assign, and the earlier value stays. The
  // revenue kept here is booked when the ad closes, so the impression has to arrive before the
  // close.
  if (!info.Revenue || !info.AdUnitFormat) return;
  std::lock_guard lock(syncRoot_);
  if (*info.AdUnitFormat == ImpressionFormat::Interstitial) lastAdsInfo_.FsCpm = *info.Revenue;
  if (*info.AdUnitFormat == ImpressionFormat::RewardedVideo) lastAdsInfo_.RvCpm = *info.Revenue;
}

void ArboAdsSignalsCollector::UpdateAdClickInfo(const std::string& placement) {
  std::lock_guard lock(syncRoot_);
  if (placement == "fs") {
    lastAdsInfo_.IsFsClicked = true;
    // The raised count is written to storage by the close of an ad of this format.
    ++adClickCount_.FsCount;
  } else if (placement == "rv") {
    lastAdsInfo_.IsRvClicked = true;
    ++adClickCount_.RvCount;
  }
}

void ArboAdsSignalsCollector::ResetLastAdInfo(const std::string& placement) {
  std::lock_guard lock(syncRoot_);
  // Clears the click and review state, and for "rv" the skip. The last revenue and the promoted
  // app id stay.
  lastAdsInfo_.Reset(placement);
}

void ArboAdsSignalsCollector::UpdateAdReviewInfo(const std::string& placement,
                                                 const platform::sdk::AdReviewAnalyticsInfo& info) {
  std::lock_guard lock(syncRoot_);
  if (placement == "fs") lastAdsInfo_.FsReviewCreativeId = info.AdReviewCreativeId;
  if (placement == "rv") lastAdsInfo_.RvReviewCreativeId = info.AdReviewCreativeId;
}

void ArboAdsSignalsCollector::UpdateAdIncidentInfo(const platform::sdk::AdIncidentAnalyticsInfo& info) {
  ArboLogger::LogDebug("AdIncident Info: reason='" + info.reportReasons + "', promotedApp='" +
                       info.userDefinedApplication + "', creativeId='" + info.creativeId + "'");
  // Only reports that name a user-defined app carry a usable app id. The id is held until the next
  // close of that format takes it.
  if (info.reportReasons.find("USER_DEFINED_APP") == std::string::npos) return;
  // Compared in lower case, so "Unknown" and "UNKNOWN" are dropped too.
  if (info.userDefinedApplication.empty() || Lower(info.userDefinedApplication) == "unknown") return;
  std::lock_guard lock(syncRoot_);
  // Incidents name the format in words, unlike the "fs" and "rv" used by the other methods.
  if (info.adFormat == "Interstitial") lastAdsInfo_.FsPromotedAppId = info.userDefinedApplication;
  if (info.adFormat == "Rewarded") lastAdsInfo_.RvPromotedAppId = info.userDefinedApplication;
}

void ArboAdsSignalsCollector::UpdateAdCloseInfo(const std::string& placement,
                                                const platform::sdk::AdClosedEventAnalyticsInfo& info) {
  ArboAdData ad = NewRecord(placement, info.ImpressionId, info.AdNetworkName, info.Creative, true);
  // The fraction is cut off, not rounded: 14900 becomes 14.
  ad.Duration = info.AdDuration / 1000;  // whole seconds
  std::lock_guard lock(syncRoot_);
  const bool fs = placement == "fs";
  // Another placement leaves before any state or storage is touched.
  if (!fs && placement != "rv") return;
  // A missing reward value counts as no reward, so the ad is marked as skipped.
  if (!fs) lastAdsInfo_.IsRvSkipped = !info.AdReward.value_or(false);  // an interstitial's close leaves it be
  const bool clicked = fs ? lastAdsInfo_.IsFsClicked : lastAdsInfo_.IsRvClicked;
  const double cpm = fs ? lastAdsInfo_.FsCpm : lastAdsInfo_.RvCpm;
  // A reference, so that taking the id below also clears it in the shared state.
  OptText& promoted = fs ? lastAdsInfo_.FsPromotedAppId : lastAdsInfo_.RvPromotedAppId;
  ad.IsSkipped = fs ? false : lastAdsInfo_.IsRvSkipped;
  ad.IsClicked = clicked;
  // If the load already recorded a cpm, merging keeps that one in the history, while the revenue
  // sums below add this one. A load at 0.02 and an impression at 0.03 leave 0.02 in the record and
  // add 0.03 to the sums.
  ad.Cpm = cpm;
  ad.ReviewCreativeId = fs ? lastAdsInfo_.FsReviewCreativeId : lastAdsInfo_.RvReviewCreativeId;
  // Moves the id out, so a promoted app is attached to one closed ad and not to the next as well.
  ad.PromotedAppId = std::exchange(promoted, std::nullopt);
  (fs ? sessionRevenue_.FsAmount : sessionRevenue_.RvAmount) += cpm;
  (fs ? totalRevenue_.FsAmount : totalRevenue_.RvAmount) += cpm;
  storage_.SaveAdsCount(fs ? FS_CLICK_COUNT_KEY : RV_CLICK_COUNT_KEY,
                        fs ? adClickCount_.FsCount : adClickCount_.RvCount);
  AddToSessionQueue(ad);
  AddToFirstAds(ad);
  storage_.SaveAdsRevenue(TOTAL_ADS_REVENUE_KEY, totalRevenue_);
  // Comes after the saves above, so that one flush covers the history, the click count and the
  // revenue.
  storage_.Flush();  // a shown ad is rare and its history should survive a quit
}

// Under the lock.
void ArboAdsSignalsCollector::AddToSessionQueue(const ArboAdData& ad) {
  auto same = std::find_if(activeSessionAdsQueue_.begin(), activeSessionAdsQueue_.end(),
                           [&](const ArboAdData& a) { return a.Id == ad.Id; });
  if (same != activeSessionAdsQueue_.end()) {
    // Updated in place, so a closed ad keeps the position it got when it loaded.
    same->Update(ad);
  } else {
    // A full queue drops its oldest ad, so it holds the latest ones of the session.
    if (activeSessionAdsQueue_.size() >= kCapacity) activeSessionAdsQueue_.pop_front();
    activeSessionAdsQueue_.push_back(ad);
  }
  // Read as the previous session's at the next launch.
  storage_.SaveAdsSession(PREV_SESSION_ADS_KEY,
                          {activeSessionAdsQueue_.begin(), activeSessionAdsQueue_.end()});
}

// Under the lock: the first distinct ads since install, which still take later updates.
void ArboAdsSignalsCollector::AddToFirstAds(const ArboAdData& ad) {
  auto same = std::find_if(firstSessionAdsList_.begin(), firstSessionAdsList_.end(),
                           [&](const ArboAdData& a) { return a.Id == ad.Id; });
  if (same != firstSessionAdsList_.end()) {
    same->Update(ad);
  } else {
    // Unlike the session queue, a full list turns new ads away and keeps the old. Nothing changed
    // then, so nothing is saved.
    if (firstSessionAdsList_.size() >= kCapacity) return;
    firstSessionAdsList_.push_back(ad);
  }
  storage_.SaveAdsSession(FIRST_SESSION_ADS_KEY, firstSessionAdsList_);
}

void ArboAdsSignalsCollector::AppendSignals(Value& s) const {
  // One lock over the whole method makes the signals a consistent picture, with no event slipping
  // in between two values.
  std::lock_guard lock(syncRoot_);
  auto text = [&s](const char* key, const OptText& value) {
    // Unknown ids are left out instead of being sent as empty texts.
    if (value && !value->empty()) s.Set(key, *value);
  };
  s.Set("fs_load_index", adLoadedIndex_.FsIndex);
  s.Set("rv_load_index", adLoadedIndex_.RvIndex);
  // The show counts come from the analytics facts, not from this class; without facts they are
  // sent as 0.
  s.Set("fs_count_since_install", facts_ ? facts_->ShowInterstitialCount() : 0);
  s.Set("rv_count_since_install", facts_ ? facts_->ShowRewardedVideoCount() : 0);
  s.Set("fs_click_count_since_install", adClickCount_.FsCount);
  s.Set("rv_click_count_since_install", adClickCount_.RvCount);
  s.Set("rev_gen", sessionRevenue_.ToDictionary());
  s.Set("rev_gen_since_install", totalRevenue_.ToDictionary());
  text("zum_impression_id", adImpressionIds_.CurrentAdId);
  text("zum_fs_impression_id", adImpressionIds_.FsId);
  text("zum_rv_impression_id", adImpressionIds_.RvId);
  s.Set("count_req", loadRequestCount_);
  s.Set("has_last_click", lastAdsInfo_.ClickInfoDictionary());
  // The ads go out in queue order, oldest first.
  s.Set("last_x_session_desc",
        ArboSignalsHelper::ToDictionaryList({activeSessionAdsQueue_.begin(), activeSessionAdsQueue_.end()}));
  s.Set("prev_x_session_desc", prevSessionAdsList_);
  s.Set("first_x_session_desc", ArboSignalsHelper::ToDictionaryList(firstSessionAdsList_));
  s.Set("has_skip_prior_rv", lastAdsInfo_.IsRvSkipped ? 1 : 0);
}

std::vector<ArboAdData> ArboAdsSignalsCollector::SessionAds() const {
  std::lock_guard lock(syncRoot_);
  // Returns a copy, made while the lock is held, so the caller can read it freely while new ads
  // come in.
  return {activeSessionAdsQueue_.begin(), activeSessionAdsQueue_.end()};
}

std::vector<ArboAdData> ArboAdsSignalsCollector::FirstAds() const {
  std::lock_guard lock(syncRoot_);
  // Copied under the lock as well; changing the result does not touch the stored list.
  return firstSessionAdsList_;
}

}  // namespace arbo

#pragma once
// What the SDK's analytics events carry about games, frames, attribution and ads. An ad's impression
// id is made at its load request and follows the ad to its close.
#include <optional>
#include <string>

namespace platform::sdk {

enum class ImpressionFormat {
  RewardedVideo = 0,
  Interstitial = 1,
  Banner = 2,
  AppOpen = 3,
  Native = 4,
  Rectangle = 5
};

struct GameFinishedParameters {
  bool status = false;   // the game was won
  int gameDuration = 0;  // milliseconds
};

struct PerformanceMetricsAnalyticsInfo {
  int BadFrames = 0;       // frames over 50 ms since the SDK started
  int TerribleFrames = 0;  // frames over 100 ms
};

struct AttributionAnalyticsInfo {
  std::string Network, Campaign, CostType, CostCurrency;
  std::optional<double> CostAmount;
  std::string UserId;  // the attribution id
};

struct AdAnalyticsInfo {
  std::string ImpressionId;
};

struct AdLoadedEventAnalyticsInfo {
  std::string ImpressionId, AdNetworkName, Creative;
  std::optional<double> InterstitialCpm, RewardedVideoCpm;
};

struct AdClickEventAnalyticsInfo {
  std::string ImpressionId;
};

struct AdClosedEventAnalyticsInfo {
  std::string ImpressionId, AdNetworkName, Creative;
  int AdDuration = 0;  // milliseconds on screen
  std::optional<bool> AdReward;
};

struct ImpressionAnalyticsInfo {
  std::optional<double> Revenue;
  std::optional<ImpressionFormat> AdUnitFormat;
};

struct AdReviewAnalyticsInfo {
  std::string AdReviewCreativeId;
};

struct AdIncidentAnalyticsInfo {
  std::string reportReasons, userDefinedApplication, creativeId, adFormat;
};

}  // namespace platform::sdk

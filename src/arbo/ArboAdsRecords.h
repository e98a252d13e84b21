#pragma once
// The small records of the ad history: revenue, counts, load indexes, impression ids and the state of
// the last ad of each format ("fs" interstitial, "rv" rewarded).
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace arbo {

struct ArboAdsAmount {
  double FsAmount = 0;
  double RvAmount = 0;

  template <class V>
  void Describe(V& v) {
    v("FsAmount", FsAmount);
    v("RvAmount", RvAmount);
  }
  engine::json::Value ToDictionary() const {
    auto o = engine::json::Value::MakeObject();
    o.Set("fs", FsAmount);
    o.Set("rv", RvAmount);
    return o;
  }
};

struct ArboAdsCount {
  int FsCount = 0;
  int RvCount = 0;
};

struct ArboAdsIndex {
  int FsIndex = 1;
  int RvIndex = 1;
};

struct ArboImpressionIds {
  std::optional<std::string> FsId, RvId, CurrentAdId;
};

struct ArboLastAdsInfo {
  std::optional<std::string> FsReviewCreativeId, RvReviewCreativeId, FsPromotedAppId, RvPromotedAppId;
  bool IsRvClicked = false;
  bool IsFsClicked = false;
  bool IsRvSkipped = false;
  double FsCpm = 0;  // the revenue of the format's last impression
  double RvCpm = 0;

  // An ad of that format is shown: its click, skip and review state starts anew.
  void Reset(const std::string& placement) {
    if (placement == "fs") {
      IsFsClicked = false;
      FsReviewCreativeId.reset();
    } else if (placement == "rv") {
      IsRvClicked = false;
      IsRvSkipped = false;
      RvReviewCreativeId.reset();
    }
  }
  engine::json::Value ClickInfoDictionary() const {
    auto o = engine::json::Value::MakeObject();
    o.Set("fs", IsFsClicked ? 1 : 0);
    o.Set("rv", IsRvClicked ? 1 : 0);
    return o;
  }
};

}  // namespace arbo

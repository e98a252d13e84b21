/*
 * Plain value records that turn themselves into JSON objects for the signals. The attribution
 * record has two outlets: Describe hands its members to a visitor, and ToDictionary writes the
 * signal form under other key names.
 */
#pragma once
// The small records of the app signals: frame quality, game counts and attribution.
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace arbo {

struct ArboPerfMetrics {
  int BadFrames = 0;
  int TerribleFrames = 0;
  engine::json::Value ToDictionary() const {
    auto o = engine::json::Value::MakeObject();
    o.Set("bad_frames", BadFrames);
    o.Set("terrible_frames", TerribleFrames);
    return o;
  }
};

struct ArboGameCount {
  int TotalSinceInstall = 0;
  int SessionCount = 0;
};

struct ArboAttributionData {
  std::optional<std::string> Network, Campaign, CostType;
  std::optional<double> CostAmount;
  std::optional<std::string> CostCurrency;

  // Passes each member by reference, set or not, so a visitor can read or fill it.
  template <class V>
  void Describe(V& v) {
    v("Network", Network);
    v("Campaign", Campaign);
    v("CostType", CostType);
    v("CostAmount", CostAmount);
    v("CostCurrency", CostCurrency);
  }
  // Only the members that are set.
  engine::json::Value ToDictionary() const {
    auto o = engine::json::Value::MakeObject();
    auto text = [&](const char* key, const std::optional<std::string>& t) {
      // An empty text counts as unset and leaves no key.
      if (t && !t->empty()) o.Set(key, *t);
    };
    text("network", Network);
    text("campaign", Campaign);
    text("cost_type", CostType);
    // Tests presence, not value: an amount of 0 is still written.
    if (CostAmount) o.Set("cost_amount", *CostAmount);
    text("cost_currency", CostCurrency);
    return o;
  }
};

}  // namespace arbo

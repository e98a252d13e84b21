/*
 * Reports the browser promotion's events and its estimated revenue. TrackRevenue copies the
 * built-in price table, lays any parsed remote prices over the copy, looks up one country and
 * hands that figure to two senders, one for a custom event and one for the attribution event.
 * TrackEvent is a separate path that stamps its events with the count last stored by
 * SetProperties, so SetProperties has to run first for the count to be right.
 */
#include "meta/browserpromo/GoogleChromePromotionAnalytics.h"

#include "core/services/OrvaneLog.h"
#include "core/services/OrvanePellix.h"
#include "engine/json/Json.h"
#include "platform/sdk/Sdk.h"

namespace meta::browserpromo {

namespace {
using core::services::OrvanePellix;
constexpr float kDefaultRevenue = 0.5f;
// Indexed by EventName's integer value, so the order has to match the enum: promo_rewarded is 2
// and picks the third string.
const char* const kNames[] = {"promo_shown", "promo_clicked", "promo_rewarded", "promo_not_rewarded"};
const std::vector<OrvanePellix::AnalyticsProvider> kProviders{
    OrvanePellix::AnalyticsProvider::OrvaneAnalytics};
}  // namespace

const GoogleChromePromotionAnalytics::Prices& GoogleChromePromotionAnalytics::BuiltInPrices() {
  // Filled once, on the first call, and shared by reference afterwards; a caller that wants to
  // change prices needs its own copy.
  static const Prices prices = [] {
    Prices p;
    for (const char* c :
         {"US", "UK", "CA", "AU", "DE", "NL", "SE", "CH", "NO", "DK", "LU", "SG", "IE", "FR", "BE"})
      p[c] = 5.0f;
    for (const char* c : {"AT", "JP", "RO", "ES", "LT", "PL", "PT", "HU", "CZ", "SK", "GR",
                          "EE", "BG", "CY", "FI", "LA", "MT", "IT", "SI", "NZ", "IL"})
      p[c] = 4.0f;
    for (const char* c : {"IN", "MX", "BR", "ID", "VN", "PH", "SA", "TR", "AE", "QA", "HR", "OM", "CL", "KR"})
      p[c] = 1.5f;
    return p;
  }();
  return prices;
}

float GoogleChromePromotionAnalytics::Revenue(const std::string& countryCode, const Prices& prices) {
  auto it = prices.find(countryCode);
  // The match is exact, so "US" gives 5 while "us" falls to the default. An empty code takes the
  // default even if a table holds an empty key.
  return countryCode.empty() || it == prices.end() ? kDefaultRevenue : it->second;
}

void GoogleChromePromotionAnalytics::AddRangeOverride(Prices& into, const Prices& add) {
  for (const auto& [code, usd] : add) into[code] = usd;
}

bool GoogleChromePromotionAnalytics::ParsePrices(const std::string& json, Prices& out) {
  const auto value = engine::json::TryParse(json);
  if (!value || !value->IsObject()) return false;
  // Entries gather in a local map so that a bad one leaves `out` as it was: {"US": 6, "FR": "x"}
  // returns false and the 6 is dropped too.
  Prices read;
  for (const auto& [code, usd] : value->AsObject()) {
    if (!usd.IsNumber()) return false;
    read[code] = static_cast<float>(usd.AsDouble());
  }
  out = std::move(read);
  return true;
}

void GoogleChromePromotionAnalytics::SetProperties(int promoCount) { promoCount_ = promoCount; }

void GoogleChromePromotionAnalytics::TrackEvent(EventName name) {
  OrvanePellix::TrackCustomEventWithContext(kNames[static_cast<int>(name)], {{"promo_count", promoCount_}},
                                            "custom", kProviders);
}

void GoogleChromePromotionAnalytics::TrackRevenue(const std::string& countryCode,
                                                  const std::string& adjustToken,
                                                  const std::string& countriesPricesJson) {
  // The copy keeps the shared table unchanged between calls. With remote prices {"US": 6}, US
  // becomes 6 here while FR stays 5; JSON that fails to parse leaves the built-in prices in force.
  Prices prices = BuiltInPrices();
  Prices remote;
  if (!countriesPricesJson.empty() && ParsePrices(countriesPricesJson, remote))
    AddRangeOverride(prices, remote);
  const float revenue = Revenue(countryCode, prices);
  TrackRevenueOnZum(revenue);
  TrackRevenueOnAdjust(revenue, adjustToken);
}

void GoogleChromePromotionAnalytics::TrackRevenueOnZum(float revenue) {
  OrvanePellix::TrackCustomEventWithContext(
      "other_revenue", {{"network_name", "Google Chrome"}, {"revenue", static_cast<double>(revenue)}},
      "impression", kProviders);
}

void GoogleChromePromotionAnalytics::TrackRevenueOnAdjust(float revenue, const std::string& adjustToken) {
  // A missing token skips only the attribution event; TrackRevenue has already sent the custom one
  // by then.
  if (adjustToken.empty()) {
    core::services::OrvaneLog::LogWarning(core::services::OrvaneLog::Module::ADS, "GoogleChromePromotion",
                                          "ADJUST_EVENT_TOKEN is empty, can't track revenue on Adjust");
    return;
  }
  auto properties = engine::json::Value::MakeObject();
  properties.Set("token", adjustToken);
  properties.Set("revenue", static_cast<double>(revenue));
  properties.Set("currency", "USD");
  platform::sdk::Sdk::Get().Track("attribution_revenue", properties);
}

}  // namespace meta::browserpromo

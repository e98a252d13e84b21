#pragma once
#include <map>
#include <string>

namespace meta::browserpromo {

// Events and revenue of the browser promotion, to the SDK's own analytics.
class GoogleChromePromotionAnalytics {
 public:
  enum class EventName { promo_shown = 0, promo_clicked = 1, promo_rewarded = 2, promo_not_rewarded = 3 };
  using Prices = std::map<std::string, float>;

  static void SetProperties(int promoCount);
  static void TrackEvent(EventName name);
  // "other_revenue" with the country's estimate, and the attribution event when a token is set.
  // `countriesPricesJson` (may be empty) overrides the built-in table.
  static void TrackRevenue(const std::string& countryCode, const std::string& adjustToken,
                           const std::string& countriesPricesJson);
  static void TrackRevenueOnZum(float revenue);
  static void TrackRevenueOnAdjust(float revenue, const std::string& adjustToken);

  // USD for a country code as written ("UK", not "GB"); 0.5 for an empty or unlisted one.
  static float Revenue(const std::string& countryCode, const Prices& prices);
  static const Prices& BuiltInPrices();
  // Every pair of `add` written into `into`, replacing existing keys.
  static void AddRangeOverride(Prices& into, const Prices& add);
  // A JSON object of code to number; false (and `out` untouched) for anything else.
  static bool ParsePrices(const std::string& json, Prices& out);

 private:
  static inline int promoCount_ = 0;
};

}  // namespace meta::browserpromo

/*
 * Turns the game's flat remote item into the nested configuration that the seasonal event uses.
 * ToPackageConfig copies the plain values and hands each JSON text to ParseList, which falls back
 * to an empty list when a text cannot be used.
 */
#include "seasonal/adapters/SeasonalEventsConfig.h"

#include "engine/base/Log.h"
#include "engine/json/Fields.h"

namespace seasonal::adapters {

// Ends in one of three ways: a quiet empty list, the full list, or a warning with an empty list.
// The reason for the warning comes from the parser, from the wrong JSON type or from the first
// element that does not fit.
template <class T>
std::vector<T> ParseList(const std::string& json, const std::string& field) {
  std::vector<T> out;
  if (json.empty()) return out;
  std::string why;
  auto value = engine::json::TryParse(json, &why);
  if (value && value->IsNull()) return out;
  // Valid JSON of another type, such as {"a": 1}, leaves the parser with no complaint, so the
  // reason is written here.
  if (value && !value->IsArray()) why = std::string("expected a list, found ") + value->TypeName();
  if (value && value->IsArray()) {
    engine::json::Issues issues;
    engine::json::FromValue(*value, out, issues, field);
    if (issues.empty()) return out;
    why = issues.messages.front();
  }
  engine::base::Log::Warning("[SeasonalEvents] Bad JSON in OTune field '{}': {}", field, why);
  // Returns a new list rather than out, which may already hold the elements read before the bad
  // one.
  return {};
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here and at the end; a new element type needs its own line.
template std::vector<int> ParseList<int>(const std::string&, const std::string&);
template std::vector<core::RewardDefinition> ParseList<core::RewardDefinition>(const std::string&,
                                                                               const std::string&);

core::SeasonalEventConfiguration ToPackageConfig(const ::core::config::SeasonalEventsConfig& item) {
  const auto& i = item;
  core::SeasonalEventConfiguration c;
  c.enabled = i.enabled;
  c.eventId = i.eventId;
  c.tier = i.tier;
  c.eventStartDate = i.eventStartDate;
  c.eventEndDate = i.eventEndDate;
  c.iconLiveDate = i.iconLiveDate;
  c.useLocalTime = i.useLocalTime;
  c.themeId = i.themeId;
  c.useAlternateIcon = i.useAlternateIcon;
  c.eventRemoveDate = i.eventRemoveDate;
  c.entryButtonEnabled = i.entryButtonEnabled;
  c.comingSoonLeadDays = i.comingSoonLeadDays;
  c.autoPopupDelaySeconds = i.autoPopupDelaySeconds;
  // Relies on a new configuration already holding its streak and bundleOffer parts, as neither is
  // created here.
  auto& s = *c.streak;
  s.streakDays = i.streakDays;
  s.dailyTokenGoal = i.dailyTokenGoal;
  s.dailyTokenGoals = ParseList<int>(i.dailyTokenGoals, "dailyTokenGoals");
  s.tokensPerObjectives = i.tokensPerObjectives;
  s.winBonusTokens = i.winBonusTokens;
  s.maxRecoveries = i.maxRecoveries;
  s.recoveryByRv = i.recoveryByRv;
  s.dailyRewards = ParseList<core::RewardDefinition>(i.dailyRewards, "dailyRewards");
  s.grandPrizeRewards = ParseList<core::RewardDefinition>(i.grandPrizeRewards, "grandPrizeRewards");
  c.bundleOffer->enabled = i.bundleOfferEnabled;
  c.bundleOffer->offers = ParseList<core::OfferDefinition>(i.offers, "offers");
  c.eventTexts = ParseList<core::EventTexts>(i.eventTexts, "eventTexts");
  return c;
}

template std::vector<core::OfferDefinition> ParseList<core::OfferDefinition>(const std::string&,
                                                                             const std::string&);
template std::vector<core::EventTexts> ParseList<core::EventTexts>(const std::string&, const std::string&);

}  // namespace seasonal::adapters

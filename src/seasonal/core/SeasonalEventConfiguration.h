#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seasonal::core {

// One reward line: an amount of one of the game's currencies ("coins", "gems", "skipits"). A line
// with no currency or an amount of 0 or less is skipped when paid.
struct RewardDefinition {
  std::string currencyId;
  int amount = 0;

  bool Payable() const { return amount > 0 && !currencyId.empty(); }
  bool operator==(const RewardDefinition&) const = default;
  template <class V>
  void Describe(V& v) {
    v("currencyId", currencyId);
    v("amount", amount);
  }
};

// A store product that the event sells; `discountProductId` is its identity.
struct OfferDefinition {
  static constexpr const char* TypeBundle = "bundle";
  std::string offerType = TypeBundle;
  std::string baseProductId;      // the same goods at their usual price
  std::string discountProductId;  // what the event sells
  int eventTokens = 0;            // tokens granted when it is bought

  template <class V>
  void Describe(V& v) {
    v("offerType", offerType);
    v("baseProductId", baseProductId);
    v("discountProductId", discountProductId);
    v("eventTokens", eventTokens);
  }
};

// Per-language titles; non-empty ones take the place of the theme's.
struct EventTexts {
  std::string lang = "en";
  std::string introTitle, streakTitle, streakSubtitle;
  std::string offerBundle1, offerBundle2;  // reward copy of the offer in first and in a later position

  template <class V>
  void Describe(V& v) {
    v("lang", lang);
    v("introTitle", introTitle);
    v("streakTitle", streakTitle);
    v("streakSubtitle", streakSubtitle);
    v("offerBundle1", offerBundle1);
    v("offerBundle2", offerBundle2);
  }
};

struct StreakConfiguration {
  int streakDays = 3;  // clamped to the event's length by the service
  int dailyTokenGoal = 10;
  std::vector<int> dailyTokenGoals;  // entry i: the goal of streak day i + 1
  int tokensPerObjectives = 1;       // per finished match, won or lost
  int winBonusTokens = 0;
  int maxRecoveries = 1;
  bool recoveryByRv = true;
  std::vector<RewardDefinition> dailyRewards;
  std::vector<RewardDefinition> grandPrizeRewards;
};

struct BundleOfferConfiguration {
  bool enabled = true;
  std::vector<OfferDefinition> offers;  // in order of preference
  int maxPopupsPerDay = 3;              // per UTC day
  int minMinutesBetweenPopups = 30;
  int purchaseCooldownHours = 48;
  float goalProgressThreshold = 0.5f;

  float GetGoalProgressThreshold() const;  // clamped to 0..1
};

enum class SeasonalEventPhase { None = 0, Upcoming = 1, IconLive = 2, Active = 3, Ended = 4 };
std::string_view PhaseName(SeasonalEventPhase phase);

// Everything about one dated event. Dates are "yyyy-MM-dd" texts; the defaults describe no event.
struct SeasonalEventConfiguration {
  static constexpr float DefaultAutoPopupDelaySeconds = 2.0f;
  static constexpr float MaxAutoPopupDelaySeconds = 10.0f;

  bool enabled = false;
  std::string eventId;
  int tier = 1;  // 1: with the streak of days
  std::string eventStartDate;
  std::string eventEndDate;  // inclusive
  std::string iconLiveDate;  // empty or unreadable: the start date
  bool useLocalTime = false;
  std::string themeId;
  bool useAlternateIcon = true;
  std::string eventRemoveDate;  // empty: one day after the end
  bool entryButtonEnabled = true;
  int comingSoonLeadDays = 3;
  float autoPopupDelaySeconds = DefaultAutoPopupDelaySeconds;
  std::optional<StreakConfiguration> streak = StreakConfiguration{};
  std::optional<BundleOfferConfiguration> bundleOffer = BundleOfferConfiguration{};
  std::vector<EventTexts> eventTexts;

  float GetAutoPopupDelaySeconds() const;  // 0..10; not a number gives 0
  bool HasStreakEvent() const { return tier == 1; }
  // The entry of exactly that language, else the last English one, else none.
  const EventTexts* GetEventTexts(std::string_view lang) const;
};

}  // namespace seasonal::core

#pragma once
#include <string>
#include <vector>

#include "seasonal/core/SeasonalEventConfiguration.h"

namespace seasonal::core {

// The package's stored progress: the event the player takes part in, plus a short history of earlier
// events. Day keys are "yyyy-MM-dd" (streak days on the event clock, offer cadence days in UTC); time
// stamps are ISO 8601 UTC texts ending in "Z". An empty text means never or none.
struct SeasonalEventSaveData {
  std::string eventId;
  bool introShown = false;
  bool eventSessionPlayed = false;
  int daysCompleted = 0;
  std::string lastCompletedDayKey;
  std::string streakStartedDayKey;
  int tokensToday = 0;  // toward the next completion; carried across days
  int daysCelebrated = 0;
  bool daysCelebratedTracked = false;
  bool streakLost = false;
  std::string declinedDayKey;
  std::string notificationSeenDayKey;
  int recoveriesUsed = 0;
  bool grandPrizeClaimed = false;
  std::string joinedEventEndDate;
  std::vector<RewardDefinition> joinedGrandPrize;
  int joinedStreakDays = 0;
  std::string activeOfferProductId;
  bool offerPurchased = false;
  std::string offerPopupDayKey;
  int offerPopupsToday = 0;
  std::string lastOfferPopupUtc;
  std::string goalTriggerDayKey;
  std::string lastIapPurchaseUtc;
  std::vector<std::string> grandPrizePaidEventIds;
  std::vector<std::string> offerPurchasedEventIds;

  template <class V>
  void Describe(V& v) {
    v("eventId", eventId);
    v("introShown", introShown);
    v("eventSessionPlayed", eventSessionPlayed);
    v("daysCompleted", daysCompleted);
    v("lastCompletedDayKey", lastCompletedDayKey);
    v("streakStartedDayKey", streakStartedDayKey);
    v("tokensToday", tokensToday);
    v("daysCelebrated", daysCelebrated);
    v("daysCelebratedTracked", daysCelebratedTracked);
    v("streakLost", streakLost);
    v("declinedDayKey", declinedDayKey);
    v("notificationSeenDayKey", notificationSeenDayKey);
    v("recoveriesUsed", recoveriesUsed);
    v("grandPrizeClaimed", grandPrizeClaimed);
    v("joinedEventEndDate", joinedEventEndDate);
    v("joinedGrandPrize", joinedGrandPrize);
    v("joinedStreakDays", joinedStreakDays);
    v("activeOfferProductId", activeOfferProductId);
    v("offerPurchased", offerPurchased);
    v("offerPopupDayKey", offerPopupDayKey);
    v("offerPopupsToday", offerPopupsToday);
    v("lastOfferPopupUtc", lastOfferPopupUtc);
    v("goalTriggerDayKey", goalTriggerDayKey);
    v("lastIapPurchaseUtc", lastIapPurchaseUtc);
    v("grandPrizePaidEventIds", grandPrizePaidEventIds);
    v("offerPurchasedEventIds", offerPurchasedEventIds);
  }
};

}  // namespace seasonal::core

#pragma once
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "core/services/OrvanePellix.h"

namespace core::services {

// The game's own analytics events: fight start and end for the SDK's level analytics, and the custom
// events of the round, ads, shop, quests, leagues and tabs. Sends and forgets; consent is the SDK's.
class AnalyticsController {
 public:
  // Interstitial placements, sent by name.
  enum class FSType { nextlevel, levelrestart, skipopponent, selectblueprint, eraseDrawing, fightStart };
  BOOST_DESCRIBE_NESTED_ENUM(FSType, nextlevel, levelrestart, skipopponent, selectblueprint, eraseDrawing,
                             fightStart)

  // Rewarded-video placements, sent by name (Placement).
  enum class RVType {
    upgrade_speed,
    upgrade_health,
    upgrade_offline,
    upgrade_garage,
    upgrade_ink,
    reroll,
    triplecoin,
    tryweapon,
    add_weapon,
    erase_drawing,
    extra_time,
    revenge,
    add_cannon,
    more_ink,
    premium_blueprint,
    piggy_free_upgrade,
    piggy_upgrade,
    extraShopCoins,
    skipQuest,
    unknown,
    upg_ink,
    upg_def,
    upg_atk,
    extraCoinsDialog,
    extraCoinsBank
  };
  BOOST_DESCRIBE_NESTED_ENUM(RVType, upgrade_speed, upgrade_health, upgrade_offline, upgrade_garage,
                             upgrade_ink, reroll, triplecoin, tryweapon, add_weapon, erase_drawing,
                             extra_time, revenge, add_cannon, more_ink, premium_blueprint, piggy_free_upgrade,
                             piggy_upgrade, extraShopCoins, skipQuest, unknown, upg_ink, upg_def, upg_atk,
                             extraCoinsDialog, extraCoinsBank)
  // The member's name, as the placement goes out.
  static std::string Placement(RVType type);

  static AnalyticsController& Instance();

  // "0".."99", then "100-200", "200-500", "500-1000", "1000-2000", "2000-5000", "5000+".
  static std::string GetLevelName(int level);

  void GameStart(const std::string& enemyName, int countEraseTap, float inkConsumption,
                 const std::string& blueprintID);
  void GameEnd(bool win, float score, const std::string& enemyName, const std::string& blueprintID,
               int revengeUsed, const std::string& arenaId);
  void GameFinishIncremental(int coinsBeforeUpgrade, int coinsAfterUpgrade);
  void InterstitialOpportunity(FSType fsType, const std::string& roundResult, int level);
  void ShopBuyItem(int shopItemId, const std::string& category, int price);
  void QuestClaim(const std::string& questID, int coins);
  void TabUnlocked(const std::string& tabID, int unlockAtWin);
  void LeagueUnlocked(int unlockAtLevel);
  void LeagueOpened(const std::string& state, int leagueIndex, int pos);  // pos -1 when not shown
  void LeagueFinished(int leagueIndex, int direction, int score, int pos);
  void LeagueRewardClaimed(int leagueIndex, int pos, int coins, const std::string& rewardType);
  void TabFirstOpen(const std::string& tabID);
  void NotificationOpened(const std::string& notificationID);
  // Once per installation; players from before the marks existed report no first opens.
  void SeedTabFirstOpenFlags(int session);
  // "1.5/2/3" whatever the locale.
  static std::string JoinMultipliers(const std::vector<float>& multipliers);
  void WinMultiplierShown(const std::string& payment, bool rvAvailable,
                          const std::vector<float>& multipliers);
  void WinMultiplierUnavailable();
  void WinMultiplierHit(float multiplier, const std::string& zone);
  void WinMultiplierRewarded(float multiplier, const std::string& payment);
  void WinMultiplierRVFailed(float multiplier);
  void WinMultiplierSkipped(bool stopped);

  static const std::vector<OrvanePellix::AnalyticsProvider>& Providers();

 private:
  void Custom(const std::string& name, const OrvanePellix::Properties& properties);
  OrvanePellix::Properties WinMultiplierProps() const;
  bool MarkOnce(const std::string& key);
  static std::string Stamp();
};

}  // namespace core::services

/*
 * Defines the item structs and the list of them that drives the loader. One field list per item is
 * expanded twice, into members with defaults and into Describe, so reading, checking and export to
 * JSON work from the same names. ReadItem starts from a default-constructed item and lets Describe
 * hand each member to a reader that overlays what the JSON holds. The closing list is what the
 * loader expands to fetch, reset, check and name items, so a new struct takes effect there only
 * once it is added; SeasonalEventsConfig alone is left out and handled separately.
 */
#pragma once
// The remotely tunable items. Each struct is one item of the remote configuration, matched by its
// kName and filled by field name, so the names below are the configuration's vocabulary, mixed
// capitalisation included. Defaults are the values a player gets when the item is absent.
#include <string>
#include <string_view>
#include <vector>

// An item's fields, written once as F(type, name, default...): each gives the member
// `type name{default...};` and, in the same order, its v("name", name) in Describe.
#define INKCART_ITEM_FIELD(type, name, ...) type name{__VA_ARGS__};
// Turns the member's identifier into its JSON key, so renaming a member also renames the key that
// a configuration must use. The type and defaults are dropped here, while the member form uses
// them: F(std::vector<int>, levels, 3, 25, 47, 69) gives std::vector<int> levels{3, 25, 47, 69};
// in one and v("levels", levels); in the other. Commas after the name go into the defaults, but a
// type that itself holds a comma, such as a map, would be split. Braces also make the compiler
// refuse a narrowing default, such as 1.5 for an int.
#define INKCART_ITEM_VISIT(type, name, ...) v(#name, name);
// clang-format off
#define INKCART_REMOTE_ITEM(Item)                    \
  struct Item {                                      \
    static constexpr std::string_view kName = #Item; \
    INKCART_FIELDS_##Item(INKCART_ITEM_FIELD)        \
    template <class V>                               \
    void Describe(V& v) {                            \
      INKCART_FIELDS_##Item(INKCART_ITEM_VISIT)      \
    }                                                \
  };
// clang-format on

namespace core::config {

// clang-format off
#define INKCART_FIELDS_GeneralConfig(F) \
  F(bool, BattleTimer, false) \
  F(bool, EnableSoundFXByDefault, true) \
  F(bool, BattleTimerDesign, false) /* nothing reads it: the flag of that name reads the item BattleTimerDesign */ \
  F(bool, ExtendBattleTimerForBoss, false) \
  F(bool, RedrawButton, false) \
  F(bool, DestroyAllPiecesOnWin, false) \
  F(bool, BossFight, true)
// Pastes the item's name onto INKCART_FIELDS_, so the field list has to be defined before this
// line and carry exactly this name. The same name as text becomes kName, the key looked up in the
// configuration. For example, {"GeneralConfig": {"BattleTimer": true, "BossFight": 1}} gives an
// item with BattleTimer true; BossFight keeps its default true and a warning is added, as a number
// does not fit a bool; the other five fields keep their defaults silently, since a missing field
// is no error.
INKCART_REMOTE_ITEM(GeneralConfig)

#define INKCART_FIELDS_BubbleRewardConfig(F) \
  F(bool, isEnabled, false) \
  F(int, FirstTimeAppearance, 2) \
  F(int, AppearanceInterval, 10) \
  F(bool, fixedRaycast, false) \
  F(int, minReward, 100) \
  F(int, rewardPercent, 0) \
  F(bool, resetIntervalOnAppear, false)
INKCART_REMOTE_ITEM(BubbleRewardConfig)

#define INKCART_FIELDS_ChestroomConfig(F) \
  F(bool, isEnabled, false) \
  F(int, KeySpawnInterval, 2) \
  F(int, KeyFirstSpawn, 2) \
  F(int, SmallTier, 20) \
  F(int, MediumTier, 50) \
  F(int, BigTier, 100) \
  F(int, GrandTier, 200)
INKCART_REMOTE_ITEM(ChestroomConfig)

#define INKCART_FIELDS_LeaderboardConfig(F) \
  F(bool, isEnabled, false) \
  F(int, gamesToReachFirstRank, 0) \
  F(int, gamesToReachFirstRankAfter, 0) \
  F(int, enableAfterLevels, 0)
INKCART_REMOTE_ITEM(LeaderboardConfig)

#define INKCART_FIELDS_RemoveAdsConfig(F) \
  F(bool, isEnabled, false) \
  F(std::vector<int>, levels, 3, 25, 47, 69)
INKCART_REMOTE_ITEM(RemoveAdsConfig)

#define INKCART_FIELDS_WeaponBoostConfig(F) \
  F(bool, isEnabled, false) \
  F(int, EnableAfterLevel, 3) \
  F(bool, intrusiveBoost, false)
INKCART_REMOTE_ITEM(WeaponBoostConfig)

#define INKCART_FIELDS_BattleTimerDesign(F) \
  F(bool, isEnabled, false)
INKCART_REMOTE_ITEM(BattleTimerDesign)

#define INKCART_FIELDS_InactivityScreenConfig(F) \
  F(bool, IsEnabled, false) \
  F(float, ShowDelay, 6.0f) /* seconds */
INKCART_REMOTE_ITEM(InactivityScreenConfig)

#define INKCART_FIELDS_NativeSquareConfig(F) \
  F(bool, IsEnabled, false)
INKCART_REMOTE_ITEM(NativeSquareConfig)

#define INKCART_FIELDS_PlaneModeConfig(F) \
  F(bool, PlaneModeEnabled, true) \
  F(int, AllowedGames, 1) \
  F(bool, InGamePopupEnabled, true) \
  F(bool, ShowNoAdsButton, true) \
  F(float, CheckConnectionInterval, 3.0f) /* seconds */ \
  F(float, AutoReconnectInterval, 1.0f) /* seconds */
INKCART_REMOTE_ITEM(PlaneModeConfig)

#define INKCART_FIELDS_VESKConfig(F) \
  F(bool, isEnabled, false) \
  F(int, FirstTimeAppearance, 0) \
  F(int, AppearanceInterval, 0) \
  F(int, ShowInterAfterDraw, 1) \
  F(int, ShowInterAfterXWins, 0) \
  F(bool, EnemiesAggroEdge, false) \
  F(bool, DelayedReward, false) \
  F(bool, AnimatedTransition, true) \
  F(bool, TablessUI, false) \
  F(bool, noadsOnDrawScreen, false) \
  F(int, noadsOnDrawScreenFirstSession, 2)
INKCART_REMOTE_ITEM(VESKConfig)

#define INKCART_FIELDS_LeaguesConfig(F) \
  F(bool, isEnabled, true) \
  F(int, unlockAtLevel, 5) \
  F(int, daysLong, 3) \
  F(int, playersAmount, 20) \
  F(int, scoresPerWin, 1) \
  F(std::vector<int>, targetScores, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30)
INKCART_REMOTE_ITEM(LeaguesConfig)

#define INKCART_FIELDS_UpgradesConfig(F) \
  F(bool, isEnabled, false) \
  F(int, FirstTimeAppearance, 0) \
  F(int, AppearanceInterval, 0) \
  F(float, realUpgrades, 0.0f) \
  F(float, realUpgradesMaxDiff, 2.0f) \
  F(bool, followProgressivePrice, false) \
  F(float, diffMultiplier, 1.0f) \
  F(int, InkStart, 20) \
  F(float, InkStep, 2.0f) \
  F(std::vector<int>, inkPrices, 20, 250, 1000, 2500, 7500, 20000, 40000, 80000, 150000, 300000, 500000, 1000000) \
  F(int, upgradesPriceBase, 100) \
  F(int, upgradesPriceDelta, 100)
INKCART_REMOTE_ITEM(UpgradesConfig)

#define INKCART_FIELDS_CameraConfig(F) \
  F(bool, isEnabled, false) \
  F(bool, noZoomCamera, false)
INKCART_REMOTE_ITEM(CameraConfig)

#define INKCART_FIELDS_MonetizationConfig(F) \
  F(bool, isEnabled, false) \
  F(bool, upgrade10, false) \
  F(bool, fixedReward, false) \
  F(int, basicReward, 50) \
  F(int, deltaReward, 50) \
  F(bool, randomShopEnabled, false) \
  F(std::vector<int>, randomShopFixPrice, 0, 100, 200, 300, 400, 500) \
  F(int, chromopromoVariant, 0) \
  F(int, chromopromoMinLevel, 0)
INKCART_REMOTE_ITEM(MonetizationConfig)

#define INKCART_FIELDS_WorldConfig(F) \
  F(bool, isEnabled, true) \
  F(bool, waterAndSky, false) \
  F(int, arenaSet, 0) \
  F(int, startingPairsSet, 0) \
  F(int, blueprintsSet, 0) \
  F(float, overrideProbability, 0.0f) \
  F(float, extraBlueprintsProbability, 0.0f) \
  F(bool, drawingBackground, true) \
  F(float, wheelsGravity, 1.0f)
INKCART_REMOTE_ITEM(WorldConfig)

#define INKCART_FIELDS_BaseConfig(F) \
  F(bool, isEnabled, false)
INKCART_REMOTE_ITEM(BaseConfig)

#define INKCART_FIELDS_StarterConfig(F) \
  F(bool, isEnabled, false) \
  F(bool, bannerEnabled, false) \
  F(int, bannerFirstSession, 2) \
  F(int, buttonFirstSession, 2) \
  F(int, duration, 3600) /* seconds */ \
  F(std::vector<int>, reward1, 10, 20, 30) \
  F(std::vector<int>, reward2, 10, 20, 30) \
  F(std::vector<int>, reward3, 10, 20, 30) \
  F(std::vector<int>, reward4, 10, 20, 30) \
  F(std::vector<std::string>, promoString, "Best seller!", "+100% more!", "+200% more!") \
  F(int, showAfter3Periods, 3) \
  F(int, offerButtonShowDelay, 0)
INKCART_REMOTE_ITEM(StarterConfig)

#define INKCART_FIELDS_RewardMultiplierConfig(F) \
  F(bool, isEnabled, false) \
  F(std::vector<float>, multipliers, 1.0f, 2.0f, 3.0f) \
  F(float, duration, 1.0f) \
  F(float, skipTimer, 3.0f) \
  F(int, showAfterXWins, 5) \
  F(float, bossRewardMultiplier, 1.0f)
INKCART_REMOTE_ITEM(RewardMultiplierConfig)

#define INKCART_FIELDS_TabsConfig(F) \
  F(int, unlockBankTabAtLevelX, 0) \
  F(int, unlockShopTabAtLevelX, 0) \
  F(int, unlockQuestTabAtLevelX, 10) \
  F(int, unlockUpgradesTabAtLevelX, 0) \
  F(int, unlockLeagueTabAtLevelX, 30)
INKCART_REMOTE_ITEM(TabsConfig)

#define INKCART_FIELDS_BannerConfig(F) \
  F(bool, isEnabled, true) \
  F(int, FirstTimeAppearance, 0) \
  F(int, AppearanceInterval, 0)
INKCART_REMOTE_ITEM(BannerConfig)

#define INKCART_FIELDS_StreakConfig(F) \
  F(bool, isEnabled, false) \
  F(int, maxStreak, 10)
INKCART_REMOTE_ITEM(StreakConfig)

#define INKCART_FIELDS_CartCustomizerConfig(F) \
  F(bool, isEnabled, false) \
  F(int, levelsBetweenChests, 5) \
  F(int, firstChestShowLevel, 5) \
  F(int, firstBundleShowLevel, 10) \
  F(std::vector<int>, promoBundleShowLevels, 20, 30) \
  F(bool, promoBundleShowOnce, true) \
  /* Ids of cart-part catalogue entries. */ \
  F(std::vector<std::string>, bundleGuns, "Railgun", "Sword7", "Propeller", "Shield01", "RocketLauncher", "Machinegun")
INKCART_REMOTE_ITEM(CartCustomizerConfig)

#define INKCART_FIELDS_RevancheConfig(F) \
  F(bool, isEnabled, false) \
  F(bool, revancheSaveStreak, true) \
  F(float, revanchePriceMultiplier, 1.0f) \
  F(int, freeRevanches, 1)
INKCART_REMOTE_ITEM(RevancheConfig)

#define INKCART_FIELDS_HardEnemiesConfig(F) \
  F(bool, isEnabled, false) \
  F(int, startFromXWins, 10) \
  F(std::vector<int>, everyXlevel, 5, 9)
INKCART_REMOTE_ITEM(HardEnemiesConfig)

#define INKCART_FIELDS_FightConfig(F) \
  F(bool, killByOwnWeapon, true) \
  F(float, damagePlayerMult, 1.0f) \
  F(float, damageIncomingPlayerMult, 1.0f) \
  F(float, weaponSizeMult, 1.0f) \
  F(bool, slowmoFinish, false) \
  F(bool, slowmoProximity, false) \
  F(bool, ragdollEnabled, false) \
  F(bool, triggerCannons, false) \
  F(bool, cameraShake, false) \
  F(bool, NewWheelSmoke, false) \
  F(bool, quadWheels, false) \
  F(float, quadWheelsChance, 1.0f)
INKCART_REMOTE_ITEM(FightConfig)

#define INKCART_FIELDS_InkConfig(F) \
  F(bool, spawnInk, false) \
  F(bool, fixedInkSpending, false)
INKCART_REMOTE_ITEM(InkConfig)

#define INKCART_FIELDS_MapConfig(F) \
  F(bool, isEnabled, false) \
  F(int, showStartingFromLevel, 11) \
  F(bool, worldMap, false)
INKCART_REMOTE_ITEM(MapConfig)

#define INKCART_FIELDS_SoundConfig(F) \
  F(bool, newWinLoseRank, false) \
  F(bool, newCollisions, false) \
  F(bool, newPierce, false) \
  F(bool, newStoneDrops, false) \
  F(bool, spatialImpacts, false) \
  F(bool, ambientSound, false)
INKCART_REMOTE_ITEM(SoundConfig)

#define INKCART_FIELDS_DrawConfig(F) \
  F(bool, newSound, false) \
  F(bool, animation, false) \
  F(bool, textTutorial, false)
INKCART_REMOTE_ITEM(DrawConfig)

#define INKCART_FIELDS_MatchConfig(F) \
  F(bool, isEnabled, false) \
  F(float, targetWinRate, 0.7f) \
  F(int, basedOnLastXFights, 10) \
  F(float, randomSpread, 0.025f) \
  F(float, firstLevelsTargetWinrate, 0.0f)
INKCART_REMOTE_ITEM(MatchConfig)

#define INKCART_FIELDS_NotificationsConfig(F) \
  F(bool, isEnabled, false)
INKCART_REMOTE_ITEM(NotificationsConfig)

#define INKCART_FIELDS_PhysicsConfig(F) \
  F(bool, moddedPhysics, false) \
  F(float, gravityY, -9.81f) /* m/s² */ \
  F(int, VelocityIterations, 15) \
  F(int, PositionIterations, 15) \
  F(float, VelocityThreshold, 1.0f) \
  F(float, defaultContactOffset, 0.01f) \
  F(float, LinearSleepTolerance, 0.01f) \
  F(float, MaxTranslationSpeed, 100.0f) \
  F(float, MaxRotationSpeed, 360.0f) \
  F(float, baumgarteScale, 0.2f) \
  F(float, baumgarteTOIS, 0.75f) \
  F(float, fixedTimestep, 0.02f) /* seconds */
INKCART_REMOTE_ITEM(PhysicsConfig)

#define INKCART_FIELDS_LQConfig(F) \
  F(bool, isEnabled, false) \
  /* The page shown in place of an interstitial. A reserved host: nothing is fetched unless a */ \
  /* configuration names a real page. */ \
  F(std::string, url, "https://between-rounds.inkcart.invalid/") \
  F(int, firstShowLevel, 5) \
  F(int, minGamesBetween, 3) \
  F(int, minSecondsBetween, 60) \
  F(float, lqFrequency, 0.4f) /* share of eligible opportunities that show the page */
INKCART_REMOTE_ITEM(LQConfig)

#define INKCART_FIELDS_SetsConfig(F) \
  F(bool, isEnabled, false) \
  F(int, setsLength, 3)
INKCART_REMOTE_ITEM(SetsConfig)

#define INKCART_FIELDS_AlmediaConfig(F) \
  F(bool, isEnabled, false) \
  F(int, buttonShowMinLevel, 0) \
  F(int, windowShowMinLevel, 0) \
  F(int, windowShowEveryXGames, 0)
INKCART_REMOTE_ITEM(AlmediaConfig)

// The seasonal event, flat: every list is carried as JSON text whose objects use the seasonal
// package's field names; seasonal::adapters::ToPackageConfig reads them. The pop-up cadence is not
// carried and keeps the package's defaults. Read straight from the SDK, not held by the loader.
#define INKCART_FIELDS_SeasonalEventsConfig(F) \
  F(bool, enabled, false) \
  F(std::string, eventId) \
  F(int, tier, 1) \
  F(std::string, eventStartDate) \
  F(std::string, eventEndDate) \
  F(std::string, iconLiveDate) \
  F(bool, useLocalTime, false) \
  F(std::string, themeId) \
  F(bool, useAlternateIcon, true) \
  F(std::string, eventRemoveDate) \
  F(bool, entryButtonEnabled, true) \
  F(int, comingSoonLeadDays, 3) \
  F(float, autoPopupDelaySeconds, 2.0f) \
  F(int, streakDays, 3) \
  F(int, dailyTokenGoal, 10) \
  F(std::string, dailyTokenGoals, "[]") \
  F(int, tokensPerObjectives, 1) \
  F(int, winBonusTokens, 0) \
  F(int, maxRecoveries, 1) \
  F(bool, recoveryByRv, true) \
  F(std::string, dailyRewards, "[]") \
  F(std::string, grandPrizeRewards, "[]") \
  F(bool, bundleOfferEnabled, true) \
  F(std::string, offers, "[]") \
  F(std::string, eventTexts, "[]")
INKCART_REMOTE_ITEM(SeasonalEventsConfig)

#define INKCART_FIELDS_GoogleChromePromotionConfig(F) \
  F(bool, enabled, false) \
  F(int, displayFrequency, 0) /* whole days since the last display */ \
  F(int, maximumDisplay, 0) /* displays after which it stops */ \
  F(std::string, downloadLink) /* the browser's store page */ \
  F(std::string, countriesPricesJson) /* {"US": 5.0, ...}: overrides the revenue table */
INKCART_REMOTE_ITEM(GoogleChromePromotionConfig)
// clang-format on

// Every item type, in the order in which the loader fetches them.
// clang-format off
#define INKCART_REMOTE_ITEMS(X) \
  X(GeneralConfig) \
  X(BubbleRewardConfig) \
  X(ChestroomConfig) \
  X(LeaderboardConfig) \
  X(RemoveAdsConfig) \
  X(WeaponBoostConfig) \
  X(BattleTimerDesign) \
  X(InactivityScreenConfig) \
  X(NativeSquareConfig) \
  X(PlaneModeConfig) \
  X(VESKConfig) \
  X(LeaguesConfig) \
  X(UpgradesConfig) \
  X(CameraConfig) \
  X(MonetizationConfig) \
  X(WorldConfig) \
  X(BaseConfig) \
  X(StarterConfig) \
  X(RewardMultiplierConfig) \
  X(TabsConfig) \
  X(BannerConfig) \
  X(StreakConfig) \
  X(CartCustomizerConfig) \
  X(RevancheConfig) \
  X(HardEnemiesConfig) \
  X(FightConfig) \
  X(InkConfig) \
  X(MapConfig) \
  X(SoundConfig) \
  X(DrawConfig) \
  X(MatchConfig) \
  X(NotificationsConfig) \
  X(PhysicsConfig) \
  X(LQConfig) \
  X(SetsConfig) \
  X(AlmediaConfig) \
  X(GoogleChromePromotionConfig)
// clang-format on

}  // namespace core::config

#pragma once
// The remotely tunable items. Each struct is one item of the remote configuration, matched by its
// kName and filled by field name, so the names below are the configuration's vocabulary, mixed
// capitalisation included. Defaults are the values a player gets when the item is absent.
#include <string>
#include <string_view>
#include <vector>

namespace core::config {

struct GeneralConfig {
  static constexpr std::string_view kName = "GeneralConfig";
  bool BattleTimer = false;
  bool EnableSoundFXByDefault = true;
  bool BattleTimerDesign = false;  // nothing reads it: the flag of that name reads the item BattleTimerDesign
  bool ExtendBattleTimerForBoss = false;
  bool RedrawButton = false;
  bool DestroyAllPiecesOnWin = false;
  bool BossFight = true;
  template <class V>
  void Describe(V& v) {
    v("BattleTimer", BattleTimer);
    v("EnableSoundFXByDefault", EnableSoundFXByDefault);
    v("BattleTimerDesign", BattleTimerDesign);
    v("ExtendBattleTimerForBoss", ExtendBattleTimerForBoss);
    v("RedrawButton", RedrawButton);
    v("DestroyAllPiecesOnWin", DestroyAllPiecesOnWin);
    v("BossFight", BossFight);
  }
};

struct BubbleRewardConfig {
  static constexpr std::string_view kName = "BubbleRewardConfig";
  bool isEnabled = false;
  int FirstTimeAppearance = 2;
  int AppearanceInterval = 10;
  bool fixedRaycast = false;
  int minReward = 100;
  int rewardPercent = 0;
  bool resetIntervalOnAppear = false;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("FirstTimeAppearance", FirstTimeAppearance);
    v("AppearanceInterval", AppearanceInterval);
    v("fixedRaycast", fixedRaycast);
    v("minReward", minReward);
    v("rewardPercent", rewardPercent);
    v("resetIntervalOnAppear", resetIntervalOnAppear);
  }
};

struct ChestroomConfig {
  static constexpr std::string_view kName = "ChestroomConfig";
  bool isEnabled = false;
  int KeySpawnInterval = 2;
  int KeyFirstSpawn = 2;
  int SmallTier = 20;
  int MediumTier = 50;
  int BigTier = 100;
  int GrandTier = 200;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("KeySpawnInterval", KeySpawnInterval);
    v("KeyFirstSpawn", KeyFirstSpawn);
    v("SmallTier", SmallTier);
    v("MediumTier", MediumTier);
    v("BigTier", BigTier);
    v("GrandTier", GrandTier);
  }
};

struct LeaderboardConfig {
  static constexpr std::string_view kName = "LeaderboardConfig";
  bool isEnabled = false;
  int gamesToReachFirstRank = 0;
  int gamesToReachFirstRankAfter = 0;
  int enableAfterLevels = 0;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("gamesToReachFirstRank", gamesToReachFirstRank);
    v("gamesToReachFirstRankAfter", gamesToReachFirstRankAfter);
    v("enableAfterLevels", enableAfterLevels);
  }
};

struct RemoveAdsConfig {
  static constexpr std::string_view kName = "RemoveAdsConfig";
  bool isEnabled = false;
  std::vector<int> levels{3, 25, 47, 69};
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("levels", levels);
  }
};

struct WeaponBoostConfig {
  static constexpr std::string_view kName = "WeaponBoostConfig";
  bool isEnabled = false;
  int EnableAfterLevel = 3;
  bool intrusiveBoost = false;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("EnableAfterLevel", EnableAfterLevel);
    v("intrusiveBoost", intrusiveBoost);
  }
};

struct BattleTimerDesign {
  static constexpr std::string_view kName = "BattleTimerDesign";
  bool isEnabled = false;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
  }
};

struct InactivityScreenConfig {
  static constexpr std::string_view kName = "InactivityScreenConfig";
  bool IsEnabled = false;
  float ShowDelay = 6.0f;  // seconds
  template <class V>
  void Describe(V& v) {
    v("IsEnabled", IsEnabled);
    v("ShowDelay", ShowDelay);
  }
};

struct NativeSquareConfig {
  static constexpr std::string_view kName = "NativeSquareConfig";
  bool IsEnabled = false;
  template <class V>
  void Describe(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct PlaneModeConfig {
  static constexpr std::string_view kName = "PlaneModeConfig";
  bool PlaneModeEnabled = true;
  int AllowedGames = 1;
  bool InGamePopupEnabled = true;
  bool ShowNoAdsButton = true;
  float CheckConnectionInterval = 3.0f;  // seconds
  float AutoReconnectInterval = 1.0f;    // seconds
  template <class V>
  void Describe(V& v) {
    v("PlaneModeEnabled", PlaneModeEnabled);
    v("AllowedGames", AllowedGames);
    v("InGamePopupEnabled", InGamePopupEnabled);
    v("ShowNoAdsButton", ShowNoAdsButton);
    v("CheckConnectionInterval", CheckConnectionInterval);
    v("AutoReconnectInterval", AutoReconnectInterval);
  }
};

struct VESKConfig {
  static constexpr std::string_view kName = "VESKConfig";
  bool isEnabled = false;
  int FirstTimeAppearance = 0;
  int AppearanceInterval = 0;
  int ShowInterAfterDraw = 1;
  int ShowInterAfterXWins = 0;
  bool EnemiesAggroEdge = false;
  bool DelayedReward = false;
  bool AnimatedTransition = true;
  bool TablessUI = false;
  bool noadsOnDrawScreen = false;
  int noadsOnDrawScreenFirstSession = 2;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("FirstTimeAppearance", FirstTimeAppearance);
    v("AppearanceInterval", AppearanceInterval);
    v("ShowInterAfterDraw", ShowInterAfterDraw);
    v("ShowInterAfterXWins", ShowInterAfterXWins);
    v("EnemiesAggroEdge", EnemiesAggroEdge);
    v("DelayedReward", DelayedReward);
    v("AnimatedTransition", AnimatedTransition);
    v("TablessUI", TablessUI);
    v("noadsOnDrawScreen", noadsOnDrawScreen);
    v("noadsOnDrawScreenFirstSession", noadsOnDrawScreenFirstSession);
  }
};

struct LeaguesConfig {
  static constexpr std::string_view kName = "LeaguesConfig";
  bool isEnabled = true;
  int unlockAtLevel = 5;
  int daysLong = 3;
  int playersAmount = 20;
  int scoresPerWin = 1;
  std::vector<int> targetScores{30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("unlockAtLevel", unlockAtLevel);
    v("daysLong", daysLong);
    v("playersAmount", playersAmount);
    v("scoresPerWin", scoresPerWin);
    v("targetScores", targetScores);
  }
};

struct UpgradesConfig {
  static constexpr std::string_view kName = "UpgradesConfig";
  bool isEnabled = false;
  int FirstTimeAppearance = 0;
  int AppearanceInterval = 0;
  float realUpgrades = 0.0f;
  float realUpgradesMaxDiff = 2.0f;
  bool followProgressivePrice = false;
  float diffMultiplier = 1.0f;
  int InkStart = 20;
  float InkStep = 2.0f;
  std::vector<int> inkPrices{20, 250, 1000, 2500, 7500, 20000, 40000, 80000, 150000, 300000, 500000, 1000000};
  int upgradesPriceBase = 100;
  int upgradesPriceDelta = 100;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("FirstTimeAppearance", FirstTimeAppearance);
    v("AppearanceInterval", AppearanceInterval);
    v("realUpgrades", realUpgrades);
    v("realUpgradesMaxDiff", realUpgradesMaxDiff);
    v("followProgressivePrice", followProgressivePrice);
    v("diffMultiplier", diffMultiplier);
    v("InkStart", InkStart);
    v("InkStep", InkStep);
    v("inkPrices", inkPrices);
    v("upgradesPriceBase", upgradesPriceBase);
    v("upgradesPriceDelta", upgradesPriceDelta);
  }
};

struct CameraConfig {
  static constexpr std::string_view kName = "CameraConfig";
  bool isEnabled = false;
  bool noZoomCamera = false;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("noZoomCamera", noZoomCamera);
  }
};

struct MonetizationConfig {
  static constexpr std::string_view kName = "MonetizationConfig";
  bool isEnabled = false;
  bool upgrade10 = false;
  bool fixedReward = false;
  int basicReward = 50;
  int deltaReward = 50;
  bool randomShopEnabled = false;
  std::vector<int> randomShopFixPrice{0, 100, 200, 300, 400, 500};
  int chromopromoVariant = 0;
  int chromopromoMinLevel = 0;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("upgrade10", upgrade10);
    v("fixedReward", fixedReward);
    v("basicReward", basicReward);
    v("deltaReward", deltaReward);
    v("randomShopEnabled", randomShopEnabled);
    v("randomShopFixPrice", randomShopFixPrice);
    v("chromopromoVariant", chromopromoVariant);
    v("chromopromoMinLevel", chromopromoMinLevel);
  }
};

struct WorldConfig {
  static constexpr std::string_view kName = "WorldConfig";
  bool isEnabled = true;
  bool waterAndSky = false;
  int arenaSet = 0;
  int startingPairsSet = 0;
  int blueprintsSet = 0;
  float overrideProbability = 0.0f;
  float extraBlueprintsProbability = 0.0f;
  bool drawingBackground = true;
  float wheelsGravity = 1.0f;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("waterAndSky", waterAndSky);
    v("arenaSet", arenaSet);
    v("startingPairsSet", startingPairsSet);
    v("blueprintsSet", blueprintsSet);
    v("overrideProbability", overrideProbability);
    v("extraBlueprintsProbability", extraBlueprintsProbability);
    v("drawingBackground", drawingBackground);
    v("wheelsGravity", wheelsGravity);
  }
};

struct BaseConfig {
  static constexpr std::string_view kName = "BaseConfig";
  bool isEnabled = false;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
  }
};

struct StarterConfig {
  static constexpr std::string_view kName = "StarterConfig";
  bool isEnabled = false;
  bool bannerEnabled = false;
  int bannerFirstSession = 2;
  int buttonFirstSession = 2;
  int duration = 3600;  // seconds
  std::vector<int> reward1{10, 20, 30};
  std::vector<int> reward2{10, 20, 30};
  std::vector<int> reward3{10, 20, 30};
  std::vector<int> reward4{10, 20, 30};
  std::vector<std::string> promoString{"Best seller!", "+100% more!", "+200% more!"};
  int showAfter3Periods = 3;
  int offerButtonShowDelay = 0;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("bannerEnabled", bannerEnabled);
    v("bannerFirstSession", bannerFirstSession);
    v("buttonFirstSession", buttonFirstSession);
    v("duration", duration);
    v("reward1", reward1);
    v("reward2", reward2);
    v("reward3", reward3);
    v("reward4", reward4);
    v("promoString", promoString);
    v("showAfter3Periods", showAfter3Periods);
    v("offerButtonShowDelay", offerButtonShowDelay);
  }
};

struct RewardMultiplierConfig {
  static constexpr std::string_view kName = "RewardMultiplierConfig";
  bool isEnabled = false;
  std::vector<float> multipliers{1.0f, 2.0f, 3.0f};
  float duration = 1.0f;
  float skipTimer = 3.0f;
  int showAfterXWins = 5;
  float bossRewardMultiplier = 1.0f;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("multipliers", multipliers);
    v("duration", duration);
    v("skipTimer", skipTimer);
    v("showAfterXWins", showAfterXWins);
    v("bossRewardMultiplier", bossRewardMultiplier);
  }
};

struct TabsConfig {
  static constexpr std::string_view kName = "TabsConfig";
  int unlockBankTabAtLevelX = 0;
  int unlockShopTabAtLevelX = 0;
  int unlockQuestTabAtLevelX = 10;
  int unlockUpgradesTabAtLevelX = 0;
  int unlockLeagueTabAtLevelX = 30;
  template <class V>
  void Describe(V& v) {
    v("unlockBankTabAtLevelX", unlockBankTabAtLevelX);
    v("unlockShopTabAtLevelX", unlockShopTabAtLevelX);
    v("unlockQuestTabAtLevelX", unlockQuestTabAtLevelX);
    v("unlockUpgradesTabAtLevelX", unlockUpgradesTabAtLevelX);
    v("unlockLeagueTabAtLevelX", unlockLeagueTabAtLevelX);
  }
};

struct BannerConfig {
  static constexpr std::string_view kName = "BannerConfig";
  bool isEnabled = true;
  int FirstTimeAppearance = 0;
  int AppearanceInterval = 0;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("FirstTimeAppearance", FirstTimeAppearance);
    v("AppearanceInterval", AppearanceInterval);
  }
};

struct StreakConfig {
  static constexpr std::string_view kName = "StreakConfig";
  bool isEnabled = false;
  int maxStreak = 10;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("maxStreak", maxStreak);
  }
};

struct CartCustomizerConfig {
  static constexpr std::string_view kName = "CartCustomizerConfig";
  bool isEnabled = false;
  int levelsBetweenChests = 5;
  int firstChestShowLevel = 5;
  int firstBundleShowLevel = 10;
  std::vector<int> promoBundleShowLevels{20, 30};
  bool promoBundleShowOnce = true;
  // Ids of cart-part catalogue entries.
  std::vector<std::string> bundleGuns{"Railgun",  "Sword7",         "Propeller",
                                      "Shield01", "RocketLauncher", "Machinegun"};
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("levelsBetweenChests", levelsBetweenChests);
    v("firstChestShowLevel", firstChestShowLevel);
    v("firstBundleShowLevel", firstBundleShowLevel);
    v("promoBundleShowLevels", promoBundleShowLevels);
    v("promoBundleShowOnce", promoBundleShowOnce);
    v("bundleGuns", bundleGuns);
  }
};

struct RevancheConfig {
  static constexpr std::string_view kName = "RevancheConfig";
  bool isEnabled = false;
  bool revancheSaveStreak = true;
  float revanchePriceMultiplier = 1.0f;
  int freeRevanches = 1;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("revancheSaveStreak", revancheSaveStreak);
    v("revanchePriceMultiplier", revanchePriceMultiplier);
    v("freeRevanches", freeRevanches);
  }
};

struct HardEnemiesConfig {
  static constexpr std::string_view kName = "HardEnemiesConfig";
  bool isEnabled = false;
  int startFromXWins = 10;
  std::vector<int> everyXlevel{5, 9};
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("startFromXWins", startFromXWins);
    v("everyXlevel", everyXlevel);
  }
};

struct FightConfig {
  static constexpr std::string_view kName = "FightConfig";
  bool killByOwnWeapon = true;
  float damagePlayerMult = 1.0f;
  float damageIncomingPlayerMult = 1.0f;
  float weaponSizeMult = 1.0f;
  bool slowmoFinish = false;
  bool slowmoProximity = false;
  bool ragdollEnabled = false;
  bool triggerCannons = false;
  bool cameraShake = false;
  bool NewWheelSmoke = false;
  bool quadWheels = false;
  float quadWheelsChance = 1.0f;
  template <class V>
  void Describe(V& v) {
    v("killByOwnWeapon", killByOwnWeapon);
    v("damagePlayerMult", damagePlayerMult);
    v("damageIncomingPlayerMult", damageIncomingPlayerMult);
    v("weaponSizeMult", weaponSizeMult);
    v("slowmoFinish", slowmoFinish);
    v("slowmoProximity", slowmoProximity);
    v("ragdollEnabled", ragdollEnabled);
    v("triggerCannons", triggerCannons);
    v("cameraShake", cameraShake);
    v("NewWheelSmoke", NewWheelSmoke);
    v("quadWheels", quadWheels);
    v("quadWheelsChance", quadWheelsChance);
  }
};

struct InkConfig {
  static constexpr std::string_view kName = "InkConfig";
  bool spawnInk = false;
  bool fixedInkSpending = false;
  template <class V>
  void Describe(V& v) {
    v("spawnInk", spawnInk);
    v("fixedInkSpending", fixedInkSpending);
  }
};

struct MapConfig {
  static constexpr std::string_view kName = "MapConfig";
  bool isEnabled = false;
  int showStartingFromLevel = 11;
  bool worldMap = false;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("showStartingFromLevel", showStartingFromLevel);
    v("worldMap", worldMap);
  }
};

struct SoundConfig {
  static constexpr std::string_view kName = "SoundConfig";
  bool newWinLoseRank = false;
  bool newCollisions = false;
  bool newPierce = false;
  bool newStoneDrops = false;
  bool spatialImpacts = false;
  bool ambientSound = false;
  template <class V>
  void Describe(V& v) {
    v("newWinLoseRank", newWinLoseRank);
    v("newCollisions", newCollisions);
    v("newPierce", newPierce);
    v("newStoneDrops", newStoneDrops);
    v("spatialImpacts", spatialImpacts);
    v("ambientSound", ambientSound);
  }
};

struct DrawConfig {
  static constexpr std::string_view kName = "DrawConfig";
  bool newSound = false;
  bool animation = false;
  bool textTutorial = false;
  template <class V>
  void Describe(V& v) {
    v("newSound", newSound);
    v("animation", animation);
    v("textTutorial", textTutorial);
  }
};

struct MatchConfig {
  static constexpr std::string_view kName = "MatchConfig";
  bool isEnabled = false;
  float targetWinRate = 0.7f;
  int basedOnLastXFights = 10;
  float randomSpread = 0.025f;
  float firstLevelsTargetWinrate = 0.0f;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("targetWinRate", targetWinRate);
    v("basedOnLastXFights", basedOnLastXFights);
    v("randomSpread", randomSpread);
    v("firstLevelsTargetWinrate", firstLevelsTargetWinrate);
  }
};

struct NotificationsConfig {
  static constexpr std::string_view kName = "NotificationsConfig";
  bool isEnabled = false;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
  }
};

struct PhysicsConfig {
  static constexpr std::string_view kName = "PhysicsConfig";
  bool moddedPhysics = false;
  float gravityY = -9.81f;  // m/s²
  int VelocityIterations = 15;
  int PositionIterations = 15;
  float VelocityThreshold = 1.0f;
  float defaultContactOffset = 0.01f;
  float LinearSleepTolerance = 0.01f;
  float MaxTranslationSpeed = 100.0f;
  float MaxRotationSpeed = 360.0f;
  float baumgarteScale = 0.2f;
  float baumgarteTOIS = 0.75f;
  float fixedTimestep = 0.02f;  // seconds
  template <class V>
  void Describe(V& v) {
    v("moddedPhysics", moddedPhysics);
    v("gravityY", gravityY);
    v("VelocityIterations", VelocityIterations);
    v("PositionIterations", PositionIterations);
    v("VelocityThreshold", VelocityThreshold);
    v("defaultContactOffset", defaultContactOffset);
    v("LinearSleepTolerance", LinearSleepTolerance);
    v("MaxTranslationSpeed", MaxTranslationSpeed);
    v("MaxRotationSpeed", MaxRotationSpeed);
    v("baumgarteScale", baumgarteScale);
    v("baumgarteTOIS", baumgarteTOIS);
    v("fixedTimestep", fixedTimestep);
  }
};

struct LQConfig {
  static constexpr std::string_view kName = "LQConfig";
  bool isEnabled = false;
  // The page shown in place of an interstitial. A reserved host: nothing is fetched unless a
  // configuration names a real page.
  std::string url = "https://between-rounds.inkcart.invalid/";
  int firstShowLevel = 5;
  int minGamesBetween = 3;
  int minSecondsBetween = 60;
  float lqFrequency = 0.4f;  // share of eligible opportunities that show the page
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("url", url);
    v("firstShowLevel", firstShowLevel);
    v("minGamesBetween", minGamesBetween);
    v("minSecondsBetween", minSecondsBetween);
    v("lqFrequency", lqFrequency);
  }
};

struct SetsConfig {
  static constexpr std::string_view kName = "SetsConfig";
  bool isEnabled = false;
  int setsLength = 3;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("setsLength", setsLength);
  }
};

struct AlmediaConfig {
  static constexpr std::string_view kName = "AlmediaConfig";
  bool isEnabled = false;
  int buttonShowMinLevel = 0;
  int windowShowMinLevel = 0;
  int windowShowEveryXGames = 0;
  template <class V>
  void Describe(V& v) {
    v("isEnabled", isEnabled);
    v("buttonShowMinLevel", buttonShowMinLevel);
    v("windowShowMinLevel", windowShowMinLevel);
    v("windowShowEveryXGames", windowShowEveryXGames);
  }
};

// The seasonal event, flat: every list is carried as JSON text whose objects use the seasonal
// package's field names; seasonal::adapters::ToPackageConfig reads them. The pop-up cadence is not
// carried and keeps the package's defaults. Read straight from the SDK, not held by the loader.
struct SeasonalEventsConfig {
  static constexpr std::string_view kName = "SeasonalEventsConfig";
  bool enabled = false;
  std::string eventId;
  int tier = 1;
  std::string eventStartDate, eventEndDate, iconLiveDate;
  bool useLocalTime = false;
  std::string themeId;
  bool useAlternateIcon = true;
  std::string eventRemoveDate;
  bool entryButtonEnabled = true;
  int comingSoonLeadDays = 3;
  float autoPopupDelaySeconds = 2.0f;
  int streakDays = 3;
  int dailyTokenGoal = 10;
  std::string dailyTokenGoals = "[]";
  int tokensPerObjectives = 1;
  int winBonusTokens = 0;
  int maxRecoveries = 1;
  bool recoveryByRv = true;
  std::string dailyRewards = "[]";
  std::string grandPrizeRewards = "[]";
  bool bundleOfferEnabled = true;
  std::string offers = "[]";
  std::string eventTexts = "[]";

  template <class V>
  void Describe(V& v) {
    v("enabled", enabled);
    v("eventId", eventId);
    v("tier", tier);
    v("eventStartDate", eventStartDate);
    v("eventEndDate", eventEndDate);
    v("iconLiveDate", iconLiveDate);
    v("useLocalTime", useLocalTime);
    v("themeId", themeId);
    v("useAlternateIcon", useAlternateIcon);
    v("eventRemoveDate", eventRemoveDate);
    v("entryButtonEnabled", entryButtonEnabled);
    v("comingSoonLeadDays", comingSoonLeadDays);
    v("autoPopupDelaySeconds", autoPopupDelaySeconds);
    v("streakDays", streakDays);
    v("dailyTokenGoal", dailyTokenGoal);
    v("dailyTokenGoals", dailyTokenGoals);
    v("tokensPerObjectives", tokensPerObjectives);
    v("winBonusTokens", winBonusTokens);
    v("maxRecoveries", maxRecoveries);
    v("recoveryByRv", recoveryByRv);
    v("dailyRewards", dailyRewards);
    v("grandPrizeRewards", grandPrizeRewards);
    v("bundleOfferEnabled", bundleOfferEnabled);
    v("offers", offers);
    v("eventTexts", eventTexts);
  }
};

struct GoogleChromePromotionConfig {
  static constexpr std::string_view kName = "GoogleChromePromotionConfig";
  bool enabled = false;
  int displayFrequency = 0;         // whole days since the last display
  int maximumDisplay = 0;           // displays after which it stops
  std::string downloadLink;         // the browser's store page
  std::string countriesPricesJson;  // {"US": 5.0, ...}: overrides the revenue table
  template <class V>
  void Describe(V& v) {
    v("enabled", enabled);
    v("displayFrequency", displayFrequency);
    v("maximumDisplay", maximumDisplay);
    v("downloadLink", downloadLink);
    v("countriesPricesJson", countriesPricesJson);
  }
};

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

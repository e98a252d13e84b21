#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace core::config {

// The scene's older A/B switches: fixed values, and four taken from the player's cohort name at the
// moment the manager is made. The first live manager of a scene is the instance; a later one removes
// its object.
class ABTestManager : public engine::scene::Comp<ABTestManager> {
 public:
  static ABTestManager* instance();

  bool rewardedVideos = false;
  bool visualUpgrades = false;
  bool emojiBubble = true;
  bool coins = false;
  bool oldMoney = false;
  bool dynamicResolutionCamera = false;
  bool incremental = false;
  bool highSpeed = true;             // read by player driving
  bool rotatingCameraOnWin = false;  // read by the fight camera
  bool weaponSelect = false;
  bool delayRVtoFS = false;
  bool fightUntilWin = false;
  bool pokeyWeapons = false;
  bool rv_OnlyCannon = false;
  bool creativeMode = false;
  bool speed1_3 = false;
  bool speed1_5 = false;
  bool speed1_75 = false;
  bool newAI = false;
  bool rv_OnlyTripleCoins = false;
  bool megacoolGif = true;  // read by the win screen
  bool rotatingWeapons = false;
  bool doubleInkpot = true;
  bool rotatingWheels = true;
  bool balls3D = false;
  bool break3D = true;
  bool moment30 = false;
  bool counterAB = false;
  bool curvedArenas = false;
  bool quests = false;       // cohort "quests"
  bool sounds = false;       // cohort "combinedSoundsMulti"
  bool pseudoMulti = false;  // cohort "combinedSoundsMulti"; read by the offline earnings
  bool garage = false;       // cohort "garage"; read by the offline earnings

  void Awake() override;
  // Sets the four cohort switches from a cohort name, exactly and case-sensitively.
  void ApplyCohort(const std::string& cohort);
};

}  // namespace core::config

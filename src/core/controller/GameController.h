#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/controller/RoundHooks.h"
#include "core/controller/States.h"
#include "core/save/SaveGame.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace core::ui {
class Tutorial;
}

namespace core::controller {

// The hub of the game scene: one per scene load, reached through Inst(). Holds the state, the live
// currencies and the save record, carries the round from the drawing to the next scene load and
// announces it through its events. Every round is a fresh scene with a fresh controller; the save record
// stays cached by the save store. Main thread only.
//
// Topics are spread over files: start-up and state (GameController.cpp), currencies and rewards
// (Currencies.cpp), the round (RoundFlow.cpp).
class GameController : public engine::scene::Comp<GameController> {
 public:
  GameController();
  GameController(const GameController&) = delete;  // one per scene: never part of a copied tree

  // The live controller of the loaded scene, or null.
  static GameController* Inst();

  static constexpr int kTargetFrameRate = 60;
  static constexpr float kResultDelay = 0.7f;   // real seconds from a result to its camera and sound
  static constexpr float kReloadDelay = 0.45f;  // real seconds from the closing transition to the load
  static constexpr int kRoomKeyMinX = 8;        // the chest-room key's x, both ends included
  static constexpr int kRoomKeyMaxX = 23;
  static constexpr const char* kMapStartKey = "event_01_startLevel";  // the event map's first level
  static constexpr const char* kMapShownFlag = "map_shown";           // the map was shown since the last win

  // --- state and record (GameController.cpp)
  States State() const { return state_; }
  void SetState(States state) { state_ = state; }
  GameoverTypes goType = GameoverTypes::none;
  // The player's record, shared with the save store; null before start-up.
  const std::shared_ptr<save::SaveGame>& loadedData() const { return loadedData_; }
  save::SaveGame& data() const { return *loadedData_; }
  bool dataLoaded() const { return dataLoaded_; }
  int gamesToBoss = 10;
  bool isBoostMode = false;
  bool isEnd = false;  // the battle timer was already stopped in this fight

  RoundHooks hooks;
  engine::scene::Ref<ui::Tutorial> tutorialManager;
  engine::scene::Ref<engine::scene::Object> emojiBubble;  // shown when a fight ends

  engine::scene::Event<> OnDataLoaded;
  engine::scene::Event<> OnSessionStart;
  engine::scene::Event<> OnWin;
  engine::scene::Event<> OnLose;
  engine::scene::Event<> OnFightStart;
  engine::scene::Event<> OnCoinsChanged;
  engine::scene::Event<> OnSkipitsChanged;
  engine::scene::Event<> OnInitialized;

  // Copies the live coins, gems and lessons into the record and writes it.
  void Save();
  // The settings toggles' handlers; the saved choices are applied at start through the same path.
  void Mute(bool soundOn);
  void MuteVibro(bool vibroOn);
  void ShowGDPR();
  // Between the drawing screen and the base (state basebuild); only with the base's feature on.
  void SwitchBase(bool showBase);

  // --- currencies and rewards (Currencies.cpp)
  int Coins() const { return coins_; }
  void SetCoins(int value);
  void GiveCoins(int amount, bool splash = false);
  bool WithdrawCoins(int amount, bool silent = false);
  int Gems() const { return gems_; }
  void SetGems(int value);
  void GiveGems(int amount);
  bool WithdrawGems(int amount);
  int Skipits() const;
  void SetSkipits(int value);
  void GiveSkipits(int amount);  // saves
  int Hammers() const;
  void GiveHammers(int amount);
  int Stars() const;
  // No balance check; an unknown code does nothing.
  void Spend(int currencyType, int amount);
  int GetCurrencyAmount(int currencyType) const;
  bool skipitWasSpent() const { return skipitWasSpent_; }
  int startCoins() const { return startCoins_; }

  // `win` -1: the record's wins.
  int GetWinRewardAmount(int win = -1) const;
  int SetExtraCoins(float multiplier);
  int Rank() const;     // wins / gamesToBoss + 1
  bool IsBoss() const;  // the coming round is a boss round
  bool IsBossLevel(int level) const;
  bool IsChestLevel(int level) const;
  // Pays with a skip-it when one is held and in-app items are on, else with a rewarded video. Neither
  // callback runs when no video is ready.
  void BuyWithRV(std::function<void()> onSuccess, const std::string& rewardId,
                 std::function<void()> onFail = {});
  void RegisterEnemyDrowned(int count);
  void RegisterEnemyKilledBySpikes(int count);
  void RegisterEnemyKilledByGround(int count);

  // --- the round (RoundFlow.cpp)
  void AllowFight();
  void StartFight();
  void StartWeaponBoost();
  void PlayGame();
  void RepairPlayer();
  // The first result of a fight stands: a later Win or Lose in the same scene does nothing.
  void Win();
  void Lose();
  // A panel offered after a round, before the next one. `offer` shows its panel and returns true, or
  // returns false when it has nothing to show now; a shown panel calls PreNextLevel when it closes.
  using PostRoundStep = std::function<bool()>;
  // Steps are offered in the order they were added; one `afterLoss` is also offered before the round
  // that follows a loss.
  void AddPostRoundStep(std::string name, PostRoundStep offer, bool afterLoss = false);
  // The steps' names in the order they are offered after a win (`afterLoss`: before the round after a loss).
  std::vector<std::string> PostRoundStepNames(bool afterLoss = false) const;
  // Offers the first step that shows a panel, else goes on to the next round.
  void PreNextLevel();
  void PreRestart(bool revanche);
  int RevanchePrice() const;
  void RestartFight() { NextLevel(); }
  // An ad point of the round: the web page, an interstitial or nothing, then onComplete(true), once.
  void ShowInterstitialOrLQ(std::function<void(bool)> onComplete, bool ignoreAdBlocker,
                            const std::string& analyticsType);
  void ShowInterstitialOrCallback(const std::function<void(bool)>& onComplete, bool ignoreAdBlocker,
                                  const std::string& analyticsType);
  bool IsLQEligible();
  bool PreferInterstitialOverLQ();
  // The page closed: the pending callback runs once.
  void OnLQWebViewClosed();
  bool LQPending() const { return static_cast<bool>(currentLQCallback_); }
  void NextLevel();
  void ReloadScene();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void LoadData();
  void ApplySound(bool soundOn);
  void ApplyVibro(bool vibroOn);
  void OnSdkInitFinished();
  void ArbitrateNotifications();
  void StartMapEvent();
  void RegisterWatches();
  void Slowmo();
  void EndBattleTimer(bool win);
  void SendGameEnd(bool win);
  void UpdateWinQuests(const FightFacts& fight);
  void GameStarted();
  void ShowInterstitial(const std::string& placement, std::function<void()> then);
  std::function<void(bool)> currentLQCallback_;  // while the page is open
  bool ResultDecided() const { return state_ == States::win || state_ == States::gameover; }
  void After(float realSeconds, std::function<void()> call);

  States state_ = States::draw;
  std::shared_ptr<save::SaveGame> loadedData_;
  bool dataLoaded_ = false;
  int coins_ = 0;
  int gems_ = 0;
  int startCoins_ = 0;
  bool skipitWasSpent_ = false;
  int savedStreak_ = 0;
  bool stalemateLimit_ = false;  // this fight has no time limit but the stalemate limit's walls
  bool live_ = false;            // published as the instance
  bool fightRequested_ = false;  // the fight button acts once per round
  bool leaving_ = false;         // the next round is on its way
  bool sdkReady_ = false;        // this scene's SDK-ready step has run
  bool arbitrationDue_ = false;  // the scene's notification choice waits for the SDK-ready step
  struct PostRound {
    std::string name;
    PostRoundStep offer;
    bool afterLoss = false;
  };
  std::vector<PostRound> postRound_;
};

}  // namespace core::controller

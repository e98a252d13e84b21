/*
 * Carries a round from the fight button to the reload of the scene. StartFight passes an optional
 * ad point and the gate before PlayGame; Win or Lose then settles the record, sounds, quests and
 * analytics. PreNextLevel or PreRestart offers the post-round panels, and NextLevel saves, runs
 * the second ad point and reloads. Ads, delays and panels make these steps asynchronous, so state_
 * and one-shot flags such as fightRequested_ and leaving_ stop repeated calls from acting twice.
 * Those two flags are not cleared here, as the next round brings a new controller.
 */
#include <cmath>

#include "core/config/RemoteConfigsLoader.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/save/Amounts.h"
#include "core/save/SaveManager.h"
#include "core/services/AnalyticsController.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"

namespace core::controller {

using engine::base::Log;
using QuestType = save::Quest::Types;
using services::AnalyticsController;
using services::OrvanePellix;

namespace {

// Places the round's ad points: 0 or less leaves only the one in NextLevel, 1 only the one in
// StartFight, and 2 or more gives both. A skip-it spent in this scene drops the one in StartFight.
int ShowInterAfterDraw() { return Flags().ShowInterAfterDraw; }

int CosmeticPick(int from, int to) { return engine::base::Random::Cosmetic().Range(from, to + 1); }

}  // namespace

// The delay is in real seconds, so slow motion does not stretch the wait for result sounds and
// cameras.
void GameController::After(float realSeconds, std::function<void()> call) {
  engine::tween::Tweens::Of(scene()).DelayedCall(*this, realSeconds, std::move(call), true);
}

void GameController::ShowInterstitial(const std::string& placement, std::function<void()> then) {
  // The callback runs whatever the ad or page did, so neither ever holds the round.
  ShowInterstitialOrLQ(
      [self = engine::scene::Ref<GameController>(this), then = std::move(then)](bool) {
        // An ad can outlast the scene. This check is what lets StartFight and NextLevel capture a
        // bare `this` in `then`.
        if (self) then();
      },
      false, placement);
}

void GameController::AllowFight() { hooks.shell->AllowFight(); }

void GameController::StartFight() {
  if (fightRequested_ || state_ != States::draw) return;
  // StartFight leaves state_ as it is, so a second press while the ad or the gate is pending would
  // pass the state check; this flag stops it.
  fightRequested_ = true;
  auto play = [self = engine::scene::Ref<GameController>(this)] {
    if (self) self->PlayGame();
  };
  if (ShowInterAfterDraw() <= 0 || skipitWasSpent_) {
    hooks.gate->TryStartGame(play);
  } else {
    AnalyticsController::Instance().InterstitialOpportunity(AnalyticsController::FSType::fightStart, "none",
                                                            data().gamesWin);
    ShowInterstitial("fightStart", [this, play] { hooks.gate->TryStartGame(play); });
  }
  hooks.shell->HideTabs();
}

void GameController::StartWeaponBoost() {
  isBoostMode = true;  // for the rest of this round
  services::Taptic::Success();
  StartFight();
  hooks.draw->ApplyBoostedWeapon();
}

void GameController::PlayGame() {
  // Three cases follow. With the BattleTimer feature on, the timer begins; with it off, a level
  // that is not a battle gets the stalemate limit; with it off in a battle there is no limit, and
  // EndBattleTimer returns at once because stalemateLimit_ stays false.
  stalemateLimit_ = false;
  if (Flags().BattleTimer) {
    isEnd = false;
    hooks.timer->Begin(!hooks.level->IsBattle(), IsBoss());
  } else if (!hooks.level->IsBattle()) {
    isEnd = false;
    stalemateLimit_ = true;
    hooks.timer->BeginStalemateLimit();
  }
  hooks.cameras->EnableSwitch();
  PlaySound("gas1");
  PlaySound(Flags().newWinLoseRank ? "drumRoll" + std::to_string(CosmeticPick(1, 4)) : "fightStart");
  After(0.7f, [] { PlaySound("gas2"); });
  hooks.draw->Activate();
  hooks.level->OnStartFight();
  hooks.level->CreatePlayerRepairTemplate();
  OnFightStart.Raise();
  After(Flags().newCamera ? 0.8f : 0.7f, [this] { hooks.cameras->StartFightCamera(); });
  // The start event waits for the SDK, and GameStarted reads the fight facts and the ink when it
  // runs, not here.
  OrvanePellix::SubscribeOnInitFinishedEvent([self = engine::scene::Ref<GameController>(this)](const auto&) {
    if (auto* gc = self.Get()) gc->GameStarted();
  });
}

void GameController::GameStarted() {
  const FightFacts fight = hooks.level->Fight();
  AnalyticsController::Instance().GameStart(fight.enemyId, 0, hooks.draw->InkMax() - hooks.draw->Ink(),
                                            fight.playerId);
}

void GameController::RepairPlayer() { hooks.level->RepairPlayer(); }

void GameController::Win() {
  if (ResultDecided()) return;
  // Set ahead of the hooks and events below, so a result reported from inside one of them is
  // ignored.
  state_ = States::win;
  EndBattleTimer(true);
  const FightFacts fight = hooks.level->Fight();
  if (Flags().newCamera)
    hooks.cameras->RemoveWalls();
  else
    After(kResultDelay, [this] { hooks.cameras->GameOverWin(); });
  save::SaveGame& record = data();
  record.revancheData.reset();
  record.winStreak += 1;
  record.gamesWin += 1;
  record.gamesPlayed += 1;
  record.AddFightResult(true, fight.enemyId, fight.playerName);
  if (auto* bubble = emojiBubble.Get()) bubble->SetActive(true);
  if (Flags().mapEnabled && save::SaveManager::Ints.Get(kMapStartKey, -1) != -1)
    save::SaveManager::Flags.Set(kMapShownFlag, false);
  After(kResultDelay, [] { PlaySound(Flags().newWinLoseRank ? "newWinSound" : "victory"); });
  After(2.0f, [] { PlaySound("earningsUpgrade"); });
  if (Flags().slowmoFinish) Slowmo();
  // Raised before SendGameEnd, so coins that a listener grants at once are already in the coins_
  // sent to analytics.
  OnWin.Raise();
  SendGameEnd(true);
  if (isBoostMode) OrvanePellix::TrackCustomEventWithContext("WinOnWeaponBoost");
  UpdateWinQuests(fight);
}

void GameController::UpdateWinQuests(const FightFacts& fight) {
  auto& quests = *hooks.quests.operator->();
  quests.UpdateQuest(QuestType::winXTimes, 1);
  quests.UpdateQuest(QuestType::winXTimesInARow, 1);
  if (fight.enemyIsBoss) quests.UpdateQuest(QuestType::defeatXbosses, 1);
  if (!fight.playerTookDamage) quests.UpdateQuest(QuestType::winNoDamageXtimes, 1);
  // A win with damage adds 0 and passes true as the last argument, the same pair that Lose passes
  // for its quests.
  quests.UpdateQuest(QuestType::winNoDamageXtimesInARow, fight.playerTookDamage ? 0.0f : 1.0f,
                     fight.playerTookDamage);
  if (quests.TargetValue(QuestType::winLessXballs) < static_cast<float>(fight.playerPieces))
    quests.UpdateQuest(QuestType::winLessXballs, 1);
}

void GameController::Lose() {
  if (ResultDecided()) return;
  EndBattleTimer(false);
  const FightFacts fight = hooks.level->Fight();
  if (Flags().newCamera)
    hooks.cameras->RemoveWalls();
  else
    After(kResultDelay, [this] { hooks.cameras->GameOverLose(); });
  state_ = States::gameover;
  hooks.shell->HideGameplayLayer();
  save::SaveGame& record = data();
  // Kept for PreRestart, which puts it back when the rematch is taken: a streak of 5 is saved
  // here, drops to 0 in the record and returns to 5 with the rematch.
  savedStreak_ = record.winStreak;
  record.winStreak = 0;
  record.gamesPlayed += 1;
  record.revancheData.reset();
  record.AddFightResult(false, fight.enemyId, fight.playerName);
  Log::Info("playerlose_{}", fight.playerName);
  SendGameEnd(false);
  if (auto* bubble = emojiBubble.Get()) bubble->SetActive(true);
  PlaySound(Flags().newWinLoseRank ? "newLossSound" + std::to_string(CosmeticPick(1, 2)) : "defeat");
  hooks.quests->UpdateQuest(QuestType::winXTimesInARow, 0, true);
  hooks.quests->UpdateQuest(QuestType::winNoDamageXtimes, 0, true);
  if (Flags().slowmoFinish) Slowmo();
  OnLose.Raise();
}

void GameController::SendGameEnd(bool win) {
  const FightFacts fight = hooks.level->Fight();
  auto& analytics = AnalyticsController::Instance();
  analytics.GameEnd(win, 0, fight.enemyId, fight.playerId, data().revengeCount, fight.arenaName);
  analytics.GameFinishIncremental(startCoins_, coins_);
}

void GameController::EndBattleTimer(bool win) {
  if (!Flags().BattleTimer && !stalemateLimit_) return;
  hooks.timer->StopWalls();
  hooks.timer->HideCaptions(win);
  if (!win) StopSound("coinHelicopter");
  // When the timer was already stopped in this fight, the walls and captions are still handled
  // above, but FinishAndHide is not repeated.
  if (isEnd) return;
  isEnd = true;
  hooks.timer->FinishAndHide();
  if (win) StopSound("coinHelicopter");
}

void GameController::Slowmo() {
  hooks.stepper->SetTimeScale(0.25f, 0.5f, 2.0f);
  Log::Info("Slowmo activated");
}

void GameController::AddPostRoundStep(std::string name, PostRoundStep offer, bool afterLoss) {
  postRound_.push_back({std::move(name), std::move(offer), afterLoss});
}

std::vector<std::string> GameController::PostRoundStepNames(bool afterLoss) const {
  std::vector<std::string> names;
  for (const auto& step : postRound_)
    if (!afterLoss || step.afterLoss) names.push_back(step.name);
  return names;
}

void GameController::PreNextLevel() {
  // A closing panel calls back here and the search starts again at the first step, so a step must
  // return false once it has been dealt with, or the next round is not reached. With A and B both
  // due, the first call shows A, the second B, and the third goes on to NextLevel.
  for (auto& step : postRound_)
    if (step.offer && step.offer()) {
      Log::Info("After the round: {}", step.name);
      return;
    }
  NextLevel();
}

int GameController::RevanchePrice() const {
  const auto& flags = Flags();
  // With two free rematches allowed, used counts of 0 and 1 cost nothing and a count of 2 is the
  // first to pay.
  if (save::SaveManager::Ints.Get("free_revanches_used", 0) < flags.RevancheFreeRevanches) return 0;
  // The fraction is cut, not rounded: a reward of 25 with a multiplier of 1.5 gives 37.5 and costs
  // 37.
  return save::AmountOf(std::trunc(static_cast<float>(GetWinRewardAmount(-1)) *
                                   static_cast<float>(flags.RevanchePriceMultiplier)));
}

void GameController::PreRestart(bool revanche) {
  // A price of -1 means no rematch, 0 a free one and above 0 a paid one. A player who cannot pay
  // skips the block: nothing is stored or charged, the streak stays lost and an ordinary round
  // follows.
  const int price = revanche && Flags().RevancheEnabled ? RevanchePrice() : -1;
  if (price == 0 || (price > 0 && coins_ >= price)) {
    // The next round is a new scene, so the opponent and arena can only carry over through the
    // record, and they must be read while this fight still exists.
    const FightFacts fight = hooks.level->Fight();
    save::PairPlayerEnemy pair{.enemyName = fight.enemyName,
                               .enemyId = fight.enemyId,
                               .playerIndex = fight.playerIndex,
                               .flag = fight.enemyFlag,
                               .enemySkinIndices = fight.enemySkinIndices,
                               .enemySkinTypes = fight.enemySkinTypes,
                               .arenaIndex = fight.arenaIndex,
                               .arenaSet = fight.arenaSet};
    Log::Info("Saving enemy data: {}, ID: {}, Flag: {}", pair.enemyName, pair.enemyId, pair.flag);
    data().revancheData = std::move(pair);
    data().winStreak = savedStreak_;
    if (price > 0)
      SetCoins(coins_ - price);
    else
      save::SaveManager::Ints.Set("free_revanches_used",
                                  save::SaveManager::Ints.Get("free_revanches_used", 0) + 1);
    // NextLevel saves as well, but a step that shows its panel returns before reaching it, and the
    // payment and the rematch must be stored together by then.
    Save();
  }
  for (auto& step : postRound_)
    if (step.afterLoss && step.offer && step.offer()) {
      Log::Info("After the loss: {}", step.name);
      return;  // the step's panel goes on with PreNextLevel
    }
  NextLevel();
}

void GameController::NextLevel() {
  if (leaving_) return;
  // Stays set through the ad and the closing transition, so a second call cannot start another ad
  // or another load.
  leaving_ = true;
  Save();
  if (ShowInterAfterDraw() == 1) {  // this configuration's ad point is before the fight
    ReloadScene();
    return;
  }
  // The level reported is the number of wins before this round: from 12 wins, a victory makes the
  // record 13 and reports 12, while a loss leaves 12 and reports 12.
  const int wins = data().gamesWin;
  std::string result = "other";
  int level = wins;
  switch (state_) {
    case States::win: result = "win", level = wins - 1; break;  // the win is counted already
    case States::gameover: result = "loss"; break;
    case States::play: result = "restart"; break;
    default: break;
  }
  AnalyticsController::Instance().InterstitialOpportunity(AnalyticsController::FSType::nextlevel, result,
                                                          level);
  ShowInterstitial("nextlevel", [this] { ReloadScene(); });
}

void GameController::ReloadScene() {
  hooks.shell->CloseTransition();
  // The name is read now and held by the callback, so the delayed load needs nothing from this
  // controller. Loading the same scene again is what gives the next round its fresh state.
  After(kReloadDelay, [name = scene().name()] { engine::scene::Engine::Get().LoadScene(name); });
}

}  // namespace core::controller

/*
 * Keeps the player's balances and works out win rewards, boss and chest levels, and rewards bought
 * with a skip-it or a video. Gifts and payments of coins, gems and skip-its end in that currency's
 * setter, which refuses negatives, clamps, updates the display and stores the value. Coins and
 * gems are members of the controller, while skip-its, hammers, wins and counters live in the
 * loaded save and read as 0 without one.
 */
#include <cmath>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/save/Amounts.h"
#include "core/services/OrvanePellix.h"
#include "engine/base/Log.h"

namespace core::controller {

using engine::base::Log;
using QuestType = save::Quest::Types;
using save::AddAmount;
using save::ClampAmount;
using services::OrvanePellix;

namespace {
// No player can hold or be given a negative amount: such a call is a fault, logged and ignored.
bool Refused(const char* what, int amount) {
  // Zero is let through, so a gift or payment of nothing is valid.
  if (amount >= 0) return false;
  Log::Error("Refused: {} of {}", what, amount);
  return true;
}
}  // namespace

// Every coin change in these methods comes through here, so quests and listeners hear of each one.
// Going from 100 to 130 reports 30 collected; going from 130 to 100 reports 30 spent; an equal
// value reports neither.
void GameController::SetCoins(int value) {
  if (Refused("a coin balance", value)) return;
  value = ClampAmount(value);
  hooks.shell->UpdateCoinsVisual(value);
  // Both within [0, kMaxAmount], so the difference is an int.
  if (value > coins_) hooks.quests->UpdateQuest(QuestType::collectXcoins, static_cast<float>(value - coins_));
  if (value < coins_) hooks.quests->UpdateQuest(QuestType::spendXcoins, static_cast<float>(coins_ - value));
  // Stored only after the differences above are taken from the old balance, and before the event,
  // so its listeners read the new one.
  coins_ = value;
  OnCoinsChanged.Raise();
}

// The splash shows the amount given, not the resulting balance.
void GameController::GiveCoins(int amount, bool splash) {
  if (Refused("a coin gift", amount)) return;
  SetCoins(AddAmount(coins_, amount));
  if (splash) hooks.shell->SplashCoins(amount);
}

// True means that the coins were taken. A payment of 0 succeeds even on an empty balance, while a
// negative one returns false without the popup.
bool GameController::WithdrawCoins(int amount, bool silent) {
  if (Refused("a coin payment", amount)) return false;
  if (coins_ >= amount) {
    SetCoins(coins_ - amount);
    return true;
  }
  Log::Info("Not enough coins");
  // silent holds back only the popup; the result and the log line stay the same.
  if (!silent) hooks.shell->NotEnoughMoneyPopup();
  return false;
}

// Unlike coins, gems report to no quest and raise no change event.
void GameController::SetGems(int value) {
  if (Refused("a gem balance", value)) return;
  value = ClampAmount(value);
  hooks.shell->UpdateGemsVisual(value);
  gems_ = value;
}

void GameController::GiveGems(int amount) {
  if (!Refused("a gem gift", amount)) SetGems(AddAmount(gems_, amount));
}

bool GameController::WithdrawGems(int amount) {
  if (Refused("a gem payment", amount)) return false;
  if (gems_ >= amount) {
    SetGems(gems_ - amount);
    return true;
  }
  Log::Info("Not enough gems");
  hooks.shell->NotEnoughGems();
  return false;
}

int GameController::Skipits() const { return loadedData_ ? loadedData_->Skipits : 0; }

void GameController::SetSkipits(int value) {
  // The save is tested first because the lines below dereference it; without one the call does
  // nothing.
  if (!loadedData_ || Refused("a skip-it balance", value)) return;
  value = ClampAmount(value);
  hooks.shell->UpdateSkipitsVisual(value);
  // Has to compare before the new value is stored. Any drop counts, whether it comes from Spend,
  // BuyWithRV or a lower balance being set.
  if (value < loadedData_->Skipits) skipitWasSpent_ = true;  // drops the ad before the fight
  loadedData_->Skipits = value;
  OnSkipitsChanged.Raise();
}

void GameController::GiveSkipits(int amount) {
  if (Refused("a skip-it gift", amount)) return;
  SetSkipits(AddAmount(Skipits(), amount));
  // Saves at once; the gifts of coins, gems and hammers here do not call Save themselves.
  Save();
}

int GameController::Hammers() const { return loadedData_ ? loadedData_->Hammers : 0; }

// Hammers have no setter, so the gift writes to the save directly, with no display update or
// event.
void GameController::GiveHammers(int amount) {
  if (loadedData_ && !Refused("a hammer gift", amount))
    loadedData_->Hammers = AddAmount(loadedData_->Hammers, amount);
}

int GameController::Stars() const { return loadedData_ ? loadedData_->playerLeagueScore : 0; }

// The caller has checked the balance; a payment past it is refused rather than left owing.
void GameController::Spend(int currencyType, int amount) {
  if (Refused("a payment", amount)) return;
  // The result may be negative, and the setters then refuse it: holding 30 and paying 50 gives
  // -20, which is logged, and the 30 stay.
  const auto after = [amount](int held) { return held - amount; };  // both non-negative: no overflow
  // An unknown currency number matches no case and nothing is taken.
  switch (static_cast<CurrencyTypes>(currencyType)) {
    case CurrencyTypes::coins: SetCoins(after(coins_)); break;
    case CurrencyTypes::skipits: SetSkipits(after(Skipits())); break;
    case CurrencyTypes::hammers:
      // Repeats the check that the setters make for the other currencies, since this writes the
      // field directly.
      if (loadedData_ && !Refused("a hammer balance", after(Hammers())))
        loadedData_->Hammers = after(Hammers());
      break;
    case CurrencyTypes::gems: SetGems(after(gems_)); break;
  }
}

int GameController::GetCurrencyAmount(int currencyType) const {
  switch (static_cast<CurrencyTypes>(currencyType)) {
    case CurrencyTypes::coins: return coins_;
    case CurrencyTypes::skipits: return Skipits();
    case CurrencyTypes::hammers: return Hammers();
    case CurrencyTypes::gems: return gems_;
  }
  return 0;
}

// The reward grows by deltaReward for every ten full wins, unless fixedReward holds it at
// basicReward. With both amounts at 50, 9 wins give 50 and 23 wins give 50 + 2 * 50 = 150.
int GameController::GetWinRewardAmount(int win) const {
  // -1, which is not a possible count, stands for the wins in the save.
  if (win == -1) win = loadedData_ ? loadedData_->gamesWin : 0;
  const auto& flags = Flags();
  // The step of 10 wins is the reward's own; it does not follow gamesToBoss.
  // In 64 bits: remote numbers may be anything an int holds.
  int reward = ClampAmount(int64_t{flags.basicReward} +
                           int64_t{flags.fixedReward ? 0 : win / 10} * int64_t{flags.deltaReward});
  // Applied last, to the whole reward, and cut to whole coins: 150 with a multiplier of 1.5
  // becomes 225.
  if (hooks.shell->RankUp())
    reward = save::AmountOf(std::trunc(reward * static_cast<float>(flags.bossRewardMultiplier)));
  return reward;
}

// Pays the current win reward times the multiplier and returns that amount: a reward of 150 at 3
// gives 450. Any rank-up multiplier is already in it. It goes to SetCoins directly, so there is no
// splash.
int GameController::SetExtraCoins(float multiplier) {
  const int amount = save::AmountOf(std::trunc(GetWinRewardAmount() * multiplier));
  SetCoins(AddAmount(coins_, amount));
  return amount;
}

// Ranks start at 1 and rise after each full set of games won. With gamesToBoss at 5, 0 to 4 wins
// are rank 1 and 5 wins are rank 2. gamesToBoss must not be zero, here or in the two boss tests
// below.
int GameController::Rank() const { return (loadedData_ ? loadedData_->gamesWin : 0) / gamesToBoss + 1; }

// Asks about the game that comes next, hence the + 1: with gamesToBoss at 5, it is true at 4 wins.
// The BossFight flag is not consulted here, only in IsBossLevel.
bool GameController::IsBoss() const {
  return ((loadedData_ ? loadedData_->gamesWin : 0) + 1) % gamesToBoss == 0;
}

bool GameController::IsBossLevel(int level) const { return Flags().BossFight && level % gamesToBoss == 0; }

bool GameController::IsChestLevel(int level) const {
  const auto& flags = Flags();
  const int first = flags.ChestFirstShowLevel;
  const int between = flags.ChestLevelsBetween;
  // After the first chest, levels are counted as multiples from 0, not as steps from the first.
  // With first at 7 and between at 5, chests come at 7, 10 and 15. A between of 0 or less leaves
  // only the first one, and testing it beforehand avoids a division by zero.
  return flags.CartCustomizerEnabled && level >= first &&
         (level == first || (between > 0 && level % between == 0));
}

// Gives a reward for a skip-it if one is held and inappsEnabled is on, otherwise for a completed
// rewarded video. With a skip-it, onSuccess runs before this method returns; with a video, it runs
// from the callback that reports completion.
void GameController::BuyWithRV(std::function<void()> onSuccess, const std::string& rewardId,
                               std::function<void()> onFail) {
  if (Skipits() > 0 && Flags().inappsEnabled) {
    // Taken before the reward is given, so onSuccess already sees the lower balance.
    SetSkipits(Skipits() - 1);
    if (onSuccess) onSuccess();
    OrvanePellix::TrackCustomEventWithContext(rewardId);
    Log::Info("Skipit spent, reward {} received", rewardId);
    return;
  }
  // With no video available, neither callback runs; onFail is kept for a video that was shown but
  // not completed.
  if (!OrvanePellix::IsRewardedVideoAvailable(false)) {
    Log::Info("Rewarded video not available");
    return;
  }
  // The callback owns all that it needs: both functions are moved in and rewardId is copied, as
  // the caller's string may be gone when the video ends. It does not use the controller itself.
  OrvanePellix::ShowRewardedVideo(
      [onSuccess = std::move(onSuccess), onFail = std::move(onFail), rewardId](bool completed) {
        if (completed) {
          if (onSuccess) onSuccess();
          OrvanePellix::TrackCustomEventWithContext(rewardId);
          Log::Info("RV watched, reward {} received", rewardId);
        } else {
          if (onFail) onFail();
          Log::Info("Video not complete, reward {} wasn't obtained", rewardId);
        }
      },
      rewardId);
}

// Like the two counters below, this adds to a running total in the save and drops the count when
// no save is loaded. None of them calls Save.
void GameController::RegisterEnemyDrowned(int count) {
  if (loadedData_) loadedData_->totalEnemiesDrowned += count;
}

void GameController::RegisterEnemyKilledBySpikes(int count) {
  if (loadedData_) loadedData_->totalEnemiesKilledBySpikes += count;
}

void GameController::RegisterEnemyKilledByGround(int count) {
  if (loadedData_) loadedData_->totalEnemiesKilledByGround += count;
}

}  // namespace core::controller

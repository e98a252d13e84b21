#pragma once
#include <functional>
#include <string>

#include "core/controller/States.h"
#include "engine/scene/Event.h"

namespace core::save {
struct SaveGame;
}

namespace core::ui {

// What the interface shell asks of the game: state, currencies, the round flow and its events. The game
// controller provides it; tests give a fake. Every call is on the main thread.
class ShellHost {
 public:
  using State = controller::States;
  using Currency = controller::CurrencyTypes;

  virtual ~ShellHost() = default;

  virtual State GetState() const = 0;
  virtual void SetState(State state) = 0;

  // The record is loaded; Record() may be called only then.
  virtual bool Ready() const { return true; }
  virtual save::SaveGame& Record() = 0;
  virtual void Save() = 0;

  virtual int Coins() const = 0;
  // The coin setter: stores, updates the captions and raises OnCoinsChanged.
  virtual void SetCoins(int coins) = 0;
  virtual int Skipits() const = 0;
  virtual int Stars() const = 0;  // league points
  virtual void SetStars(int stars) = 0;
  virtual int GetCurrencyAmount(Currency currency) const = 0;
  // The league points a win earns now; shown is false while the leagues are locked.
  struct LeagueWin {
    bool shown = false;
    int points = 0;
    bool boosted = false;
  };
  virtual LeagueWin LeaguePointsOfWin() const { return {}; }
  virtual void Spend(Currency currency, int amount) = 0;

  virtual int GamesToBoss() const = 0;
  virtual int WinRewardAmount() const = 0;  // the coins of the current level's win
  // Adds the win reward times `extra` (truncated) to the coins and returns what it added.
  virtual int SetExtraCoins(float extra) = 0;
  virtual int RevanchePrice() const = 0;
  virtual bool BossFightCondition() const = 0;

  // The post-round sequence after a win, the next round after a loss (revenge or give up).
  virtual void PreNextLevel() = 0;
  virtual void PreRestart(bool revenge) = 0;
  // The fight buttons: start the fight, with the rewarded weapon boost or without.
  virtual void StartFight(bool weaponBoost) = 0;
  virtual void RestartRound() = 0;
  // The fight screen's repair control, once paid: the player's cart as it was drawn, where it stands.
  virtual void RepairPlayer() {}
  // The drawing screen's erase control: wipes the stroke (the draw system then calls DisallowFight).
  virtual void EraseDrawing() = 0;
  // The base in place of the drawing, or the drawing back; nothing while the other is not showing.
  virtual void SwitchBase(bool /*showBase*/) {}
  // The settings toggles; each stores the choice in the record.
  virtual void Mute(bool muted) = 0;
  virtual void MuteVibro(bool off) = 0;

  // Pays with one skipit or a rewarded video, then calls onSuccess; onFail when the video is not watched.
  virtual void BuyWithRV(std::function<void()> onSuccess, const std::string& placement,
                         std::function<void()> onFail) = 0;
  virtual bool RewardedVideoAvailable() const = 0;
  // A custom analytics event without properties.
  virtual void TrackCustomEvent(const std::string& name) = 0;
  // Calls at once with the current availability and on every change while the subscription lives.
  [[nodiscard]] virtual engine::scene::Subscription SubscribeVideoLoaded(
      std::function<void(bool)> handler) = 0;

  engine::scene::Event<> OnWin, OnLose, OnFightStart, OnCoinsChanged, OnSkipitsChanged;
};

}  // namespace core::ui

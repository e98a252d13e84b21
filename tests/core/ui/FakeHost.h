/*
 * Plays the game's side of the ShellHost interface for shell tests: currency, league and mute
 * calls act on one public save record, while saves, level changes, fights and erasures only bump
 * counters. A test sets the public fields directly, lets the shell call in, then reads the record
 * and counters back. Coin changes made through the interface go by way of SetCoins, which raises
 * OnCoinsChanged, so a test that writes record.Coins itself notifies nobody.
 */
#pragma once
#include <memory>

#include "core/save/SaveGame.h"
#include "core/ui/ShellHost.h"

namespace testing_ui {

// A game that keeps its currencies in a record and counts what the shell asked of it.
class FakeHost : public core::ui::ShellHost {
 public:
  State GetState() const override { return state; }
  void SetState(State s) override { state = s; }
  core::save::SaveGame& Record() override { return record; }
  void Save() override { ++saves; }
  int Coins() const override { return record.Coins; }
  void SetCoins(int coins) override {
    record.Coins = coins;
    OnCoinsChanged.Raise();
  }
  int Skipits() const override { return record.Skipits; }
  int Stars() const override { return record.playerLeagueScore; }
  void SetStars(int stars) override { record.playerLeagueScore = stars; }
  LeagueWin LeaguePointsOfWin() const override { return league; }
  int GetCurrencyAmount(Currency c) const override {
    return c == Currency::coins ? record.Coins : c == Currency::skipits ? record.Skipits : 0;
  }
  // Takes coins without comparing them to the balance, so the caller settles affordability first;
  // a spend in skipits leaves the record as it is.
  void Spend(Currency c, int amount) override {
    if (c == Currency::coins) SetCoins(record.Coins - amount);
  }
  int GamesToBoss() const override { return gamesToBoss; }
  int WinRewardAmount() const override { return winReward; }
  int SetExtraCoins(float extra) override {
    // The cast drops the fraction: a reward of 50 with extra 0.25 is 12.5 and credits 12, which is
    // also the amount returned.
    const int e = static_cast<int>(winReward * extra);
    SetCoins(record.Coins + e);
    return e;
  }
  int RevanchePrice() const override { return revanchePrice; }
  bool BossFightCondition() const override { return false; }
  void PreNextLevel() override { ++nextLevels; }
  void PreRestart(bool revenge) override { revenge ? ++revenges : ++giveUps; }
  void StartFight(bool boost) override { boost ? ++boostFights : ++fights; }
  void RestartRound() override {}
  void EraseDrawing() override { ++erases; }
  void Mute(bool m) override { record.muted = m; }
  void MuteVibro(bool off) override { record.noVibro = off; }
  void BuyWithRV(std::function<void()> onSuccess, const std::string& placement,
                 std::function<void()> onFail) override {
    // Recorded before the early return, so the list holds requests that never call back as well.
    placements.push_back(placement);
    if (record.Skipits <= 0 && !video) return;  // as the controller: nothing to pay with, no call back
    if (videoWatched)
      onSuccess();
    else
      onFail();
  }
  bool RewardedVideoAvailable() const override { return video; }
  void TrackCustomEvent(const std::string& name) override { events.push_back(name); }
  engine::scene::Subscription SubscribeVideoLoaded(std::function<void(bool)> handler) override {
    // The handler hears the current state at once, and it has to be called before the move below,
    // which empties it.
    handler(video);
    return videoEvent.Subscribe(std::move(handler));
  }
  void SetVideo(bool available) {
    // Stored before the event is raised, so a handler that asks RewardedVideoAvailable gets the
    // new answer.
    video = available;
    videoEvent.Raise(available);
  }

  core::save::SaveGame record;
  State state = State::draw;
  int saves = 0, nextLevels = 0, revenges = 0, giveUps = 0, fights = 0, boostFights = 0, erases = 0;
  int gamesToBoss = 10, winReward = 50, revanchePrice = 0;
  LeagueWin league;
  bool video = false, videoWatched = true;
  std::vector<std::string> placements, events;
  engine::scene::Event<bool> videoEvent;
};

}  // namespace testing_ui

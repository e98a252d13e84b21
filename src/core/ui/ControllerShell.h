#pragma once
#include <functional>

#include "core/controller/RoundHooks.h"
#include "core/ui/ShellHost.h"
#include "engine/scene/Component.h"

namespace core::controller {
class GameController;
}

namespace core::ui {

class UIManager;
class TransitionManager;

// Joins the shell to the game controller both ways: the shell's host over the controller, and the
// controller's shell hooks over the shell. Lives on the shell's object, so neither outlives the other.
class ControllerShell : public engine::scene::Comp<ControllerShell>,
                        public ShellHost,
                        public controller::ShellHooks {
 public:
  ControllerShell() = default;
  ControllerShell(const ControllerShell&) = delete;

  engine::scene::Ref<controller::GameController> gc;
  engine::scene::Ref<UIManager> ui;
  engine::scene::Ref<TransitionManager> transition;
  // The draw system's erase; bound by the scene that builds the drawing.
  std::function<void()> erase;

  // Binds the controller's hooks to this object and forwards the controller's events.
  void Connect(controller::GameController& controller, UIManager& shell);

  // ShellHost
  State GetState() const override;
  void SetState(State state) override;
  bool Ready() const override;
  save::SaveGame& Record() override;
  void Save() override;
  int Coins() const override;
  void SetCoins(int coins) override;
  int Skipits() const override;
  int Stars() const override;
  void SetStars(int stars) override;
  LeagueWin LeaguePointsOfWin() const override;
  int GetCurrencyAmount(Currency currency) const override;
  void Spend(Currency currency, int amount) override;
  int GamesToBoss() const override;
  int WinRewardAmount() const override;
  int SetExtraCoins(float extra) override;
  int RevanchePrice() const override;
  bool BossFightCondition() const override;
  void PreNextLevel() override;
  void PreRestart(bool revenge) override;
  void StartFight(bool weaponBoost) override;
  void RestartRound() override;
  void RepairPlayer() override;
  void EraseDrawing() override;
  void SwitchBase(bool showBase) override;
  void Mute(bool muted) override;
  void MuteVibro(bool off) override;
  void BuyWithRV(std::function<void()> onSuccess, const std::string& placement,
                 std::function<void()> onFail) override;
  bool RewardedVideoAvailable() const override;
  void TrackCustomEvent(const std::string& name) override;
  engine::scene::Subscription SubscribeVideoLoaded(std::function<void(bool)> handler) override;

  // controller::ShellHooks
  void UpdateGemsVisual(int gems) override;
  void NotEnoughMoneyPopup() override;
  void NotEnoughMoneyDialog() override;
  void NotEnoughGems() override;
  void SplashCoins(int amount) override;
  void AllowFight() override;
  void HideTabs() override;
  void HideGameplayLayer() override;
  void CloseTransition() override;
  bool RankUp() const override;
};

}  // namespace core::ui

/*
 * Carries calls both ways between the UI shell and the game controller. The shell's reads and
 * commands go to the controller, while the controller's requests for popups, counters and tabs go
 * to the UIManager. Connect must run first, since it fills both references. Until then commands on
 * a missing side do nothing and reads fall back to a neutral value, except Record, which needs a
 * live controller. Video availability, its subscription and event tracking go straight to the
 * service and need neither.
 */
#include "core/ui/ControllerShell.h"

#include "core/controller/GameController.h"
#include "core/save/Amounts.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/LevelLoader.h"
#include "core/ui/UIManager.h"

namespace core::ui {

using services::OrvanePellix;

// Wires both directions in one call. The controller's events are raised again as this object's
// own, so shell code listens here and not to the controller. The transition and the erase callback
// are not set here, and the calls that use them do nothing until they are.
void ControllerShell::Connect(controller::GameController& controller, UIManager& shell) {
  gc = engine::scene::Ref<controller::GameController>(&controller);
  ui = engine::scene::Ref<UIManager>(&shell);
  shell.host = this;
  shell.tutorial = controller.tutorialManager;
  controller.hooks.shell.Bind(*this);
  Listen(controller.OnWin, [this] { OnWin.Raise(); });
  Listen(controller.OnLose, [this] { OnLose.Raise(); });
  Listen(controller.OnFightStart, [this] { OnFightStart.Raise(); });
  Listen(controller.OnCoinsChanged, [this] { OnCoinsChanged.Raise(); });
  Listen(controller.OnSkipitsChanged, [this] { OnSkipitsChanged.Raise(); });
}

ShellHost::State ControllerShell::GetState() const { return gc ? gc->State() : State::draw; }
void ControllerShell::SetState(State state) {
  if (gc) gc->SetState(state);
}
bool ControllerShell::Ready() const { return gc && gc->dataLoaded(); }
// Returns a reference, so there is no fallback value: call it only once Ready() is true.
save::SaveGame& ControllerShell::Record() { return gc->data(); }
void ControllerShell::Save() {
  if (gc) gc->Save();
}
int ControllerShell::Coins() const { return gc ? gc->Coins() : 0; }
void ControllerShell::SetCoins(int coins) {
  if (gc) gc->SetCoins(coins);
}
int ControllerShell::Skipits() const { return gc ? gc->Skipits() : 0; }
// While the leagues are locked the result is a default LeagueWin; the leading true marks one that
// holds real points.
ShellHost::LeagueWin ControllerShell::LeaguePointsOfWin() const {
  if (!gc || !gc->hooks.leagues->Unlocked()) return {};
  return {true, gc->hooks.leagues->PointsPerWin(), gc->hooks.leagues->Boosted()};
}
int ControllerShell::Stars() const { return gc ? gc->Stars() : 0; }
// Goes into the save record directly, clamped to the range of a saved amount; this call does not
// itself call Save().
void ControllerShell::SetStars(int stars) {
  if (gc) gc->data().playerLeagueScore = save::ClampAmount(stars);
}
// The controller takes currencies as plain ints, so the values of Currency must keep matching its
// numbering, here and in Spend.
int ControllerShell::GetCurrencyAmount(Currency c) const {
  return gc ? gc->GetCurrencyAmount(static_cast<int>(c)) : 0;
}
void ControllerShell::Spend(Currency c, int amount) {
  if (gc) gc->Spend(static_cast<int>(c), amount);
}
// Without a controller this answers 10, not 0 as the other counts do.
int ControllerShell::GamesToBoss() const { return gc ? gc->gamesToBoss : 10; }
int ControllerShell::WinRewardAmount() const { return gc ? gc->GetWinRewardAmount(-1) : 0; }
int ControllerShell::SetExtraCoins(float extra) { return gc ? gc->SetExtraCoins(extra) : 0; }
int ControllerShell::RevanchePrice() const { return gc ? gc->RevanchePrice() : 0; }
bool ControllerShell::BossFightCondition() const { return gc && gc->IsBoss(); }
void ControllerShell::PreNextLevel() {
  if (gc) gc->PreNextLevel();
}
void ControllerShell::PreRestart(bool revenge) {
  if (gc) gc->PreRestart(revenge);
}
void ControllerShell::StartFight(bool weaponBoost) {
  if (!gc) return;
  if (weaponBoost) {
    gc->StartWeaponBoost();
  } else {
    gc->StartFight();
  }
}
void ControllerShell::RestartRound() {
  if (gc) gc->RestartFight();
}
void ControllerShell::RepairPlayer() {
  if (gc) gc->RepairPlayer();
}
void ControllerShell::SwitchBase(bool showBase) {
  if (gc) gc->SwitchBase(showBase);
}
// The fight is disallowed even when no erase callback is bound, so the buttons never wait on the
// drawing.
void ControllerShell::EraseDrawing() {
  if (erase) erase();
  if (ui) ui->DisallowFight();
}
// The flag is turned round on the way: Mute(true) reaches the controller as false. MuteVibro does
// the same.
void ControllerShell::Mute(bool muted) {
  if (gc) gc->Mute(!muted);
}
void ControllerShell::MuteVibro(bool off) {
  if (gc) gc->MuteVibro(!off);
}
void ControllerShell::BuyWithRV(std::function<void()> onSuccess, const std::string& placement,
                                std::function<void()> onFail) {
  if (gc) gc->BuyWithRV(std::move(onSuccess), placement, std::move(onFail));
}
bool ControllerShell::RewardedVideoAvailable() const { return OrvanePellix::IsRewardedVideoAvailable(); }
void ControllerShell::TrackCustomEvent(const std::string& name) {
  OrvanePellix::TrackCustomEventWithContext(name);
}
engine::scene::Subscription ControllerShell::SubscribeVideoLoaded(std::function<void(bool)> handler) {
  return OrvanePellix::SubscribeOnRewardedVideoLoaded(handler);
}

// The controller's own gem count goes along with the given one; without a controller both are
// `gems`.
void ControllerShell::UpdateGemsVisual(int gems) {
  if (ui) TweenNumber(ui->overlay.gemsCaption.Get(), 3, gems, gc ? gc->Gems() : gems, 2);
}
void ControllerShell::NotEnoughMoneyPopup() {
  if (ui) ui->NotEnoughMoneyPopup();
}
void ControllerShell::NotEnoughMoneyDialog() {
  if (ui) ui->NotEnoughMoneyDialog();
}
// Switched off and on again so that a notice already on screen starts over: components that reset
// in OnEnable, as FadeAway does, would not run it for an object that stays active.
void ControllerShell::NotEnoughGems() {
  if (ui && ui->overlay.noGems) {
    ui->overlay.noGems->SetActive(false);
    ui->overlay.noGems->SetActive(true);
  }
}
void ControllerShell::SplashCoins(int amount) {
  if (ui) ui->Splash(0, amount);
}
void ControllerShell::AllowFight() {
  if (ui) ui->AllowFight();
}
void ControllerShell::HideTabs() {
  if (ui) ui->HideTabs();
}
void ControllerShell::HideGameplayLayer() {
  if (ui && ui->layers.gameplay) ui->layers.gameplay->SetActive(false);
}
void ControllerShell::CloseTransition() {
  if (transition) transition->CloseTransition();
}
bool ControllerShell::RankUp() const { return ui && ui->RankUp(); }

}  // namespace core::ui

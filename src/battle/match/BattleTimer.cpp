/*
 * Counts an armed fight towards its limit, shows the countdown near the end and then starts sudden
 * death. The Enable methods choose the two times and call Arm, after which Update drives
 * everything until sudden death has started or the timer is disabled. The labels and banners live
 * in the scene's Sprint1Container, while the walls are a component on the timer's own object.
 */
#include "battle/match/BattleTimer.h"

#include <fmt/core.h>

#include <cmath>

#include "battle/carts/Flags.h"
#include "battle/match/DestroyingWalls.h"
#include "battle/match/Sprint1Container.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Motion.h"

namespace battle::match {

namespace tw = engine::tween;
using core::config::FeatureConfiguration;
using engine::scene::Object;

namespace {

void Hide(const engine::scene::Ref<Object>& o) {
  if (o) o->SetActive(false);
}

}  // namespace

// The minutes are fixed text, so the old design fits values below 60; 5 gives "00:05".
std::string BattleTimer::CountdownText(int remaining, bool newDesign) {
  return newDesign ? std::to_string(remaining) : fmt::format("00:{:02}", remaining);
}

void BattleTimer::Awake() {
  // One read-out for the process, of the active scene's timer (the scene is rebuilt every round); kept
  // to the process's end, past the watch table's own destruction.
  static auto& watch = *new engine::base::Watch::Handle(engine::base::Watch::Number("fight.timeLimit", [] {
    auto& engine = engine::scene::Engine::Get();
    const auto* timer = engine.HasActive() ? engine.Active().FindComponent<BattleTimer>() : nullptr;
    return timer && !timer->isDisabled ? static_cast<double>(timer->totalRoundTime) : 0.0;
  }));
  (void)watch;
}

void BattleTimer::EnableTimer(bool isBoss) {
  if (!isBoss) {
    totalRoundTime = totalRegularRoundTime;
    showingUITime = showingRegularUITime;
  } else if (carts::Flag(&FeatureConfiguration::ExtendBattleTimerForBoss)) {
    // Set before the limit, which is derived from it: with the regular 15 seconds the countdown
    // shows from 30 and the fight is cut off at 35.
    showingUITime = 2 * showingRegularUITime;
    totalRoundTime = showingUITime + 5;
  } else {
    totalRoundTime = totalBossRoundTime;
    showingUITime = showingBossUITime;
  }
  Arm();
}

// The countdown shows from second 55 of 60.
void BattleTimer::EnableStalemateLimit() {
  totalRoundTime = kStalemateSeconds;
  showingUITime = kStalemateSeconds - kStalemateCountdown;
  Arm();
}

// Clears both states that make Update return early, so a timer can be armed again after it was
// disabled or has run out.
void BattleTimer::Arm() {
  isDisabled = false;
  currentTime = 0;
  isDestroyStarted = false;
  auto& holder = Sprint1Container::Of(scene());
  Hide(holder.suddenTextOld);
  Hide(holder.suddenText);
}

void BattleTimer::Update(float dt) {
  if (isDestroyStarted || isDisabled) return;
  currentTime += dt;
  const bool newDesign = carts::Flag(&FeatureConfiguration::BattleTimerDesign);
  // The countdown comes first, so a frame that reaches the limit still updates the text before
  // sudden death shrinks it away.
  if (currentTime >= showingUITime) ShowCountdown(newDesign);
  if (currentTime >= totalRoundTime) StartSuddenDeath(newDesign);
}

void BattleTimer::ShowCountdown(bool newDesign) {
  auto& holder = Sprint1Container::Of(scene());
  Object* ui = (newDesign ? holder.timerUI : holder.timerUIOld).Get();
  engine::ui::Label* text = (newDesign ? timerText : timerTextOld).Get();
  // The object's active state marks that the countdown is already up, so the pop plays when it
  // appears and not on each frame.
  if (ui && !ui->activeSelf()) {
    engine::base::Log::Info("Battle timer activated");
    ui->SetActive(true);
    // An interface object is drawn from its Rect's zoom, which these set, not from its transform.
    engine::ui::SetScale(*ui, 0);
    engine::ui::ScaleTo(*ui, 1, kPopSeconds);
  }
  // Whole elapsed seconds are subtracted from the limit: at 15.4 of 20 seconds the text reads 5,
  // and at 19.9 it reads 1.
  const int second = static_cast<int>(std::floor(currentTime));
  if (text) {
    text->text = CountdownText(static_cast<int>(totalRoundTime) - second, newDesign);
    // This runs every frame of the countdown; comparing with the second shown last gives one flash
    // per change of number.
    if (second != backUpTimer) Flash(*text);
  }
  backUpTimer = second;
}

void BattleTimer::Flash(engine::ui::Label& text) {
  // The tweens run on after this call, so they hold a Ref and test it at each use instead of
  // keeping the plain reference.
  engine::scene::Ref<engine::ui::Label> label(&text);
  auto get = [label] { return label ? label->color : engine::ui::Color{}; };
  auto set = [label](engine::ui::Color c) {
    if (label) label->color = c;
  };
  auto& tweens = tw::Tweens::Of(scene());
  auto seq = tweens.MakeSequence();
  seq.Append(tweens.Color(get, set, redColor, kPopSeconds));
  // Turning red takes 0.15 seconds and fading back 0.45, so a flash of 0.6 is over before the next
  // second's begins.
  seq.Append(tweens.Color(get, set, normalColor, kFlashBackSeconds));
  seq.SetTarget(text);
}

void BattleTimer::StartSuddenDeath(bool newDesign) {
  engine::base::Log::Info("Destroy area started!");
  // Set before the event is raised: listeners already see sudden death as started, and later
  // updates return at the top, so this runs once per arming.
  isDestroyStarted = true;
  onDestroyStarted.Raise();
  auto& holder = Sprint1Container::Of(scene());
  if (Object* ui = (newDesign ? holder.timerUI : holder.timerUIOld).Get())
    engine::ui::ScaleTo(*ui, 0, kPopSeconds);
  if (Object* banner = (newDesign ? holder.suddenText : holder.suddenTextOld).Get()) {
    banner->SetActive(true);
    engine::ui::SetScale(*banner, 0);
    auto seq = tw::Tweens::Of(scene()).MakeSequence();
    // The banner grows past its size to 1.15 and settles back to 1.
    seq.Append(engine::ui::ScaleTo(*banner, 1.15f, kPopSeconds));
    seq.Append(engine::ui::ScaleTo(*banner, 1.0f, 0.1f));
    seq.SetTarget(*banner);
  }
  auto* walls = object().Get<DestroyingWalls>();
  if (walls) walls->EnableWalls();
  carts::PlaySound("coinHelicopter");
  // Called after EnableWalls, when the walls have been put at their start places. An unbound
  // function is skipped, as calling an empty std::function throws.
  if (walls && addWallsToCamera) addWallsToCamera(*walls);
}

// Hides the objects of both designs, so it doesn't depend on which one the flag selects now.
// isDisabled keeps Update from showing the countdown again.
void BattleTimer::HideAll() {
  isDisabled = true;
  auto& holder = Sprint1Container::Of(scene());
  for (auto* o : {&holder.timerUI, &holder.timerUIOld, &holder.suddenText, &holder.suddenTextOld}) Hide(*o);
}

// Unlike InstantDisableTimer, this also switches off the walls' animators.
void BattleTimer::DisableTimer() {
  HideAll();
  if (auto* walls = object().Get<DestroyingWalls>()) walls->DisableWalls();
}

void BattleTimer::InstantDisableTimer() {
  HideAll();
  StopWalls();
}

// Stops the walls alone; the timer's state and its texts stay as they are.
void BattleTimer::StopWalls() {
  if (auto* walls = object().Get<DestroyingWalls>()) walls->InstantDisableWalls();
}

}  // namespace battle::match

/*
 * Joins the fight to the round's controller through hooks and callbacks. Connect binds this
 * component as the controller's draw, camera and stepper hooks, then fills the callback slots of
 * the fight context, the level and a boost controller that it creates. Calls from the controller
 * arrive in the small methods at the end, which pass them to whichever battle part is set. Calls
 * from the fight run through lambdas that test their Ref to the controller first. A death that
 * decides the round is recorded by TakeEnding before Win or Lose is called.
 */
#include "scenes/BattleLink.h"

#include "battle/cameras/CamController.h"
#include "battle/cameras/MultipleTargetCamera.h"
#include "battle/cameras/PerspectiveSwitcher.h"
#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
#include "battle/drawing/Draw.h"
#include "battle/match/LevelManager.h"
#include "battle/physics/Physics2DSimulationManager.h"
#include "battle/weapons/Sprint2Controller.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/ui/UIManager.h"
#include "engine/base/Watch.h"
#include "meta/upgrades/UpgradeService.h"

namespace scenes {

using core::controller::GameController;
using core::controller::States;
using engine::scene::Ref;

// Assign the parts before this runs: BindMatch returns at once without a level, and its lambdas
// copy the draw, camera and orbit refs, so a part set later would not reach them.
void BattleLink::Connect(GameController& controller) {
  // The ink that a full drawing holds, for test tools.
  inkWatch_ = engine::base::Watch::Number("draw.inkMax", [self = Ref<BattleLink>(this)] {
    auto* d = self ? self->draw.Get() : nullptr;
    return d ? static_cast<double>(d->inkMax) : 0.0;
  });
  if (level) controller.hooks.level.Bind(*level);
  controller.hooks.draw.Bind(*this);
  controller.hooks.cameras.Bind(*this);
  controller.hooks.stepper.Bind(*this);
  BindFightContext(controller);
  BindMatch(controller);
  BindBoost(controller);
}

void BattleLink::BindBoost(GameController& controller) {
  auto& boost = scene().Create("Sprint2Controller").Add<battle::weapons::Sprint2Controller>();
  Ref<GameController> gc(controller);
  boost.startWeaponBoost = [gc] {
    if (gc) gc->StartWeaponBoost();
  };
}

// How far the enemy's attack and armour run ahead of the player's: the upgrades the player could have
// bought by now (the win count, or with FollowProgressivePrice what the win rewards pay for), less the
// levels bought.
glm::vec2 EnemyUpgradeGaps(const GameController& gc, float realUpgrades) {
  const core::save::SaveGame& record = gc.data();
  float expected = static_cast<float>(record.gamesWin);
  auto* upgrades = meta::upgrades::UpgradeService::inst.Get();
  if (core::controller::Flags().FollowProgressivePrice && upgrades && upgrades->manager)
    expected = upgrades->manager->GetExpectedUpgrades(record.gamesWin,
                                                      [&gc](int win) { return gc.GetWinRewardAmount(win); });
  // With realUpgrades 1 and 10 expected upgrades, base is 5; an attack level of 3 means 2 bought,
  // so the attack gap is 5 - 2 = 3. A player who bought more than base gets a negative gap.
  const float base = realUpgrades * 0.5f * expected;
  // Levels count from 1, so a track absent from the save reads as 1, nothing bought, and its gap
  // is the whole of base.
  auto level = [&record](size_t track) {
    return track < record.upgrades.size() ? static_cast<float>(record.upgrades[track]) : 1.0f;
  };
  using Track = meta::upgrades::UpgradeManager::Track;
  return {base - (level(Track::attack) - 1), base - (level(Track::armour) - 1)};
}

namespace {

// How the deciding death happened, kept by the controller for the end zoom; only the death that decides
// the round writes it.
void TakeEnding(GameController& gc, const battle::carts::FightContext& fight) {
  // Tested before Win or Lose runs, so a second death after the round is settled leaves the first
  // goType in place.
  const bool decided = gc.State() == States::win || gc.State() == States::gameover;
  // The number is carried across unchanged, so both enums must keep matching values; fight.state
  // below relies on the same for the states.
  if (!decided) gc.goType = static_cast<core::controller::GameoverTypes>(fight.goType);
}

}  // namespace

void BattleLink::BindFightContext(GameController& controller) {
  auto& fight = battle::carts::FightContext::Of(scene());
  Ref<GameController> gc(controller);
  fight.state = [gc] {
    return gc ? static_cast<battle::carts::GameState>(gc->State()) : battle::carts::GameState::draw;
  };
  fight.lose = [gc, &fight] {
    if (!gc) return;
    TakeEnding(*gc, fight);
    gc->Lose();
  };
  fight.allowFight = [gc] {
    if (gc) gc->AllowFight();
  };
  fight.quest = [gc](core::save::Quest::Types type, float amount, bool reset) {
    if (gc) gc->hooks.quests->UpdateQuest(type, amount, reset);
  };
  fight.questTarget = [gc](core::save::Quest::Types type) {
    return gc ? gc->hooks.quests->TargetValue(type) : 0.0f;
  };
  // Ground, walls and water are counted; a death of another type passes without a count.
  fight.enemyKilled = [gc](battle::carts::GameoverType how) {
    if (!gc) return;
    if (how == battle::carts::GameoverType::ground) gc->RegisterEnemyKilledByGround(1);
    if (how == battle::carts::GameoverType::walls) gc->RegisterEnemyKilledBySpikes(1);
    if (how == battle::carts::GameoverType::water) gc->RegisterEnemyDrowned(1);
  };
  fight.upgradeGaps = [gc](float realUpgrades) {
    return gc ? EnemyUpgradeGaps(*gc, realUpgrades) : glm::vec2(0);
  };
  fight.payCoin = [gc] {
    if (gc) gc->GiveCoins(1);
  };
  // The fight's own events follow the controller's, for the weapons and active parts.
  controller.Listen(controller.OnFightStart, [&fight] { fight.fightStarted.Raise(); });
  // A win and a loss raise the same fightEnded. These lambdas hold the context by reference inside
  // the controller's events, so it must live as long as those subscriptions.
  controller.Listen(controller.OnWin, [&fight] { fight.fightEnded.Raise(); });
  controller.Listen(controller.OnLose, [&fight] { fight.fightEnded.Raise(); });
  // The UI is looked up at the moment of the call, so nothing here depends on it existing when the
  // hooks are bound.
  fight.disallowFight = [] {
    if (auto* ui = core::ui::UIManager::inst.Get()) ui->DisallowFight();
  };
}

void BattleLink::BindMatch(GameController& controller) {
  if (!level) return;
  auto& hooks = level->hooks;
  Ref<GameController> gc(controller);
  hooks.isPlaying = [gc] { return gc && gc->State() == States::play; };
  hooks.setPlaying = [gc] {
    if (gc) gc->SetState(States::play);
  };
  hooks.win = [gc, &fight = battle::carts::FightContext::Of(scene())] {
    if (!gc) return;
    TakeEnding(*gc, fight);
    gc->Win();
  };
  hooks.isBoostMode = [gc] { return gc && gc->isBoostMode; };
  // Keeps the drawing on the current player cart, which is also the one ApplyBoostedWeapon reaches
  // through draw->cart.
  hooks.playerChanged = [drawing = draw](battle::carts::Cart& cart) {
    if (drawing) drawing->cart = cart;
  };
  // A target goes to one camera: the orbit camera when it is set, otherwise the multiple-target
  // one.
  hooks.camera.add = [cam = camera, orbit = orbit](engine::scene::Object& target) {
    if (orbit) orbit->AddTarget(target);
    if (cam && !orbit) cam->AddTarget(&target);
  };
  hooks.camera.remove = [cam = camera, orbit = orbit](engine::scene::Object& target) {
    if (orbit) orbit->RemoveTarget(target);
    if (cam && !orbit) cam->RemoveTarget(&target);
  };
}

void BattleLink::Activate() {
  if (draw) draw->Activate();
}

void BattleLink::ApplyBoostedWeapon() {
  if (auto* cart = draw ? draw->cart.Get() : nullptr) cart->ApplyBoostedWeapon();
}

float BattleLink::Ink() const { return draw ? draw->Ink() : 0; }

float BattleLink::InkMax() const { return draw ? static_cast<float>(draw->inkMax) : 0; }

void BattleLink::StartFightCamera() {
  if (!level) return;
  // The seats move with the carts; a cart's root object stays where the cart was built.
  auto seatOf = [](battle::carts::Cart* cart) -> engine::scene::Object* {
    if (!cart) return nullptr;
    return cart->seat ? &cart->seat->object() : &cart->object();
  };
  // The orbit camera needs the player's seat to start, while a missing enemy is passed on as null.
  // The return below leaves the other camera without an Init.
  if (auto* o = orbit.Get()) {
    if (auto* seat = seatOf(level->player.Get())) o->Init(*seat, seatOf(level->enemy()));
    if (auto* gc = GameController::Inst()) {
      Listen(gc->OnWin, [o = orbit] {
        if (o) o->OnFightFinishDefault(true);
      });
      Listen(gc->OnLose, [o = orbit] {
        if (o) o->OnFightFinishDefault(false);
      });
    }
    return;
  }
  if (!camera) return;
  std::vector<engine::scene::Object*> targets;
  // Either cart may be missing, so the list holds two, one or no targets.
  for (auto* target : {seatOf(level->player.Get()), seatOf(level->enemy())})
    if (target) targets.push_back(target);
  camera->Init(targets);
}

void BattleLink::GameOverWin() {
  // The orbit camera isn't told here; it learns the outcome from the OnWin and OnLose listeners
  // set in StartFightCamera.
  if (camera) camera->GameOverWin();
}

void BattleLink::GameOverLose() {
  if (camera) camera->GameOverLose();
}

void BattleLink::RemoveWalls() {
  if (orbit) orbit->RemoveWalls();
}

void BattleLink::EnableSwitch() {
  if (projection) projection->EnableSwitch();
}

void BattleLink::SetTimeScale(float scale, float speed, float backTime) {
  if (auto* stepper = battle::physics::Physics2DSimulationManager::Instance())
    stepper->SetTimeScale(scale, speed, backTime);
}

}  // namespace scenes

#pragma once
#include <glm/vec2.hpp>

#include "core/controller/RoundHooks.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"

namespace core::controller {
class GameController;
}
namespace battle::match {
class LevelManager;
}
namespace battle::drawing {
class Draw;
}
namespace battle::cameras {
class CamController;
class MultipleTargetCamera;
class PerspectiveSwitcher;
}  // namespace battle::cameras

namespace scenes {

// {attack gap, armour gap} of the enemy over the player's upgrade levels, for the RealUpgrades factor.
glm::vec2 EnemyUpgradeGaps(const core::controller::GameController& gc, float realUpgrades);

// Joins the battle to the game controller both ways: the controller's level, drawing, camera and
// stepper hooks over the battle's components, and the battle's own hooks (the match's, the fight
// context's) over the controller. Lives on the controller's object; unset parts are skipped.
class BattleLink : public engine::scene::Comp<BattleLink>,
                   public core::controller::DrawHooks,
                   public core::controller::CameraHooks,
                   public core::controller::StepperHooks {
 public:
  BattleLink() = default;
  BattleLink(const BattleLink&) = delete;

  engine::scene::Ref<battle::match::LevelManager> level;
  engine::scene::Ref<battle::drawing::Draw> draw;
  engine::scene::Ref<battle::cameras::MultipleTargetCamera> camera;
  engine::scene::Ref<battle::cameras::CamController> orbit;  // set with feature newCamera
  engine::scene::Ref<battle::cameras::PerspectiveSwitcher> projection;

  // Binds both ways; call once the parts are built.
  void Connect(core::controller::GameController& controller);

  // DrawHooks
  void Activate() override;
  float Ink() const override;
  float InkMax() const override;
  void ApplyBoostedWeapon() override;
  // CameraHooks
  void StartFightCamera() override;
  void GameOverWin() override;
  void GameOverLose() override;
  void RemoveWalls() override;
  void EnableSwitch() override;
  // StepperHooks
  void SetTimeScale(float scale, float speed, float backTime) override;

 private:
  void BindFightContext(core::controller::GameController& controller);
  void BindMatch(core::controller::GameController& controller);
  void BindBoost(core::controller::GameController& controller);
  engine::base::Watch::Handle inkWatch_;
};

}  // namespace scenes

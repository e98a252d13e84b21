#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/carts/Piece.h"
#include "battle/weapons/ActivateButton.h"
#include "battle/weapons/WeaponContent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::weapons {

// The launcher of pooled projectiles (shots, rockets, grenades, harpoons) on a weapon piece. It fires by
// itself at its fire rate during the fight, or, with the feature `triggerCannons` on, while the player
// holds the fight button of its type. Each shot takes the next projectile of its pool, puts it at the
// muzzle re-armed as new and throws it, and kicks the launcher back. An enemy's launcher always fires by
// itself: the player's buttons work the player's parts only.
class CannonLauncherScript : public engine::scene::Comp<CannonLauncherScript> {
 public:
  CartPartType type = CartPartType::Cannon;
  ProjectileDef projectile;  // what each pool entry is made from
  bool enemy = false;        // the side the projectiles fight for
  float thrust = 5;          // impulse along the shooting point's x axis
  float recoil = 10;
  engine::scene::Ref<engine::scene::Object> shootingPoint;
  engine::scene::Ref<engine::render::ParticleSystem> muzzle;
  carts::SoundRange SFX{"shot", {1, 4}};
  float firerate = 1;      // seconds between shot starts
  float chargeUpTime = 0;  // seconds between a shot's flash and its launch
  int maxProjectiles = 10;
  std::vector<engine::scene::Ref<engine::scene::Object>> projectilePool;
  int poolIndex = 0;
  float projHP = 1;
  int projLayer = 0;
  bool isActive = false;
  double nextFireTime = 0;  // game seconds
  std::vector<engine::scene::Ref<ActivateButton>> activateButtons;
  int shots = 0;  // launched so far

  void Start() override;
  void Update(float dt) override;

  void OnFightStart();
  void OnButtonDown(CartPartType pressed);
  void OnButtonUp(CartPartType released);
  void OnWinOrLose() { isActive = false; }
  void LaunchProjectile();
  bool TriggerMode() const { return triggerMode_; }

  template <class V>
  void Describe(V& v) {
    v("shootingPoint", shootingPoint);
    v("muzzle", muzzle);
  }

 private:
  void BuildPool();
  void BindButtons();
  void BeginShot();
  engine::scene::Object& NewProjectile();
  void SetButtonsInteractable(bool on);
  bool triggerMode_ = false;
};

// Plays a weapon's sound: the base name and a whole number drawn from the range, or the base name alone
// when the range is empty.
void PlayWeaponSound(const carts::SoundRange& sound);
// Game seconds since the engine started.
double GameTime();
// The object's x axis as the world sees it, unit length: a mirrored enemy's weapons point the other way.
glm::vec2 RightOf(const engine::scene::Object& o);
glm::quat FacingAlong(glm::vec2 direction);

}  // namespace battle::weapons

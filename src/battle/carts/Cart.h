#pragma once
#include <string>
#include <vector>

#include "battle/carts/CartTemplate.h"
#include "battle/carts/SkinSet.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace battle::carts {

class Piece;

// One vehicle of a match, on its root object; its pieces are the object's children. Kinematic while the
// player draws; Activate makes it physical. An enemy cart is mirrored by a negative x scale.
class Cart : public engine::scene::Comp<Cart> {
 public:
  static constexpr float kWheelBreakDistance = 10;
  static constexpr float kBossWheelBreakDistance = 60;
  static constexpr float kBoostGrowDelay = 0.2f;    // seconds
  static constexpr float kBoostGrowStagger = 0.5f;  // seconds between weapons
  static constexpr float kBoostGrowSeconds = 0.9f;
  static constexpr float kBoostGrowth = 1.0f;  // added to each weapon's scale, its length in world units

  float thrust = 15;
  PieceDef segment;  // what the player's stroke is made of
  std::vector<engine::scene::Ref<Piece>> wheels;
  std::vector<engine::scene::Ref<Piece>> weapons;
  engine::scene::Ref<Piece> seat;
  std::vector<engine::scene::Ref<Piece>> pieces;
  bool damaged = false;
  bool complete = false;
  std::string nickname;
  int flagID = 0;
  std::string id;
  int index = 0;
  engine::scene::Ref<Piece> frontWheel, backWheel;
  bool isBoss = false;
  bool isHard = false;
  bool isEnemy = false;
  float agressive = 0;  // read by the enemy's driver

  void Start() override;
  void Update(float dt) override;

  bool isPlayer() const;
  void Activate();
  void Deactivate();
  // The player's cart at fight start: fewer pieces than the piece quest asks start its count over.
  void ResetSmallCartQuest();
  // Appended to pieces and made kinematic; built-in pieces also join the drawing's own list.
  void AddPiece(Piece& p, bool builtIn);
  void ApplyUpgrades(float hpMult, float atkMult);
  // Scales the weapons by the weapon size multiplier, once per cart; the player's cart only.
  void ApplyGolden();  // the player's weapons at the first frame wear the golden look
  void ApplyWeaponSize();
  // The weapon boost, with its effects after the boost's delay: each weapon grows by one in every axis
  // (kBoostGrowSeconds, bouncing), the first kBoostGrowDelay seconds later and each next one
  // kBoostGrowStagger after; on game time.
  void ApplyBoostedWeapon();
  void GenerateLook();
  // The seat's flag shows the country of flagID, the one the fight header names; a flagID of no country
  // leaves the flag as it is.
  void FlyOwnFlag();
  void SaveLookData(std::vector<int>& skinIndices, std::vector<SkinType>& skinTypes) const;
  void ApplyLookData(const std::vector<int>& skinIndices, const std::vector<SkinType>& skinTypes);
  std::vector<SkinSet*> SkinSets() const;
  // The enemy's upgrade multiplier for a gap g of levels: g·D + 1 above 0, else 1 / (1 − g·D).
  static float GapMultiplier(float gap, float diffMultiplier);

  template <class V>
  void Describe(V& v) {
    v("seat", seat);
    v("frontWheel", frontWheel);
    v("backWheel", backWheel);
  }

 private:
  void ScaleEnemy();
  bool weaponSizeApplied_ = false;
};

}  // namespace battle::carts

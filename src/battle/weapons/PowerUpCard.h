#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "battle/weapons/PowerUpLocationData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
class Canvas;
}
namespace battle::drawing {
class Draw;
}

namespace battle::weapons {

class RewardedPowerUp;

// The power-up card of the drawing screen, on an interface object that follows a point beside the
// player's cart: it offers a ready-made part for a rewarded video. It shows while a video is ready, ink
// is left, the part was not taken yet and the player draws; from the fight on it hides and takes no press.
class PowerUpCard : public engine::scene::Comp<PowerUpCard> {
 public:
  static constexpr float kMinInk = 0.2f;
  static constexpr float kClearance = 12;    // design units between the card and a box it steps aside from
  static constexpr float kSmallZoom = 0.7f;  // its size where no place holds it whole

  glm::vec4 pressedColor{0.8f, 0.8f, 0.8f, 1};
  engine::scene::Ref<RewardedPowerUp> rewardedPowerUp;
  int ownerCartNumber = -1;
  engine::scene::Ref<engine::ui::Image> cardArt;
  std::string meleeWeaponSprite = "icons/parts/Sword7.svg";
  std::string rangedWeaponSprite = "icons/parts/Cannon.svg";
  std::string shieldSprite = "icons/parts/Shield01.svg";
  bool isHidden = false;
  bool isUsed = false;
  CartInfo cartInfo;
  engine::scene::Ref<drawing::Draw> draw;
  bool isAvailableVideo = false;
  engine::scene::Ref<engine::scene::Object> card;    // the pressable card, a child shown and hidden
  engine::scene::Ref<engine::scene::Object> anchor;  // the world point it floats by
  glm::vec2 lift{0};                                 // design units from that point to the card's centre
  // Buttons and panels of the screen that the floating card steps aside from.
  std::vector<engine::scene::Ref<engine::ui::Rect>> keepClearOf;

  void Start() override;
  void Update(float dt) override;
  void LateUpdate(float dt) override;

  void SetCardArt(const CartInfo& info);
  void AvailableControl();
  void ShowPowerUpCard();
  void HidePowerUpCard();
  void Press();
  void Release();
  // The watched video's result: a success takes the part, anything else changes nothing.
  void OnVideo(bool success);

  template <class V>
  void Describe(V& v) {
    v("rewardedPowerUp", rewardedPowerUp);
    v("cardArt", cardArt);
    v("draw", draw);
    v("card", card);
    v("anchor", anchor);
  }

 private:
  bool Drawing() const;
  void Follow();
  std::optional<engine::ui::Box> CartBox(const engine::ui::Canvas& canvas) const;
  float bob_ = 0;  // seconds, for the float up and down
};

}  // namespace battle::weapons

#pragma once
#include "battle/carts/CartPartType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace battle::weapons {

using carts::CartPartType;

// An in-fight button for one cart-part type, beside a ui::Button on the same object: a press raises
// OnDown and its end OnUp, each with the type. The parts of that type on the player's cart show it and
// listen to it; once none listens any more it hides itself.
class ActivateButton : public engine::scene::Comp<ActivateButton> {
 public:
  static constexpr const char* kLesson = "cannonTutor";

  engine::scene::Event<CartPartType> OnDown;
  engine::scene::Event<CartPartType> OnUp;
  CartPartType type = CartPartType::Static;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  void Press();
  void Release();
  // Greys the button out while its launcher reloads.
  void SetInteractable(bool interactable);
  bool Interactable() const;

 private:
  bool bound_ = false;
};

}  // namespace battle::weapons

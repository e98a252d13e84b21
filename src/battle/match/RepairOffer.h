#pragma once
#include "core/ui/ShellHost.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace core::ui {
class SkipitButton;
}
namespace engine::ui {
class Button;
}

namespace battle::match {

// The fight screen's repair: offered while the fight is on, the player's cart is damaged and the player
// can pay (a skip-it, else a rewarded video). Every repair is paid; it rebuilds the cart as it was drawn,
// where it stands. A video freezes the fight's game time until it closes, so the cart that was paid for
// is still there to repair.
class RepairOffer : public engine::scene::Comp<RepairOffer> {
 public:
  static constexpr const char* kRewardId = "RepairCart";

  core::ui::ShellHost* host = nullptr;  // outlives the scene
  engine::scene::Ref<engine::scene::Object> button;
  engine::scene::Ref<core::ui::SkipitButton> pay;
  int repairs = 0;                                  // paid repairs of this round
  engine::base::Watch::Handle watch, offeredWatch;  // "fight.repairs", "fight.repairOffered"

  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override { Freeze(false); }
  // The rule that shows the button: the fight on, the cart damaged, a way to pay.
  bool Offered() const;

 private:
  bool FightOn() const;
  void Repair();
  void Freeze(bool on);
  bool frozen_ = false;
  bool paying_ = false;
  float heldScale_ = 1;  // the game time's scale before the video froze it
};

}  // namespace battle::match

#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "meta/offers/Cooldown.h"

namespace meta::offers {

// Hides an offer after it was used until its cooldown has passed. Lives on an object that stays shown
// (the offer's screen) and hides only `target`, so it checks again each time the screen opens. The time
// of use goes into the record's timer store under `timerId` and is written by the next save.
class CooldownElement : public engine::scene::Comp<CooldownElement> {
 public:
  CooldownType cooldownType = CooldownType::Daily;
  std::string timerId;               // empty: never hides
  double customCooldownTime = 3600;  // seconds
  engine::scene::Ref<engine::scene::Object> target;

  void Start() override { CheckCooldownState(); }
  void OnEnable() override { CheckCooldownState(); }
  void CheckCooldownState();
  void Activate();
  bool Cooling() const;
};

}  // namespace meta::offers

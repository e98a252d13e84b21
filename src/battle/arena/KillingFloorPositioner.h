#pragma once
#include "engine/scene/Component.h"

namespace battle::arena {

// Puts its object (a floor look under the water line) offsetY below the active arena's killing plane,
// and publishes that plane's height to the shaders as "killingPlaneY".
class KillingFloorPositioner : public engine::scene::Comp<KillingFloorPositioner> {
 public:
  static constexpr float kNoPlaneY = -11.67f;
  float offsetY = 1.5f;

  void Start() override;
};

}  // namespace battle::arena

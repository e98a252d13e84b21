#pragma once
#include "engine/scene/Component.h"

namespace core::config {

// Hides its object at its first frame while the cart customizer is off.
class TurnOffOnAbTest : public engine::scene::Comp<TurnOffOnAbTest> {
 public:
  void Start() override;
};

}  // namespace core::config

#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::ui::helpers {

// Keeps its root object alive across scene loads from the moment it is made.
class DontDestroyObjectOnLoad : public engine::scene::Comp<DontDestroyObjectOnLoad> {
 public:
  void Awake() override { object().DontDestroyOnLoad(); }
};

}  // namespace core::ui::helpers

#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::prototypes {

// A multiplier marker of a prototype arena: its amount and glow, with no behaviour of its own.
class Multiplier : public engine::scene::Comp<Multiplier> {
 public:
  int multiplierAmount = 1;
  engine::scene::Ref<engine::scene::Object> glow;

  template <class V>
  void Describe(V& v) {
    v("glow", glow);
  }
};

}  // namespace battle::prototypes

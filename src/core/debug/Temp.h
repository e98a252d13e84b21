#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::debug {

// Keyboard tool: A makes a copy of the template at the world origin.
class Temp : public engine::scene::Comp<Temp> {
 public:
  engine::scene::Ref<engine::scene::Object> ins;

  void Update(float dt) override;
  engine::scene::Object* Spawn();

  template <class V>
  void Describe(V& v) {
    v("ins", ins);
  }
};

}  // namespace core::debug

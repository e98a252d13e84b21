#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::ui {

using engine::scene::Object;
using engine::scene::Ref;

// Hides another object while this one shows, and shows it again after.
struct StandsInFor : engine::scene::Comp<StandsInFor> {
  Ref<Object> other;
  void OnEnable() override {
    if (other) other->SetActive(false);
  }
  void OnDisable() override {
    if (other) other->SetActive(true);
  }
};

}  // namespace core::ui

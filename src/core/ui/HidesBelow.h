/*
 * Hides the listed objects that are active whenever its own object is shown; nothing here shows
 * them again afterwards.
 */
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::ui {

using engine::scene::Object;
using engine::scene::Ref;

struct HidesBelow : engine::scene::Comp<HidesBelow> {
  std::vector<Ref<Object>> below;
  void OnEnable() override {
    for (const auto& ref : below)
      if (Object* o = ref.Get(); o && o->activeSelf()) o->SetActive(false);
  }
};

}  // namespace core::ui

#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::ui {

// Refreshes its screen's rows whenever it opens (prices follow coins spent elsewhere).
struct RefreshOnEnable : engine::scene::Comp<RefreshOnEnable> {
  std::vector<std::function<void()>> refresh;
  void OnEnable() override {
    for (auto& r : refresh) r();
  }
};

}  // namespace core::ui

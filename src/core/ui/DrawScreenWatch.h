#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::ui {

// What test tools read of the drawing screen: the preview, the pots and which lessons are up.
struct DrawScreenWatch : engine::scene::Comp<DrawScreenWatch> {
  DrawScreenWatch() = default;
  DrawScreenWatch(const DrawScreenWatch&) = delete;  // a read-out has one owner
  void Watch(std::string name, std::function<double()> read) {
    handles_.push_back(engine::base::Watch::Number(std::move(name), std::move(read)));
  }

 private:
  std::vector<engine::base::Watch::Handle> handles_;
};

}  // namespace core::ui

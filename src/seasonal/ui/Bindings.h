#pragma once
#include <utility>
#include <vector>

#include "engine/scene/Event.h"

namespace seasonal::ui {

// The subscriptions a view makes while it is shown. A copied view (a cloned template) starts with none.
class Bindings {
 public:
  Bindings() = default;
  Bindings(const Bindings&) {}
  Bindings& operator=(const Bindings&) { return *this; }
  void Add(engine::scene::Subscription s) { list_.push_back(std::move(s)); }
  void Clear() { list_.clear(); }

 private:
  std::vector<engine::scene::Subscription> list_;
};

}  // namespace seasonal::ui

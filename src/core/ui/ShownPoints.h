#pragma once
#include <string>

#include "core/ui/UIManager.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::ui {

using engine::scene::Ref;

// Reads out the points a result screen shows ("win.leaguePoints"), -1 while they are not in view.
struct ShownPoints : engine::scene::Comp<ShownPoints> {
  std::string name;
  LabelRef amount;
  engine::base::Watch::Handle watch;
  void Register() {
    watch = engine::base::Watch::Number(name, [self = Ref<ShownPoints>(this)]() -> double {
      if (!self || !self->amount || !self->object().ActiveInHierarchy()) return -1;
      try {
        return std::stoi(self->amount->text);
      } catch (...) {
        return -1;
      }
    });
  }
};

}  // namespace core::ui

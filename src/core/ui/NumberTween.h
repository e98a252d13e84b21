#pragma once
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace core::ui {

// Counts a label from `oldVal` to `newVal` over `seconds` when the change is above `minToAnimate` and
// the label shows (or `ignoreActive`), else writes `newVal` at once. `format` holds "{0}" for the number.
// A later call on the same label replaces a running count, so the newest value always ends up shown.
void TweenNumber(engine::ui::Label* label, int minToAnimate, int newVal, int oldVal, float seconds = 4,
                 const std::string& format = "{0}", bool ignoreActive = false);

// A currency splash: an object whose animation replays when it is switched off and on, and its number.
struct Splasher {
  engine::scene::Ref<engine::scene::Object> root;
  engine::scene::Ref<engine::ui::Label> amount;
};
// Replays the splash; an amount of 0 hides the number for this splash only.
void Splash(const Splasher& splasher, int amount);

}  // namespace core::ui

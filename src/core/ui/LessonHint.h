#pragma once
#include <functional>
#include <string>

#include "core/ui/Tutorial.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::ui {

using engine::scene::Ref;

// A hint of a lesson: hides its lesson after `hideAfter` seconds shown (0: never) or once `hideWhen`
// holds.
struct LessonHint : engine::scene::Comp<LessonHint> {
  Ref<core::ui::Tutorial> tutorial;
  std::string lesson;
  float hideAfter = 0;  // seconds
  std::function<bool()> hideWhen;

  void OnEnable() override { shown_ = 0; }
  void Update(float dt) override {
    shown_ += dt;
    const bool done = (hideAfter > 0 && shown_ >= hideAfter) || (hideWhen && hideWhen());
    if (done && tutorial) tutorial->Hide(lesson);
  }

 private:
  float shown_ = 0;  // seconds since it was last shown
};

}  // namespace core::ui

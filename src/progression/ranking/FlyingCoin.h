/*
 * Moves a coin in two legs, easing outward until burstTime and then accelerating into the target,
 * where it destroys its object.
 */
#pragma once
#include <algorithm>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace progression::ranking {

using engine::scene::Object;
using engine::ui::Rect;

// One coin of a burst: out along its direction, then into the target.
struct FlyingCoin : engine::scene::Comp<FlyingCoin> {
  glm::vec2 burstTo{0}, target{0}, from{0};
  float burstTime = 0.7f, age = 0;
  void Update(float dt) override {
    auto* rect = object().Get<Rect>();
    if (!rect) return;
    age += dt;
    if (age < burstTime) {
      rect->position += (burstTo - rect->position) * 0.1f;
      // Recorded on each burst step, so the second leg starts wherever the first one got to.
      from = rect->position;
      return;
    }
    const float t = std::min((age - burstTime) / 0.5f, 1.0f);
    // Squaring t makes the start slow: halfway through the half second, a quarter of the way is
    // covered.
    rect->position = from + (target - from) * (t * t);
    if (t >= 1) object().Destroy();
  }
};

}  // namespace progression::ranking

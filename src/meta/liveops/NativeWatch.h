/*
 * Keeps one watch handle in a component, so it lasts as long as it.
 */
#pragma once
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace meta::liveops {

struct NativeWatch : engine::scene::Comp<NativeWatch> {
  engine::base::Watch::Handle showing;
};

}  // namespace meta::liveops

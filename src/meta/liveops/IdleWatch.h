/*
 * Keeps two watch handles in a component, so they last as long as it.
 */
#pragma once
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace meta::liveops {

struct IdleWatch : engine::scene::Comp<IdleWatch> {
  engine::base::Watch::Handle showing, covered;
};

}  // namespace meta::liveops

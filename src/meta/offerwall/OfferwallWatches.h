/*
 * Keeps four watch handles in one scene component, so they last as long as it does.
 */
#pragma once
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace meta::offerwall {

struct OfferwallWatches : engine::scene::Comp<OfferwallWatches> {
  engine::base::Watch::Handle window, reward, notice, button;
};

}  // namespace meta::offerwall

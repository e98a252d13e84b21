#pragma once
#include <array>

#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::debug {

// The cohort switches as read-outs ("ab.garage"), for test tools.
struct CohortWatch : engine::scene::Comp<CohortWatch> {
  std::array<engine::base::Watch::Handle, 4> handles;
};

}  // namespace core::debug

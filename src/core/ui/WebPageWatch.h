#pragma once
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"

namespace core::ui {

struct WebPageWatch : engine::scene::Comp<WebPageWatch> {
  engine::base::Watch::Handle open, state;
};

}  // namespace core::ui

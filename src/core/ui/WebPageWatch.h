/*
 * Holds two watch handles for its object; it adds no behaviour itself.
 */
#pragma once
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::ui {

struct WebPageWatch : engine::scene::Comp<WebPageWatch> {
  engine::base::Watch::Handle open, state;
};

}  // namespace core::ui

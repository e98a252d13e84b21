#pragma once
#include "engine/scene/Component.h"

namespace core::ui::helpers {

// A marker that scenes carry for its presence alone.
class ForcePreload : public engine::scene::Comp<ForcePreload> {};

}  // namespace core::ui::helpers

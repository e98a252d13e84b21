#pragma once
#include "engine/scene/Component.h"

namespace scenes::sdk {

// Marks the canvas of the SDK's own screens, which the game's interface passes leave alone.
class SdkCanvas : public engine::scene::Comp<SdkCanvas> {};

}  // namespace scenes::sdk

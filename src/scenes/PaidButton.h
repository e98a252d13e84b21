#pragma once
#include <string>

#include "core/ui/ShellHost.h"

namespace core::ui {
class SkipitButton;
}
namespace engine::ui {
class Button;
}

namespace scenes {

// Makes a video-marked kit button pay before it acts: a skip-it while the player holds one (its look
// then stands in for the button's video icon and plays its spending clip), else a rewarded video. The
// caller listens to OnReward; every tap pays again.
core::ui::SkipitButton& PayFirst(engine::ui::Button& button, core::ui::ShellHost& host, std::string rewardId);

}  // namespace scenes

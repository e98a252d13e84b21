#pragma once
#include "battle/match/RepairOffer.h"
#include "core/ui/ShellHost.h"
#include "engine/scene/Object.h"

namespace scenes {

using battle::match::RepairOffer;

// The repair button on the fight screen, bottom left, and its rule.
RepairOffer& BuildRepairOffer(engine::scene::Object& screen, core::ui::ShellHost& host);

}  // namespace scenes

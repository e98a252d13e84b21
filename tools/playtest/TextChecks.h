#pragma once
#include <vector>

#include "engine/base/Watch.h"

namespace playtest {

// Read-outs over every shown label: "ui.missingGlyphs", the characters that no font draws, and
// "ui.cutOff", the labels whose text does not fit their box even at their smallest size. The names of
// the first offenders are in "ui.cutOffNames".
std::vector<engine::base::Watch::Handle> RegisterTextChecks();

}  // namespace playtest

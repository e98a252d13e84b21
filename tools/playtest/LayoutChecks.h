#pragma once
#include <string>
#include <vector>

#include "engine/base/Watch.h"

namespace playtest {

// The slips of the frame last laid out that a player would see, each as "kind name(text)": "overlap" for
// two shown texts or drawn controls whose boxes cross (neither inside the other, and neither marked as an
// overlay), "edge" for one cut by the screen's edge, "small" for a text drawn under minTextUnits design
// units, and "cut" for a text that does not fit its box. Only what is on top where it stands counts:
// a panel covered by a dialog is not looked at.
std::vector<std::string> LayoutFaults(float minTextUnits = 30);

// Every text and drawn control of the frame last laid out, covered or not, as "parent/name(text)"; "none"
// when there is none. Shows what a dim or a panel lets through.
std::string DrawnNames();

// "ui.layoutFaults", their number, "ui.layoutFaultNames", the list, and "ui.drawnNames".
std::vector<engine::base::Watch::Handle> RegisterLayoutChecks();

}  // namespace playtest

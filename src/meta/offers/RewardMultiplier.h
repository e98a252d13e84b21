#pragma once
#include <string>
#include <vector>

namespace meta::offers {

// The win multiplier's dial: five zones under a swinging arrow, left red, right red, left yellow, right
// yellow, green, with the multipliers' entries 0 (red), 1 (yellow) and 2 (green).
namespace reward_multiplier {

constexpr float kSwing = 33;                        // degrees either side
constexpr float kYellowEdge = 22, kGreenEdge = 11;  // degrees

struct Zone {
  std::string name;  // "red", "yellow" or "green"
  int label = 0;     // the zone's label, 0..4 in the order above
  float mult = 1;
};

// The multiplier of the zone's entry; a list too short for it uses its last entry, an empty one 1.
float Entry(const std::vector<float>& multipliers, int entry);
// The zone under the arrow at `degrees`, brought to -180..180 first.
Zone ZoneAt(float degrees, const std::vector<float>& multipliers);
// The arrow's angle `seconds` after it started at -kSwing: legs of `legSeconds` each way, in-out quad.
float ArrowAngle(float seconds, float legSeconds);
// "x2" for 2, "x1.5" for 1.5.
std::string Caption(float mult);
// Shown on a win when switched on and the wins at scene start are above the threshold.
bool Armed(bool enabled, int winsAtStart, int showAfterXWins);
// How a stop would be paid: "skipit" while skipits are held and in-app goods are on, else "rv".
std::string Payment(int skipits, bool inappsEnabled);

}  // namespace reward_multiplier

}  // namespace meta::offers

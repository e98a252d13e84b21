#pragma once

namespace playtest {
class Runner;

// `poses` takes a snapshot of the fight as it stands: a digest of every body's pose and motion in the
// game scene (engine::physics::PoseHash) and the count of numbers drawn from the game's generator since
// the run's seed, printed and kept as read-outs "poses.hash" (16 hex digits) and "poses.gameDraws" until
// the next `poses`. Two runs of one script and seed must give the same two values.
void AddPoseStep(Runner& runner);

}  // namespace playtest

/*
 * Registers the step "poses", which copies a hash of the active scene and the game generator's
 * draw count into statics, then prints them.
 */
#include "playtest/PoseSteps.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/physics/PoseHash.h"
#include "engine/scene/Engine.h"
#include "playtest/Script.h"

namespace playtest {

void AddPoseStep(Runner& runner) {
  runner.AddStep("poses", [](Runner&, const Step& s) -> std::string {
    if (s.words.size() != 1) return "expected: poses";
    auto& engine = engine::scene::Engine::Get();
    if (!engine.HasActive()) return "no scene is loaded";
    // Kept for the process; made at the first snapshot, so runs without one trace no more read-outs.
    static std::string hash;
    // The read-outs return these stored copies, so a later "expect" sees the values of the last
    // snapshot even after more frames have run.
    static uint64_t draws = 0;
    static engine::base::Watch::Handle hashWatch, drawsWatch;
    // Padded with zeros to a fixed width: a hash of 255 reads 00000000000000ff.
    hash = fmt::format("{:016x}", engine::physics::PoseHash(engine.Active()));
    draws = engine::base::Random::Game().Draws();
    hashWatch = engine::base::Watch::Text("poses.hash", [] { return hash; });
    drawsWatch = engine::base::Watch::Number("poses.gameDraws", [] { return static_cast<double>(draws); });
    std::printf("poses: hash %s, game draws %llu\n", hash.c_str(), static_cast<unsigned long long>(draws));
    return {};
  });
}

}  // namespace playtest

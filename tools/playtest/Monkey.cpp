#include "playtest/Monkey.h"

#include <memory>

#include "engine/base/Random.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"

namespace playtest {
namespace {

glm::vec2 RandomPoint(engine::base::Random& r) { return {r.Range(0.02f, 0.98f), r.Range(0.02f, 0.98f)}; }

std::string Act(Runner& runner, engine::base::Random& r) {
  Driver& d = runner.driver();
  const float roll = r.Value();
  if (roll < 0.55f) {
    auto controls = d.Controls();
    if (!controls.empty()) return runner.Tap(controls[r.Range(0, static_cast<int>(controls.size()))]);
  }
  if (roll < 0.7f) {
    const glm::vec2 at = RandomPoint(r);
    d.Pointer(0, at);
    d.Frame();
    d.Pointer(2, at);
    d.Frame();
    return {};
  }
  if (roll < 0.88f) {
    std::vector<glm::vec2> points;
    const int n = r.Range(2, 6);
    points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) points.push_back(RandomPoint(r));
    return runner.Drag(points, r.Range(0.1f, 0.8f));
  }
  runner.Wait(r.Range(0.1f, 1.5f));
  return {};
}

// Game time a screen may offer nothing to tap before it counts as a dead end: longer than the longest
// fight, which ends by itself.
constexpr double kNoWayOn = 200;
// Game time a panel may cover the screen without a control a tap reaches before it counts as a dead
// end: longer than any transition or count-up that holds the taps back.
constexpr double kInertCover = 60;

}  // namespace

void AddMonkeyStep(Runner& runner, uint64_t seed) {
  auto random = std::make_shared<engine::base::Random>(seed ^ 0x6D6F6E6Bull);
  runner.AddStep("monkey", [random](Runner& r, const Step& s) -> std::string {
    char* end = nullptr;
    const long n = s.words.size() == 2 ? std::strtol(s.words[1].c_str(), &end, 10) : -1;
    if (n < 0 || !end || *end) return "expected: monkey COUNT";
    double stuckSince = engine::time::Clock::Monotonic();
    double coveredSince = stuckSince;
    std::string cover;
    for (long i = 0; i < n; ++i) {
      std::string error = Act(r, *random);
      if (error.empty()) error = r.driver().PendingFailure();
      // A control can vanish between listing and tapping; that is the game moving on, not a fault.
      if (!error.empty() && error.rfind("no tappable control", 0) != 0)
        return "action " + std::to_string(i + 1) + ": " + error;
      const double now = engine::time::Clock::Monotonic();
      const std::string covering = engine::ui::InertCover(engine::ui::EngineScenes());
      if (covering.empty() || covering != cover) {
        cover = covering;
        coveredSince = now;
      } else if (now - coveredSince > kInertCover) {
        return "action " + std::to_string(i + 1) + ": no way on: the panel " + cover +
               " covers the screen and takes no tap, for " +
               std::to_string(static_cast<int>(now - coveredSince)) + " s of game time";
      }
      if (!r.driver().Controls().empty())
        stuckSince = now;
      else if (now - stuckSince > kNoWayOn)
        return "action " + std::to_string(i + 1) + ": no way on: nothing to tap for " +
               std::to_string(static_cast<int>(now - stuckSince)) + " s of game time";
    }
    return {};
  });
}

}  // namespace playtest

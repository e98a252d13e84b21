#include "app/HostTimers.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/time/DateTime.h"
#include "platform/android/IconSwitcher.h"
#include "seasonal/SeasonalFakes.h"
#include "seasonal/core/SeasonalEventManager.h"

namespace app {
namespace {

using engine::scene::Engine;
using engine::time::Clock;
using platform::android::IconSwitcher;

// A running event with a themed launcher icon; the window goes away, and from then on only the host's
// timers run, as in the loop of a minimised window.
class HostTimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::SetVirtual(engine::time::DateTime::FromCivil(2026, 12, 29, 10));
    auto& icons = IconSwitcher::Get();
    icons.Schedule("default", 0);  // the launcher starts on its normal icon
    icons.Poll(Clock::Monotonic());
    icons.apply = [this](const std::string& picture) { shown.push_back(picture); };
    Engine::Get().Reset();
    Engine::Get().RegisterScene("H", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("H");
    rig.config->config = seasonal::testing::EventConfig();  // theme "frost", alternate icon on
    seasonal::core::SeasonalEventManager::Bootstrap(rig.Bundle());
    Engine::Get().Frame(1 / 60.0f);
  }
  void TearDown() override {
    IconSwitcher::Get().apply = {};
    IconSwitcher::Get().Cancel();
    Engine::Get().Reset();
    Clock::UseReal();
  }
  // Time passes with the window away: no frame, only the host's timers, woken when they ask.
  void Away(double seconds) {
    const double end = Clock::Monotonic() + seconds;
    while (Clock::Monotonic() < end) {
      HostTimers::Run(Clock::Monotonic());
      const double wait = HostTimers::WaitSeconds(Clock::Monotonic(), 0.25);
      Clock::Advance(std::min(wait > 0 ? wait : 0.25, end - Clock::Monotonic()));
    }
    HostTimers::Run(Clock::Monotonic());
  }
  seasonal::testing::Rig rig;
  std::vector<std::string> shown;
};

TEST_F(HostTimersTest, TheIconSwitchHappensWhileTheWindowIsAway) {
  Engine::Get().Pause(true);  // minimised
  ASSERT_TRUE(IconSwitcher::Get().HasPending());
  const double due = *IconSwitcher::Get().DueSeconds();
  EXPECT_NEAR(HostTimers::WaitSeconds(due - 0.1, 0.25), 0.1, 1e-9);  // it wakes at the switch's time
  Away(119);
  EXPECT_EQ(IconSwitcher::Get().Current(), "default");
  Away(2);
  EXPECT_EQ(IconSwitcher::Get().Current(), "frost");
  EXPECT_EQ(shown, std::vector<std::string>{"seasonal/art/token-frost.svg"});
  Engine::Get().Pause(false);  // restored: the switch made stays
  EXPECT_EQ(IconSwitcher::Get().Current(), "frost");
  Engine::Get().Pause(true);  // already showing the theme: nothing more to do
  EXPECT_FALSE(IconSwitcher::Get().HasPending());
}

TEST_F(HostTimersTest, AWindowBackBeforeTheDelayKeepsItsIcon) {
  Engine::Get().Pause(true);
  Away(60);
  Engine::Get().Pause(false);
  Away(120);
  EXPECT_EQ(IconSwitcher::Get().Current(), "default");
  EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace app

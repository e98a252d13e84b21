#include "core/debug/CPUtime.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/LogCapture.h"

namespace core::debug {
namespace {

TEST(CPUtimeTest, ShowsTheLastFrameAndTheAverageSinceItStartedEachInterval) {
  engine::scene::Scene scene{"Test"};
  auto& o = scene.Create("Overlay");
  auto& label = o.Add<engine::ui::Label>("", 30);
  auto& overlay = o.Add<CPUtime>();
  overlay.Start();
  for (int i = 0; i < 3; ++i) overlay.Measure(0.125f);
  EXPECT_EQ(label.text, "");  // 0.375 s: not yet an interval
  overlay.Measure(0.25f);
  EXPECT_EQ(label.text, "CPU Time\nCurrent: 250.00 ms\nAverage: 156.25 ms");
  EXPECT_FLOAT_EQ(overlay.timeSinceLastUpdate, 0);
  // The next interval's average still counts every frame since the start, not only its own.
  overlay.Measure(0.25f);
  overlay.Measure(0.25f);
  EXPECT_EQ(label.text, "CPU Time\nCurrent: 250.00 ms\nAverage: 187.50 ms");
  EXPECT_EQ(overlay.frameCount, 6);
}

TEST(CPUtimeTest, WithoutALabelItSaysSoAndTurnsItselfOff) {
  engine::scene::Scene scene{"Test"};
  auto& overlay = scene.Create("Overlay").Add<CPUtime>();
  support::LogCapture log;
  overlay.Start();
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(overlay.enabled());
}

}  // namespace
}  // namespace core::debug

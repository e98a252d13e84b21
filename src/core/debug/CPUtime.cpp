/*
 * Measures frame times and writes the latest and the mean to a label on the same object. Start
 * finds the label and zeroes the totals, Update passes each frame's real duration to Measure, and
 * the static calls reach the overlay through the active scene, doing nothing when there is none.
 */
#include "core/debug/CPUtime.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace core::debug {

void CPUtime::Start() {
  textDisplay_ = object().Get<engine::ui::Label>();
  if (!textDisplay_) {
    engine::base::Log::Error("CPUtime: no text label on '{}'; the overlay is off", object().name);
    SetEnabled(false);
    return;
  }
  totalFrameTime = 0;
  frameCount = 0;
}

namespace {
CPUtime* Overlay() {
  auto& engine = engine::scene::Engine::Get();
  return engine.HasActive() ? engine.Active().FindComponent<CPUtime>(true) : nullptr;
}
}  // namespace

void CPUtime::ShowOverlay(bool shown) {
  if (auto* overlay = Overlay()) overlay->object().SetActive(shown);
}

bool CPUtime::OverlayShown() {
  const auto* overlay = Overlay();
  return overlay && overlay->object().ActiveInHierarchy();
}

// Unscaled time, so that slow motion does not distort the reading.
void CPUtime::Update(float) { Measure(engine::time::Frame().unscaledDeltaTime); }

void CPUtime::Measure(float realSeconds) {
  currentFrameTime = realSeconds * 1000;
  totalFrameTime += currentFrameTime;
  frameCount += 1;
  averageFrameTime = totalFrameTime / static_cast<float>(frameCount);
  timeSinceLastUpdate += realSeconds;
  // Frames between two label updates still count toward the average.
  if (timeSinceLastUpdate < updateInterval) return;
  if (textDisplay_)
    textDisplay_->text =
        fmt::format("CPU Time\nCurrent: {:.2f} ms\nAverage: {:.2f} ms", currentFrameTime, averageFrameTime);
  timeSinceLastUpdate = 0;
}

}  // namespace core::debug

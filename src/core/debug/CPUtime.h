#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace core::debug {

// A frame-time overlay on its own label: the last frame and the average since it started.
class CPUtime : public engine::scene::Comp<CPUtime> {
 public:
  float currentFrameTime = 0;  // milliseconds
  float totalFrameTime = 0;    // milliseconds
  float averageFrameTime = 0;  // milliseconds
  int frameCount = 0;
  float updateInterval = 0.5f;    // seconds between label updates
  float timeSinceLastUpdate = 0;  // seconds

  void Start() override;
  void Update(float dt) override;
  // One frame of `realSeconds`.
  void Measure(float realSeconds);

  // The active scene's overlay (an object carrying this component, hidden until asked), shown or hidden.
  static void ShowOverlay(bool shown);
  static bool OverlayShown();

 private:
  engine::scene::Ref<engine::ui::Label> textDisplay_;
};

}  // namespace core::debug

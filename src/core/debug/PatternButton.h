#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace core::debug {

// A hidden button that raises onPatternDetected when tapped in a fixed rhythm of five taps: four gaps,
// all short but the one at longGapIndex. Works only before the fight: the fight start hides it.
class PatternButton : public engine::scene::Comp<PatternButton> {
 public:
  static constexpr int kTaps = 5;

  int longGapIndex = 2;                // which of the four gaps (0 … 3) is the long one
  float shortPauseThreshold = 0.4f;    // seconds: the longest short gap
  float longPauseMinThreshold = 0.7f;  // seconds: a long gap is longer than this …
  float longPauseMaxThreshold = 2.0f;  // … and shorter than this; any longer gap starts anew
  engine::scene::Event<> onPatternDetected;

  int buttonPressCount = 0;  // taps of the rhythm recognised so far
  double lastPressTime = 0;  // game seconds of the last recognised tap; 0 after a reset

  void Start() override;
  void OnButtonClicked();
  // The same at a given game time; OnButtonClicked passes the frame's.
  void OnButtonClicked(double now);
  void ResetPattern();
};

}  // namespace core::debug

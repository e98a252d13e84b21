#pragma once
#include <glm/vec2.hpp>

#include <vector>

#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::debug {

// The hidden features panel: one row per bool feature flag, made once when the panel is created. A
// press held for ShowDelay seconds of game time in the top-right corner opens it.
class FeaturesDebugPanelView : public engine::scene::Comp<FeaturesDebugPanelView> {
 public:
  FeaturesDebugPanelView() = default;
  FeaturesDebugPanelView(const FeaturesDebugPanelView&) =
      delete;  // one per scene (or run): never part of a copied tree

  static constexpr float ShowDelay = 2.0f;        // seconds
  static constexpr float kCornerFraction = 0.8f;  // of the screen's width and height, from left and bottom

  engine::scene::Ref<engine::scene::Object> Panel;
  engine::scene::Ref<engine::scene::Object> Container;
  engine::scene::Ref<engine::scene::Object> ViewPrefab;  // a row with a FeatureDebugView, copied per flag

  void Awake() override;
  void Update(float dt) override;
  void ShowPanel();
  void HidePanel();
  bool Shown() const;
  int RowCount() const { return rows_; }

  // The gesture at one frame: `held` with the pointer at `pointer` (pixels, y from the top) on a screen
  // of `screen` pixels, at game time `now`. True when the panel should open now.
  bool HoldReached(bool held, glm::vec2 pointer, glm::vec2 screen, double now);

  template <class V>
  void Describe(V& v) {
    v("Panel", Panel);
    v("Container", Container);
    v("ViewPrefab", ViewPrefab);
  }

 private:
  void MakeRows();

  std::vector<engine::base::Watch::Handle> watches_;  // features.shown, .rows and .stored
  double time_ = 0;                                   // game seconds at which the current hold began
  int rows_ = 0;
};

}  // namespace core::debug

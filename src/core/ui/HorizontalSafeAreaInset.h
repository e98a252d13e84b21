#pragma once
#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace core::ui {

// Keeps side-anchored interface clear of cut-outs and rounded corners in portrait: every element
// anchored to the left or right edge of a root canvas moves inward by the larger horizontal inset.
// Elements that span the width are not moved; their children are examined instead. The SDK's own
// canvases are left alone. One instance for the whole run.
class HorizontalSafeAreaInset : public engine::scene::Comp<HorizontalSafeAreaInset> {
 public:
  HorizontalSafeAreaInset() = default;
  HorizontalSafeAreaInset(const HorizontalSafeAreaInset&) =
      delete;  // one per scene (or run): never part of a copied tree

  static constexpr float RescanInterval = 0.5f;  // unscaled seconds between scans for new elements

  // The safe area in pixels, x from the left: where the screen is usable.
  struct SafeRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const SafeRect&) const = default;
  };

  // Makes the persistent object "HorizontalSafeAreaInset" that carries the service.
  static HorizontalSafeAreaInset& Create();

  void Awake() override;
  void LateUpdate(float dt) override;
  // The frame step with the screen's safe area and size given (pixels) and the unscaled time.
  void Tick(SafeRect safeArea, glm::ivec2 screen, double unscaledTime);

  void Reapply();
  void Scan();
  float sideInset() const { return sideInset_; }
  size_t movedCount() const { return authoredPositionsX_.size(); }

  static bool IsOrvanePellixCanvas(const engine::ui::Canvas& canvas);
  static bool IsFullWidth(const engine::ui::Rect& r, float insetUnits);
  static float GetEdgeOffset(const engine::ui::Rect& r, float insetUnits);

  // The device's safe area, from the engine's insets.
  static SafeRect DeviceSafeArea(glm::vec2 screen);

 private:
  void InsetCanvas(engine::ui::Canvas& canvas);
  void PushChildren(engine::ui::Rect& r, bool onlyIgnoringLayout = false);
  void RestoreAuthoredPositions();
  void PurgeDestroyed();

  struct Authored {
    engine::scene::Ref<engine::ui::Rect> rect;  // empty once the element is destroyed
    float x = 0;                                // its anchored x before the move
  };
  std::unordered_map<engine::ui::Rect*, Authored> authoredPositionsX_;
  std::vector<engine::ui::Rect*> deadKeys_;
  std::vector<engine::ui::Rect*> pending_;
  SafeRect appliedSafeArea_;
  glm::ivec2 appliedScreen_{0};
  float sideInset_ = 0;  // pixels; 0 moves nothing
  double nextRescanTime_ = 0;
  double now_ = 0;
  int framesUntilApply_ = 0;
  std::vector<engine::base::Watch::Handle> watches_;  // safearea.inset (pixels) and safearea.moved
};

}  // namespace core::ui

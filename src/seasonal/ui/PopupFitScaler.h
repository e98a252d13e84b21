#pragma once
#include <glm/vec2.hpp>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Layouter.h"

namespace seasonal::ui {

// Zooms a centred pop-up so that it fits the safe area of its parent: never above the reference scale,
// never below 0.05. It computes on every layout, so a rotation or a new safe area shows at once.
class PopupFitScaler : public engine::scene::Comp<PopupFitScaler>, public engine::ui::Layouter {
 public:
  struct Area {
    float x = 0, y = 0, width = 1, height = 1;  // fractions of the screen, y from the bottom
  };

  glm::vec2 designReferenceResolution{1080, 1920};
  float maxWidthFraction = 0.9f;
  float maxHeightFraction = 0.9f;
  float topReservedFraction = 0.08f;  // of the safe height, kept free for the top bar
  // Replaces the device's safe area for every scaler (tests, the debug screen).
  static inline std::optional<Area> SafeAreaOverride;

  float FitScale() const { return fitScale_; }  // the last zoom computed

  void Arrange(engine::ui::Rect& self, const engine::ui::LayoutContext& context) override;

  // All sizes in layout units of the parent.
  static float ComputeScale(glm::vec2 design, glm::vec2 parent, Area safe, glm::vec2 reference,
                            float maxWidthFraction = 0.9f, float maxHeightFraction = 0.9f,
                            float topReservedFraction = 0.08f);
  // The override, else the screen's safe area; the whole screen when the screen has no size.
  static Area GetNormalizedSafeArea(glm::vec2 screenPixels);

 private:
  struct Inputs {
    glm::vec2 design{-1}, parent{-1}, safeAt{-1}, safeSize{-1};
    bool operator==(const Inputs&) const = default;
  };
  Inputs last_;
  float fitScale_ = 1;
};

}  // namespace seasonal::ui

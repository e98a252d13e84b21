#pragma once
#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/ui/Layouter.h"
#include "engine/ui/Stack.h"

namespace engine::ui {

// Stretches its object over the parent minus the screen's unsafe edges (a notch, rounded corners, a
// gesture bar). The insets are screen pixels, shared by every safe area; the host sets the device's,
// and a test tool sets any to simulate a cut-out.
class SafeArea : public scene::Comp<SafeArea>, public Layouter {
 public:
  static void SetInsets(Padding pixels) { insets_ = pixels; }
  static Padding Insets() { return insets_; }

  // A strip along the bottom, in design units above the bottom inset, kept by something drawn over
  // the game (a banner ad) for as long as it shows; 0 when nothing is there.
  static void SetReservedBottom(float units) { reservedBottom_ = std::max(0.0f, units); }
  static float ReservedBottom() { return reservedBottom_; }

  // Whether this area also keeps clear of the reserved strip: on for the game's screens, off for what
  // is drawn over the strip itself.
  bool clearsReserved = false;

  void Arrange(Rect& self, const LayoutContext& context) override;

 private:
  static inline Padding insets_;
  static inline float reservedBottom_ = 0;
};

}  // namespace engine::ui

#pragma once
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

  void Arrange(Rect& self, const LayoutContext& context) override;

 private:
  static inline Padding insets_;
};

}  // namespace engine::ui

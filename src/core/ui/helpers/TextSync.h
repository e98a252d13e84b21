#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace core::ui::helpers {

// Copies one label's text into another every frame.
class TextSync : public engine::scene::Comp<TextSync> {
 public:
  engine::scene::Ref<engine::ui::Label> uiText;
  engine::scene::Ref<engine::ui::Label> tmpText;

  void Update(float dt) override;

  template <class V>
  void Describe(V& v) {
    v("uiText", uiText);
    v("tmpText", tmpText);
  }
};

}  // namespace core::ui::helpers

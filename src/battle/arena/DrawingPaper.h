#pragma once
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::render {
class MeshRenderer;
}

namespace battle::arena {

// The squared paper behind the drawing. At start its renderer shows when the feature drawingBackground
// is on. While it shows, the orthographic drawing view is seen without fog (the camera stands far off);
// at the fight's start the paper hides and the look's fog returns.
class DrawingBackgroundTest : public engine::scene::Comp<DrawingBackgroundTest> {
 public:
  engine::scene::Ref<engine::render::MeshRenderer> meshRenderer;

  template <class V>
  void Describe(V& v) {
    v("meshRenderer", meshRenderer);
  }

  void Start() override;
  void LateUpdate(float dt) override;
  void Hide();

  // Paper of the given size (world units) in the x-y plane, facing -z, ruled in square cells.
  struct PaperDef {
    float width = 30;
    float height = 40;
    float cell = 0.75f;   // world units between lines
    float line = 0.035f;  // line thickness, world units
  };
  static engine::render::Mesh Paper(const PaperDef& def);

 private:
  bool Shown() const;
  bool fogWas_ = false;
  bool holdingFog_ = false;
};

}  // namespace battle::arena

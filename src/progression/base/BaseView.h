#pragma once
#include "core/controller/RoundHooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::render {
class Camera;
}

namespace progression::base {

class TileManager;

// Swaps the drawing's camera and layer for the base's. Leaving the base ends build mode and closes the
// build inventory.
class BaseView : public engine::scene::Comp<BaseView>, public core::controller::BaseHooks {
 public:
  engine::scene::Ref<engine::render::Camera> baseCamera;
  engine::scene::Ref<engine::scene::Object> baseLayer, drawLayer;
  engine::scene::Ref<TileManager> tiles;

  void Show(bool showBase) override;

 private:
  engine::scene::Ref<engine::render::Camera> drawCamera_;
};

}  // namespace progression::base

#pragma once
#include "battle/cameras/CameraUtilities.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::cameras {

using engine::scene::Ref;

// The snapshot camera draws one frame over the corner each time P is pressed.
struct SnapshotKey : engine::scene::Comp<SnapshotKey> {
  Ref<battle::cameras::SingleFrameRenderer> snapshot;
  void Update(float) override {
    if (!snapshot || !engine::input::Input::Get().KeyDown("p")) return;
    snapshot->SetEnabled(false);
    snapshot->SetEnabled(true);
  }
};

}  // namespace battle::cameras

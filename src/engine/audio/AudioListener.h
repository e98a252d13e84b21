#pragma once
#include "engine/scene/Component.h"

namespace engine::audio {

// The ears of the scene: spatial sources are heard from this object's place and facing (its forward is
// its -z, as a camera looks). The last enabled listener to update wins. A muted listener hears nothing.
class AudioListener : public scene::Comp<AudioListener> {
 public:
  bool mute = false;

  void OnEnable() override { Follow(); }
  void LateUpdate(float) override { Follow(); }
  // Places the device's listener now, without waiting for the frame.
  void Follow();
};

}  // namespace engine::audio

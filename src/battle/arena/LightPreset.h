#pragma once
#include <string>

#include "battle/arena/LookPreset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace battle::arena {

// One look preset in the scene. Applying it sets its scene's sky, fog and light; its water is shown
// only from the fight's start.
class LightPreset : public engine::scene::Comp<LightPreset> {
 public:
  LookPreset look;
  bool applySkybox = true;
  bool applyFogColor = true;
  bool applyFogDistanceSettings = true;
  // On: the preset's own light replaces the scene's. Off: the scene's main light (the key light the
  // scene had before any preset woke) is back on.
  bool applyDirectionalLight = true;
  engine::scene::Ref<engine::scene::Object> waterObject;
  engine::scene::Ref<engine::scene::Object> waterSplashParticle;

  template <class V>
  void Describe(V& v) {
    v("waterObject", waterObject);
    v("waterSplashParticle", waterSplashParticle);
  }

  void Awake() override;
  void Start() override;
  void ApplyPreset();
  // Shows the water; bound to the game controller's fight start when there is one.
  void EnableWaterObject();
};

}  // namespace battle::arena

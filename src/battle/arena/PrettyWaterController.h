#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::arena {

// A sky gradient that a scene may switch to: zenith, horizon band and below it.
struct Skybox {
  glm::vec3 top{0.36f, 0.66f, 0.98f};
  glm::vec3 horizon{0.80f, 0.92f, 1.0f};
  glm::vec3 bottom{0.93f, 0.97f, 1.0f};
  void ApplyTo(engine::scene::Scene& scene) const;
};

// The newer water and sky. When it is made, unless the configuration switches feature waterAndSky off:
// the old lighting and the old flat water go, the default sky is set and the moving water and the sky's
// clouds show. Nothing happens later.
class PrettyWaterController : public engine::scene::Comp<PrettyWaterController> {
 public:
  engine::scene::Ref<engine::scene::Object> lightManager, oldWater, newWater, clouds;
  Skybox defaultSkybox;

  template <class V>
  void Describe(V& v) {
    v("lightManager", lightManager);
    v("oldWater", oldWater);
    v("newWater", newWater);
    v("clouds", clouds);
  }

  void Awake() override;
};

}  // namespace battle::arena

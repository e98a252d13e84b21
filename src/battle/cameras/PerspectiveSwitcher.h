#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace battle::cameras {

// Shows the drawing screen through an orthographic projection and blends into perspective when the
// fight starts. Needs a Camera and a MatrixBlender on its object.
class PerspectiveSwitcher : public engine::scene::Comp<PerspectiveSwitcher> {
 public:
  glm::mat4 ortho{1};
  glm::mat4 perspective{1};
  float fov = 60;  // degrees, vertical
  float nearClip = 0.3f;
  float farClip = 1000;
  float orthographicSize = 50;  // half the view's height, world units
  float aspect = 0;             // width / height at the last build
  bool orthoOn = false;         // the orthographic projection is in force or being blended to

  static constexpr float kToPerspectiveSeconds = 0.8f;
  static constexpr float kToOrthoSeconds = 3;

  void Start() override;
  void Update(float dt) override;
  // Flips between the two projections (the round calls it once, at fight start).
  void EnableSwitch();
  // Rebuilds both matrices for an aspect (width / height).
  void Build(float newAspect);
};

}  // namespace battle::cameras

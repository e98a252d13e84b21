#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace battle::effects {

// The height of the ground under a world x, for looks that land (debris); a scene service, so it ends
// with its scene. Without a profile nothing lands.
struct GroundProfile : engine::scene::SceneService {
  explicit GroundProfile(engine::scene::Scene& /*scene*/) {}
  std::function<float(float x)> heightAt;
  static GroundProfile& Of(engine::scene::Scene& scene) { return scene.Service<GroundProfile>(); }
};

// A chunk that flies, tumbles and bounces on the ground, shrinking away at the end of its life. Its
// ground is the scene's GroundProfile, so it needs no physics world of its own; each bounce is a contact
// with the ground for a ShardImpactSound on the chunk.
class Debris : public engine::scene::Comp<Debris> {
 public:
  glm::vec3 velocity{0};  // units per second
  glm::vec3 spin{0};      // degrees per second about each axis
  float lifetime = 2.5f;  // seconds
  float age = 0;
  float gravity = -20;  // units per second squared; a toy world falls fast
  float bounciness = 0.35f;
  float radius = 0.2f;  // world units from its centre to the ground when resting

  void Update(float dt) override;
  // The fraction of the chunk's size left now.
  float ScaleLeft() const;

 private:
  glm::vec3 baseScale_{0};
};

}  // namespace battle::effects

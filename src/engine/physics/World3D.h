#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Scene.h"

class btDiscreteDynamicsWorld;

namespace engine::physics {

class Body3D;
class Joint3D;

struct WorldSettings3D {
  glm::vec3 gravity{0, -9.81f, 0};
  int substeps = 2;  // equal parts of every Step
};

// The scene's 3D physics world, for debris and ragdolls. Like World2D it advances only when the game
// calls Step; Bullet objects of destroyed components are removed before the next step.
class World3D : public scene::SceneService {
 public:
  explicit World3D(scene::Scene& scene);
  ~World3D() override;

  WorldSettings3D settings;  // read at every Step

  // Substeps dt with the forces added since the last Step, then writes positions and rotations back.
  void Step(float dt);

  // For the physics components only.
  btDiscreteDynamicsWorld& Native();
  void Register(Body3D& body);
  void Register(Joint3D& joint);
  void Unregister(Body3D& body);
  void Unregister(Joint3D& joint);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics

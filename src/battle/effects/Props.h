#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "battle/carts/Piece.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

// Small looks that pieces, carts and arena props carry.
namespace battle::effects {

// An endless pulse of the object's scale (yoyo, in-out cubic).
class ScaleEffector : public engine::scene::Comp<ScaleEffector> {
 public:
  float size = 1.05f;
  float duration = 0.5f;  // seconds, one way
  void Start() override;
};

// Publishes its object's position to the shaders as "_PincherPos".
class ShaderPincher : public engine::scene::Comp<ShaderPincher> {
 public:
  void Start() override { Publish(); }
  void Update(float) override { Publish(); }

 private:
  void Publish();
};

// Draws the particles of its object's ParticleSystem toward a target, and kills those that reach it. On an
// interface emitter (ParticleImages) with an interface target, the target's centre is taken in the
// emitter's design units.
class ParticleMover : public engine::scene::Comp<ParticleMover> {
 public:
  engine::scene::Ref<engine::scene::Object> target;
  float attractionThreshold = 1;  // world units: the pull fades inside this radius
  float killDistance = 0.1f;      // world units
  float startSpeed = 5;           // units per second, the system's constant start speed

  template <class V>
  void Describe(V& v) {
    v("target", target);
  }

  void LateUpdate(float dt) override;
  // Where the target stands in the particles' space.
  glm::vec3 TargetPoint(const engine::scene::Object& to) const;
  // One frame's pull on the particles of a system toward a point.
  void Attract(std::vector<engine::render::Particle>& particles, glm::vec3 to, float dt) const;
};

// Spins a wheel's look about its own z axis while its piece holds together; the driving calls it every
// frame (player) or physics step (enemy).
class WheelVisual : public engine::scene::Comp<WheelVisual> {
 public:
  engine::scene::Ref<carts::Piece> piece;  // the nearest piece among its parents, found at start

  template <class V>
  void Describe(V& v) {
    v("piece", piece);
  }

  void Start() override;
  void RotateWheels(float speedDegrees);
};

// How a piece's look is turned along the stroke; data for the piece look.
class PieceVisual : public engine::scene::Comp<PieceVisual> {
 public:
  enum class RotationAxis { up = 0, forward = 1, right = 2 };
  RotationAxis rotationAxis = RotationAxis::up;
  bool followLine = false;
  glm::vec3 rotationOffset{0};
  glm::vec3 rotationRandomization{0};
  glm::vec3 RotAxis() const;
};

// An animation state that removes the animated object once the state has played through.
class DestroyOnExit : public engine::anim::StateBehaviour {
 public:
  void OnStateEnter(engine::anim::Animator& animator, const engine::anim::StateInfo& state) override;
};

}  // namespace battle::effects

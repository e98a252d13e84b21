/*
 * Small behaviours that move, turn, pulse or remove the object they sit on. Most work directly on
 * the transform from a scene callback; ParticleMover instead rewrites the particles of a sibling
 * system in LateUpdate, first finding the target in their space and then pulling each one.
 */
#include "battle/effects/Props.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Rect.h"

namespace battle::effects {

void ScaleEffector::Start() {
  engine::tween::Scale(transform(), size, duration)
      .SetLoops(engine::tween::Tweener::kInfinite, engine::tween::LoopType::yoyo)
      .SetEase(engine::tween::Ease::inOutCubic);
}

void ShaderPincher::Publish() {
  engine::render::ShaderGlobals::SetGlobalVector("_PincherPos", glm::vec4(transform().Position(), 0));
}

void ParticleMover::LateUpdate(float dt) {
  auto* system = object().Get<engine::render::ParticleSystem>();
  engine::scene::Object* to = target.Get();
  if (system && to) Attract(system->Particles(), TargetPoint(*to), dt);
}

glm::vec3 ParticleMover::TargetPoint(const engine::scene::Object& to) const {
  const auto* from = object().Get<engine::ui::Rect>();
  const auto* rect = to.Get<engine::ui::Rect>();
  if (!from || !rect) return to.transform.Position();
  // Interface particles live in design units from their emitter's centre, y up (ParticleImages).
  const glm::vec2 d = rect->CanvasBox().Center() - from->CanvasBox().Center();
  // The y difference changes sign because canvas boxes count y downward: a target 100 right of and
  // 50 below the emitter gives an offset of (100, -50, 0).
  return transform().Position() + glm::vec3(d.x, -d.y, 0);
}

void ParticleMover::Attract(std::vector<engine::render::Particle>& particles, glm::vec3 to, float dt) const {
  // Squared, to be compared with the squared distance s.
  const float r = attractionThreshold * attractionThreshold;
  for (engine::render::Particle& p : particles) {
    const glm::vec3 d = to - p.position;
    const float s = glm::dot(d, d);
    // A particle sitting on the target has no direction, and dividing by its distance would give
    // NaN.
    glm::vec3 direction = s > 1e-10f ? d / std::sqrt(s) : glm::vec3(0);
    // The ratio is of squares, so at half the threshold the pull is a quarter.
    if (s <= r) direction *= s / r;  // the pull fades inside the threshold
    const float remaining = p.lifetime - p.age;
    // The pull grows as life runs out: with startSpeed 5 and lifetime 1 it is about 5.5 at birth
    // and 51 at the end, where the 0.1 keeps the divisor above zero.
    const float speed = startSpeed / (remaining + 0.1f) + p.lifetime;
    p.position += direction * speed * dt;
    // s is from before this step, so a particle moved onto the target just now is not marked until
    // a later call.
    if (s < killDistance * killDistance) p.age = p.lifetime + 0.1f;  // dies at the next simulation
  }
}

void WheelVisual::Start() {
  // A piece that was already set is kept.
  if (!piece) piece = object().GetInParent<carts::Piece>();
}

void WheelVisual::RotateWheels(float speedDegrees) {
  if (!piece || !piece->alive) return;
  // No time step enters here: the argument is the turn for this one call, and 90 turns the wheel
  // by -90 degrees about z.
  transform().localRotation =
      transform().localRotation * glm::angleAxis(glm::radians(-speedDegrees), glm::vec3(0, 0, 1));
}

glm::vec3 PieceVisual::RotAxis() const {
  switch (rotationAxis) {
    case RotationAxis::forward: return {0, 0, 1};
    case RotationAxis::right: return {1, 0, 0};
    case RotationAxis::up: break;
  }
  return {0, 1, 0};
}

// The countdown starts on entering the state and lasts state.length; leaving the state plays no
// part.
void DestroyOnExit::OnStateEnter(engine::anim::Animator& animator, const engine::anim::StateInfo& state) {
  engine::scene::Object* target = &animator.object();
  engine::tween::Tweens::Of(animator.scene()).DelayedCall(animator, state.length, [target] {
    target->Destroy();
  });
}

}  // namespace battle::effects

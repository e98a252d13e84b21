/*
 * Runs a harpoon from launch to release: the first valid touch joins it to what it hit, and
 * FixedUpdate then pulls until the gap closes or time runs out. pullingPlayer selects who moves: a
 * hooked enemy is drawn to the muzzle, while a hold on ground or an obstacle draws the launcher's
 * own body to the harpoon. Initialize must run at each launch, since it clears the hook state and
 * sets the origin.
 */
#include "battle/weapons/HarpoonPulling.h"

#include "battle/carts/Flags.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"

namespace battle::weapons {

using engine::physics::Body2D;
using engine::physics::Collider2D;
using engine::physics::FixedJoint2D;

namespace {

glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 d = to - from;
  const float length = glm::length(d);
  // Coinciding points give a zero vector, hence no force; an offset of (3, 4) gives (0.6, 0.8).
  return length > 0 ? d / length : glm::vec2(0);
}

}  // namespace

void HarpoonPulling::Awake() {
  rb = object().Get<Body2D>();
  if (!lineRenderer) lineRenderer = object().Get<engine::render::LineRenderer>();
  // Both ends of the line are given as world positions.
  if (auto* line = lineRenderer.Get()) line->worldSpace = true;
}

void HarpoonPulling::Initialize(engine::scene::Object& origin) {
  // A pooled harpoon whose pull never ended (its hooked body or muzzle went away) flies again as new.
  if (auto* joint = fixedJoint.Get()) joint->Destroy();
  fixedJoint = {};
  hookedEnemyRb = {};
  hasStuck = isPulling = pullingPlayer = false;
  pullTimer = 0;
  weaponOrigin = origin;
  if (auto* line = lineRenderer.Get()) {
    line->SetEnabled(true);
    line->SetPositions({origin.transform.Position(), transform().Position()});
  }
}

void HarpoonPulling::OnContactEnter2D(const engine::physics::Contact2D& contact) {
  if (auto* other = contact.other.Get()) Touch(*other);
}

void HarpoonPulling::OnTriggerEnter2D(Collider2D& other) { Touch(other); }

void HarpoonPulling::Touch(Collider2D& other) {
  // The first hook wins, and later touches change nothing until Initialize clears the flag.
  if (hasStuck) return;
  if (IsInEnemyLayer(other.object())) {
    // An enemy collider without a body cannot be pulled, so the harpoon stays unhooked and may
    // still catch something else.
    if (auto* body = other.AttachedBody()) HookEnemy(*body);
    return;
  }
  if (other.object().tag == "Ground" || other.object().tag == "Obstacle") HookGround(other);
}

void HarpoonPulling::Hold(Body2D* to) {
  hasStuck = true;
  if (auto* own = rb.Get()) {
    // The harpoon is stopped before the joint is made, so its flight speed is not carried into
    // what it hit.
    own->SetVelocity({0, 0});
    own->SetAngularVelocity(0);
  }
  fixedJoint =
      to ? object().Add<FixedJoint2D>(engine::scene::Ref<Body2D>(*to)) : object().Add<FixedJoint2D>();
  pullTimer = 0;
  isPulling = true;
}

void HarpoonPulling::HookEnemy(Body2D& enemyRb) {
  Hold(&enemyRb);
  hookedEnemyRb = enemyRb;
  pullingPlayer = false;
  carts::PlaySound("hit");
  carts::PlaySound("harpoonPull");
}

void HarpoonPulling::HookGround(Collider2D& collider) {
  // Ground may have no body; Hold then makes the joint without one.
  Hold(collider.AttachedBody());
  pullingPlayer = true;
  carts::PlaySound("harpoonPull");
}

void HarpoonPulling::FixedUpdate(float dt) {
  const glm::vec2 here = rb ? rb->Position() : glm::vec2(transform().Position());
  auto* origin = weaponOrigin.Get();
  // The range limit is checked before isPulling, so it ends a missed shot as well as a pull.
  if (origin && glm::distance(glm::vec2(origin->transform.Position()), here) > maximumDistance) {
    ReleaseHarpoon();
    return;
  }
  if (!isPulling) return;
  pullTimer += dt;
  float distance = 0;
  if (pullingPlayer) {
    // The search goes up from the muzzle, which need not carry the body itself.
    Body2D* own = origin ? origin->GetInParent<Body2D>() : nullptr;
    if (!own) return;
    own->AddForce(Direction(own->Position(), here) * retractionForce);
    distance = glm::distance(own->Position(), here);
  } else {
    Body2D* hooked = hookedEnemyRb.Get();
    if (!hooked || !origin) return;
    const glm::vec2 to(origin->transform.Position());
    hooked->AddForce(Direction(hooked->Position(), to) * retractionForce);
    distance = glm::distance(hooked->Position(), to);
  }
  // pullTimer counts from the hook, not the launch, so a long flight does not shorten the pull.
  if (distance <= releaseThreshold || pullTimer >= pullTimeout) ReleaseHarpoon();
}

void HarpoonPulling::LateUpdate(float /*dt*/) {
  auto* line = lineRenderer.Get();
  auto* origin = weaponOrigin.Get();
  if (!line || !origin || !line->enabled()) return;
  line->SetPositions({origin->transform.Position(), transform().Position()});
}

void HarpoonPulling::ReleaseHarpoon() {
  isPulling = false;
  if (auto* joint = fixedJoint.Get()) joint->Destroy();
  carts::StopSound("harpoonPull");
  if (auto* line = lineRenderer.Get()) line->SetEnabled(false);
  // The object is destroyed rather than returned, and the launcher builds a new harpoon when that
  // pool slot comes round again.
  object().Destroy();
}

}  // namespace battle::weapons

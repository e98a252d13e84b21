/*
 * Replaces the 2D world's gravity with a force toward a ring, applied to cart wheels and pieces on
 * each fixed step. Start collects the carts once, so a cart that appears later is not pulled.
 */
#include "battle/arena/CustomCircularGravity.h"

#include "battle/carts/Cart.h"
#include "battle/carts/Piece.h"
#include "engine/base/Log.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Scene.h"

namespace battle::arena {

namespace {

glm::vec2 Normalised(glm::vec2 v) {
  const float l = glm::length(v);
  return l > 1e-5f ? v / l : glm::vec2(0);
}

}  // namespace

glm::vec2 CustomCircularGravity::RingForce(glm::vec2 p, glm::vec2 centre, float radius, float acceleration,
                                           float mass) {
  // With radius 5, a body 3 units from the centre is pushed outward and one 8 units away inward,
  // both at full strength, since distance does not scale the force. Multiplying by mass gives
  // light and heavy bodies the same acceleration.
  const glm::vec2 nearest = centre + Normalised(p - centre) * radius;
  return Normalised(nearest - p) * acceleration * mass;
}

void CustomCircularGravity::Start() {
  for (auto* cart : scene().FindComponents<carts::Cart>()) carts.emplace_back(cart);
  // World gravity would otherwise add to the ring's force.
  scene().Service<engine::physics::World2D>().settings.gravity = glm::vec2(0);
}

void CustomCircularGravity::FixedUpdate(float /*dt*/) {
  if (!ringCenter) return;
  const glm::vec2 c(ringCenter->transform.Position());
  auto pull = [&](const engine::scene::Ref<carts::Piece>& ref, const char* kind) {
    carts::Piece* piece = ref.Get();
    if (!piece || !piece->body) return;
    auto* rb = piece->rb();
    if (!rb) {
      engine::base::Log::Warning("{}{} has no 2D rigid body", kind, piece->object().name);
      return;
    }
    rb->AddForce(RingForce(rb->Position(), c, ringRadius, gravityForce, rb->Mass()));
  };
  for (auto& ref : carts) {
    carts::Cart* cart = ref.Get();
    if (!cart) continue;
    for (auto& w : cart->wheels) pull(w, "Wheel ");
    for (auto& p : cart->pieces) pull(p, "Piece ");
  }
}

}  // namespace battle::arena

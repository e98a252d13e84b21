#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/match/LevelManager.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/ScreenParts.h"
#include "meta/chestroom/ChestroomController.h"

namespace meta::chestroom {

using namespace core::ui::parts;
using core::services::OrvanePellix;
using engine::scene::Ref;

constexpr float kPickupRadius = 1.1f;  // world units from a piece of the player's cart to the key
constexpr float kKeyLift = 1.0f;       // world units above the cart's lowest piece
constexpr float kKeyScale = 1.6f;

// The key in the arena: spins where the fight start put it until a piece of the player's cart reaches it.
class ArenaKey : public engine::scene::Comp<ArenaKey> {
 public:
  Ref<battle::match::LevelManager> level;
  bool armed = false;
  float t = 0;

  void Place(glm::vec3 at) {
    auto* cart = level ? level->player.Get() : nullptr;
    if (!cart) return;
    float low = cart->transform().Position().y, z = cart->transform().Position().z;
    for (const auto& piece : cart->pieces)
      if (piece) low = std::min(low, piece->transform().Position().y);
    object().transform.localPosition = {at.x, low + kKeyLift, z};
    object().transform.localScale = glm::vec3(kKeyScale);
    object().SetActive(true);
    armed = true;
  }
  void Update(float dt) override {
    if (!armed) return;
    t += dt;
    object().transform.localRotation = glm::angleAxis(t * 2.5f, glm::vec3{0, 1, 0});
    auto* cart = level ? level->player.Get() : nullptr;
    auto* room = ChestroomController::inst.Get();
    if (!cart || !room) return;
    const glm::vec3 at = object().transform.Position();
    for (const auto& piece : cart->pieces)
      if (piece && glm::distance(piece->transform().Position(), at) < kPickupRadius) {
        armed = false;  // one key per match
        object().SetActive(false);
        OrvanePellix::TrackCustomEventWithContext("ChestroomKeyCollected");
        room->CollectKey(at, true, 1);
        return;
      }
  }
};

}  // namespace meta::chestroom

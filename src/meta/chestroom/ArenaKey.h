/*
 * Shows a spinning key in the arena and turns the first touch by the player's cart into a
 * collected key. Place sets it at a given x beside the cart's own height and depth and arms it;
 * Update then turns it and measures its distance to the cart's pieces. On a touch it disarms and
 * hides itself, then hands the pickup to ChestroomController::CollectKey, which does the counting.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/carts/Cart.h"
#include "battle/carts/LookFace.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/effects/Props.h"
#include "battle/match/LevelManager.h"
#include "battle/weapons/ScreenPoint.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "core/ui/Confetti.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ParticleImages.h"
#include "engine/ui/kit/Kit.h"
#include "meta/chestroom/ChestroomController.h"
#include "meta/liveops/UICollectableController.h"
#include "meta/widgets/Effects.h"
#include "meta/widgets/MenuWidgets.h"
#include "meta/widgets/RewardFlights.h"

namespace meta::chestroom {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using battle::carts::SkinType;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using engine::tween::Ease;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;

// Measured in three dimensions, so the lift uses up most of it: a lowest piece straight below the
// key is 1.0 away, which leaves about 0.46 sideways (the root of 1.21 - 1.0).
constexpr float kPickupRadius = 1.1f;  // world units from a piece of the player's cart to the key
constexpr float kKeyLift = 1.0f;       // world units above the cart's lowest piece
constexpr float kKeyScale = 1.6f;

// The key in the arena: spins where the fight start put it until a piece of the player's cart reaches it.
class ArenaKey : public engine::scene::Comp<ArenaKey> {
 public:
  Ref<battle::match::LevelManager> level;
  bool armed = false;
  float t = 0;

  // Only x is taken from `at`. Without a player's cart nothing changes, and a key that was not
  // armed stays so.
  void Place(glm::vec3 at) {
    auto* cart = level ? level->player.Get() : nullptr;
    if (!cart) return;
    float low = cart->transform().Position().y, z = cart->transform().Position().z;
    // Empty refs are skipped; the cart's own height is the starting value, so a cart without
    // pieces still gives one.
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
    // Radians: 2.5 a second is one turn in about 2.5 seconds.
    object().transform.localRotation = glm::angleAxis(t * 2.5f, glm::vec3{0, 1, 0});
    auto* cart = level ? level->player.Get() : nullptr;
    auto* room = ChestroomController::inst.Get();
    // Without a cart or a room the key keeps spinning and stays armed, so it can still be picked
    // up later.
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

/*
 * Moves its own object to a point between the two seats and, separately, swings the main camera
 * from a distant flat view to a near perspective one. The counter orders this: 0 waits for play
 * and a camera, 1 lasts only during the swap's set-up, 2 follows the seats, and 3 follows them
 * while the ending tweens run. Init must come before Update, which relies on its seats, zoom and
 * base height.
 */
#include "battle/cameras/CameraPoint.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "battle/cameras/CameraUtilities.h"
#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace battle::cameras {

namespace {

using carts::GameState;

constexpr float kSwapDelay = 0.1f, kSwapSeconds = 0.5f;
constexpr float kFarFov = 3;  // degrees: from far away the arena looks flat
constexpr glm::vec3 kFarPosition{0.21f, 0, -523.7f};
constexpr glm::vec3 kNearPosition{7.25f, 13.94f, -50};
constexpr glm::vec3 kNearEuler{15, 0, 0};
constexpr float kEndZoom = 15, kEndSeconds = 1, kEndDrop = -8;

}  // namespace

void CameraPoint::Init() {
  seatPlayer = player ? player->seat : engine::scene::Ref<carts::Piece>();
  seatEnemy = enemy ? enemy->seat : engine::scene::Ref<carts::Piece>();
  const float aspect = ScreenAspect();
  // Tall, narrow screens take zoomX: 9 by 19.5 is about 0.46, while 9 by 16 is 0.5625 and takes
  // zoom6.
  zoom = aspect > 0.4f && aspect < 0.5f ? zoomX : zoom6;
  // Read once, so the drop is measured from a fixed height and does not add up as Update moves the
  // object.
  baseY_ = transform().Position().y;
  drop_ = 0;
}

glm::vec3 CameraPoint::Between(float px, float ex) const {
  // The x is the midpoint: px -6 and ex 10 give -6 + 8 = 2. The distance grows with the gap, so a
  // zoom of 20 gives z -36.
  return {px + (px - ex) * -0.5f, baseY_ + drop_, -(zoom + std::fabs(px - ex))};
}

void CameraPoint::Update(float /*dt*/) {
  const GameState state = carts::FightContext::Of(scene()).State();
  auto* cam = engine::render::Camera::Main();
  if (state == GameState::play && counter == 0 && cam) {
    engine::base::Log::Info("camera swap init");
    cam->orthographic = false;
    cam->ResetProjectionMatrix();
    cam->fieldOfView = kFarFov;
    cam->transform().SetPosition(kFarPosition);
    counter = 1;
    auto& t = cam->transform();
    // Position, rotation and field of view share one delay and duration, so the angle opens from 3
    // to 60 degrees exactly while the camera comes in.
    engine::tween::Move(t, kNearPosition, kSwapSeconds).SetDelay(kSwapDelay);
    engine::tween::Rotate(t, glm::quat(glm::radians(kNearEuler)), kSwapSeconds).SetDelay(kSwapDelay);
    const engine::scene::Ref<engine::render::Camera> c(cam);
    // Both functions test the reference, since the camera may go before the tween ends.
    engine::tween::Tweens::Of(scene())
        .To<float>([c] { return c ? c->fieldOfView : 60.0f; },
                   [c](float v) {
                     if (c) c->fieldOfView = v;
                   },
                   60.0f, kSwapSeconds)
        .SetDelay(kSwapDelay)
        .SetTarget(*cam);
    counter = 2;
  }
  const bool ending = state == GameState::gameover || state == GameState::win;
  // Counter 3 is let through because the ending tweens only change zoom and drop_; the object
  // moves when Between reads them here.
  if ((state == GameState::play || ending) && (counter == 2 || counter == 3) && seatPlayer && seatEnemy)
    transform().SetPosition(
        Between(seatPlayer->transform().Position().x, seatEnemy->transform().Position().x));
  if (ending && counter == 2) {
    // Set at once so that the ending tweens start a single time.
    counter = 3;
    engine::tween::Tweens::Of(scene())
        .To<float>([this] { return zoom; }, [this](float v) { zoom = v; }, kEndZoom, kEndSeconds)
        .SetTarget(*this);
    engine::tween::Tweens::Of(scene())
        .To<float>([this] { return drop_; }, [this](float v) { drop_ = v; }, kEndDrop, kEndSeconds)
        .SetTarget(*this);
    engine::base::Log::Info("gameover zoom");
  }
}

}  // namespace battle::cameras

/*
 * Frames the fight from a list of targets: Init fills it, and each late update glides toward the
 * targets' centre and eases the field of view toward what their spread asks for. The end zooms do
 * not move the camera themselves; they cut the target list and change offset, smoothTime and
 * maxZoom, and the same late update carries the camera there. The list's order matters: index 0 is
 * the player's side and index 1 the enemy's, and the closing walls come after them.
 */
#include "battle/cameras/MultipleTargetCamera.h"

#include <algorithm>
#include <cmath>

#include "battle/cameras/CameraUtilities.h"
#include "core/config/ABTestManager.h"
#include "core/config/FeatureManager.h"
#include "core/controller/GameController.h"
#include "engine/base/Log.h"
#include "engine/base/Maths.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace battle::cameras {

using engine::scene::Object;

namespace {

using Flag = core::config::Feature<bool> core::config::FeatureConfiguration::*;

// A missing configuration counts as the feature being off.
bool On(Flag flag) {
  const auto* config = core::config::FeatureManager::Config();
  return config && static_cast<bool>(config->*flag);
}

bool NewCamera() { return On(&core::config::FeatureConfiguration::newCamera); }
bool BattleTimer() { return On(&core::config::FeatureConfiguration::BattleTimer); }
bool DestroyAllOnWin() { return On(&core::config::FeatureConfiguration::DestroyAllPiecesOnWin); }
bool NoZoom() { return On(&core::config::FeatureConfiguration::noZoomCamera); }

constexpr float kPitch = 15;             // degrees, the fight's look down
constexpr float kFastSmoothTime = 0.1f;  // seconds, from 0.8 s after Init
constexpr float kVictoryHeight = 16;
constexpr float kSuddenDeathWidest = 120;  // degrees, while the walls first join the frame

}  // namespace

void MultipleTargetCamera::Start() {
  if (auto* ab = core::config::ABTestManager::instance()) rotatingCameraOnWin = ab->rotatingCameraOnWin;
  const float aspect = ScreenAspect();
  // Both bounds are exclusive: a 1080 × 2400 screen (0.45) gets 75 degrees as its widest view, a
  // 9:16 one keeps 65.
  if (aspect < 0.5f && aspect > 0.4f) minZoom = XZoom;
}

engine::render::Camera* MultipleTargetCamera::Cam() const { return object().Get<engine::render::Camera>(); }

// The player's target must come first and the enemy's second, because the end zooms drop them by
// index. The first 0.8 seconds glide with the slower smoothTime, after which the camera follows
// tightly.
void MultipleTargetCamera::Init(const std::vector<Object*>& newTargets) {
  if (NewCamera()) return;
  if (BattleTimer()) {
    isMinZoomSet = false;
    isWallsAdded = false;
  }
  targets.clear();
  for (Object* t : newTargets) targets.emplace_back(t);
  engine::tween::Tweens::Of(scene()).DelayedCall(
      *this, 0.8f, [this] { smoothTime = kFastSmoothTime; }, true);
  rotationState = 0;
}

bool MultipleTargetCamera::Contains(const Object* target) const {
  return std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.Get() == target; });
}

void MultipleTargetCamera::AddTarget(Object* target) {
  if (target && !Contains(target)) targets.emplace_back(target);
}

void MultipleTargetCamera::RemoveTarget(Object* target) {
  // A null would match the first emptied ref and erase it, shifting the indices that the end zooms
  // rely on.
  if (!target) return;
  auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.Get() == target; });
  if (it != targets.end()) targets.erase(it);
}

void MultipleTargetCamera::RemoveAt(size_t index) {
  if (index < targets.size()) targets.erase(targets.begin() + static_cast<long>(index));
}

std::vector<glm::vec3> MultipleTargetCamera::Positions() const {
  std::vector<glm::vec3> out;
  out.reserve(targets.size());
  for (const Target& t : targets)
    if (Object* o = t.Get()) out.push_back(o->transform.Position());
  return out;
}

// Takes the middle of the bounding box, not the average: targets at x 0, 2 and 10 give 5, not 4.
// With no live target it returns the camera's own position. With DestroyAllPiecesOnWin on and four
// live targets, only the last two count.
glm::vec3 MultipleTargetCamera::GetCenterPoint() const {
  const auto points = Positions();
  if (points.empty()) return transform().Position();
  if (DestroyAllOnWin() && points.size() == 4) return (points[2] + points[3]) * 0.5f;
  if (points.size() == 1) return points[0];
  glm::vec3 lo = points[0], hi = points[0];
  for (const glm::vec3& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return (lo + hi) * 0.5f;
}

// Measures x alone, so height differences do not widen the view; a single target gives 0.
float MultipleTargetCamera::GetGreatestDistance() const {
  const auto points = Positions();
  if (points.empty()) return 0;
  auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                      [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x; });
  return hi->x - lo->x;
}

void MultipleTargetCamera::LateUpdate(float dt) {
  if (targets.empty() || NewCamera()) return;
  if (rotationState == 0) {
    RotateCam({kPitch, 0, 0}, 0.3f);
    rotationState = 1;
  }
  Move(dt);
  Zoom(dt);
}

// With the default offset, a centre at (3, 2) gives the goal (3, 14, -48). SmoothDamp keeps its
// speed in velocity from frame to frame, so a changed goal bends the glide without a jerk.
void MultipleTargetCamera::Move(float dt) {
  const glm::vec3 c = GetCenterPoint();
  // The centre's height drives the depth: a cart high up pulls the camera back, not up.
  const glm::vec3 goal{c.x + offset.x, offset.y, c.y + offset.z};
  transform().localPosition =
      engine::base::SmoothDamp(transform().localPosition, goal, velocity, smoothTime, dt);
}

float MultipleTargetCamera::WantedFieldOfView(float dt) {
  const float s = std::clamp(GetGreatestDistance() / zoomLimiter, 0.0f, 1.0f);
  float widest = minZoom;
  if (BattleTimer() && isMinZoomSet) {
    const float k = std::clamp(currentTime / durationCamMoveOnBattleTimer, 0.0f, 1.0f);
    minZoomBackup = minZoom + (maxZoom - minZoom) * k;
    currentTime += dt;
    // Once the game has ended the shrinking is undone, and the full width is available again.
    if (isGameEnd) minZoomBackup = minZoom;
    widest = minZoomBackup;
  } else if (BattleTimer() && isWallsAdded) {
    widest = kSuddenDeathWidest;
  }
  return std::max(maxZoom + (widest - maxZoom) * s, FieldOfViewToFit());
}

// Turns the needed half width into a horizontal half angle, then into a vertical one through the
// aspect. Targets 30 apart at height 0, seen from 50 away on a 0.5 screen: half width 18, tangent
// 0.36, divided by 0.5 is 0.72, so about 71.5 degrees, more than the spread's 61.25. A result of 0
// leaves the spread's zoom in charge.
float MultipleTargetCamera::FieldOfViewToFit() const {
  if (!keepAllInView || isWallsAdded || targets.size() < 2) return 0;
  // From where Move takes the camera, so the answer does not wait for the glide.
  const glm::vec3 c = GetCenterPoint();
  // The lower bounds here and on the aspect keep the divisions finite, and the cap of 150 keeps
  // the angle usable as a projection.
  const float distance = std::max(1.0f, c.z - (c.y + offset.z));
  const float halfWidth = GetGreatestDistance() * 0.5f + fitMargin;
  const float halfHorizontal = std::atan(halfWidth / distance);
  const float aspect = std::max(ScreenAspect(), 0.1f);
  return std::min(2 * glm::degrees(std::atan(std::tan(halfHorizontal) / aspect)), 150.0f);
}

void MultipleTargetCamera::Zoom(float dt) {
  const float wanted = WantedFieldOfView(dt);
  // Closes a fraction dt of the gap each frame, about 63% in a second at 60 frames per second. The
  // clamp stops a frame longer than a second from overshooting.
  if (auto* cam = Cam()) cam->fieldOfView += (wanted - cam->fieldOfView) * std::clamp(dt, 0.0f, 1.0f);
}

void MultipleTargetCamera::RotateCam(glm::vec3 eulerDegrees, float seconds) {
  engine::tween::RotateLocal(transform(), eulerDegrees, seconds);
}

void MultipleTargetCamera::AddWallsAsTarget(Object& leftWall, Object& rightWall) {
  isGameEnd = false;
  currentTime = 0;
  minZoomBackup = minZoom;
  isMinZoomSet = false;
  isWallsAdded = true;
  targets.emplace_back(&leftWall);
  targets.emplace_back(&rightWall);
  // The routine takes refs, not references, since a wall may be destroyed during its wait.
  StartRoutine(RemoveWallsFromTarget(&leftWall, &rightWall));
}

engine::scene::Routine MultipleTargetCamera::RemoveWallsFromTarget(Target left, Target right) {
  co_await engine::scene::Seconds{0.75f};
  for (const Target& wall : {left, right}) {
    Object* w = wall.Get();
    if (!w || w->children().empty()) continue;
    Object* child = w->children().front().get();
    if (!Contains(child)) continue;
    RemoveTarget(child);
    targets.emplace_back(w);
  }
  // From here WantedFieldOfView takes its shrinking branch, which it tests before the fixed 120
  // degrees; currentTime was zeroed above, so the shrinking starts at minZoom.
  isMinZoomSet = true;
}

void MultipleTargetCamera::GameOverWin() {
  using core::controller::GameoverTypes;
  const auto* gc = core::controller::GameController::Inst();
  // Without a game controller the ending counts as no fall, so the full victory zoom runs.
  const GameoverTypes ending = gc ? gc->goType : GameoverTypes::none;
  GameOverWin(ending == GameoverTypes::ground || ending == GameoverTypes::water);
}

void MultipleTargetCamera::GameOverWin(bool fallEnding) {
  if (fallEnding)
    VictoryFallZoom();
  else
    VictoryZoom();
}

void MultipleTargetCamera::VictoryZoom() {
  if (NewCamera() || NoZoom()) return;
  if (DestroyAllOnWin()) {
    isGameEnd = true;
    // Copied before the list is cleared. The enemy stays as sole target here, so the camera
    // watches its pieces go.
    Target enemy = targets.size() > 1 ? targets[1] : Target();
    targets.clear();
    if (enemy) targets.push_back(enemy);
    return;
  }
  engine::base::Log::Info("VictoryZoom");
  smoothTime = 0.4f;
  // With only the winner left the spread is 0, so WantedFieldOfView settles on maxZoom, now 25
  // degrees. FieldOfViewToFit stays out of it below two targets.
  if (targets.size() > 1) RemoveAt(1);
  offset.y = kVictoryHeight;
  maxZoom = victoryZoom;
  TurnAroundWinner();
}

// Yaw and side offset have opposite signs and belong together: the yaw turns over one second while
// Move glides to the shifted goal. Changing one alone would take the winner out of the middle.
void MultipleTargetCamera::TurnAroundWinner() {
  if (!rotatingCameraOnWin) return;
  const bool fromLeft = transform().localPosition.x <= -1.5f;
  RotateCam({kPitch, fromLeft ? -40.0f : 40.0f, 0}, 1);
  offset.x = fromLeft ? 57.0f : -47.0f;
}

// dropIndex names the loser: 1 after a win, 0 after a loss. Height and yaw stay as they were.
void MultipleTargetCamera::EndZoom(size_t dropIndex) {
  if (DestroyAllOnWin()) {
    isGameEnd = true;
    // Drops the walls first, because four live targets would make GetCenterPoint aim at the last
    // two.
    if (targets.size() == 4) targets.resize(2);
  }
  smoothTime = 0.4f;
  if (dropIndex < targets.size()) RemoveAt(dropIndex);
  maxZoom = victoryZoom;
}

void MultipleTargetCamera::VictoryFallZoom() {
  if (NewCamera() || NoZoom()) return;
  engine::base::Log::Info("VictoryFallZoom");
  EndZoom(1);
}

void MultipleTargetCamera::LossFallZoom() {
  if (NewCamera() || NoZoom()) return;
  engine::base::Log::Info("LossFallZoom");
  EndZoom(0);
}

void MultipleTargetCamera::MoveAfterNextButtonShownInDestroyAllPiecesOnWin() {
  if (targets.size() > 2) targets.resize(2);
  smoothTime = 0.4f;
  // A single remaining target is kept, since LateUpdate stops framing when the list is empty.
  if (targets.size() > 1) RemoveAt(1);
  offset.y = kVictoryHeight;
  maxZoom = victoryZoom;
  TurnAroundWinner();
}

}  // namespace battle::cameras

/*
 * Moves the two sudden death walls in two stages: EnableWalls places them and starts their rise,
 * then the CloseIn routine waits and slides them inwards. The handle in closing_ lets a restart or
 * a stop cancel a close that has not begun.
 */
#include "battle/match/DestroyingWalls.h"

#include "battle/match/Wall.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace battle::match {

namespace tw = engine::tween;
using engine::scene::Object;

// A marker gives a world position, while the fallback is local to the walls' parent. The wall may
// come from an earlier run, so it is reset and activated before it rises.
void DestroyingWalls::PlaceAtStart(Object& wall, const std::string& markerName, glm::vec3 fallback) {
  if (auto* w = wall.Get<Wall>()) w->ResetState();
  if (const Object* marker = scene().Find(markerName))
    wall.transform.SetPosition(marker->transform.Position());
  else
    wall.transform.localPosition = fallback;
  wall.SetActive(true);
  tw::MoveLocalAxis(wall.transform, 1, yPosAtGoingUp, movingUpDuration);
}

void DestroyingWalls::FollowArena(const Object& arena) {
  const glm::vec3 at = arena.transform.Position();
  // The first call only records the arena's place. Later ones move by the difference: from x 0 to
  // x 60, walls and markers shift by 60.
  if (followed_ && *followed_ != at) {
    const glm::vec3 shift = at - *followed_;
    transform().SetPosition(transform().Position() + shift);
    for (const std::string* name : {&leftWallPosName, &rightWallPosName})
      if (Object* marker = scene().Find(*name))
        marker->transform.SetPosition(marker->transform.Position() + shift);
  }
  followed_ = at;
}

void DestroyingWalls::EnableWalls() {
  if (!leftWall || !rightWall) return;
  PlaceAtStart(*leftWall, leftWallPosName, leftWallPos);
  PlaceAtStart(*rightWall, rightWallPosName, rightWallPos);
  // A close still waiting from an earlier call would pull the newly placed walls in too early.
  if (closing_) StopRoutine(closing_);
  closing_ = StartRoutine(CloseIn());
}

engine::scene::Routine DestroyingWalls::CloseIn() {
  // Waits out the rise and the pause, 1.15 seconds by default. The walls are tested again
  // afterwards, as they may be gone by then.
  co_await engine::scene::Seconds{movingUpDuration + kPauseBeforeClosing};
  if (leftWall) tw::MoveLocalAxis(leftWall->transform, 0, kClosedLeftX, wallGetCloseDuration);
  if (rightWall) tw::MoveLocalAxis(rightWall->transform, 0, kClosedRightX, wallGetCloseDuration);
}

// The routine is stopped as well as the tweens; left waiting, it would start new ones and the
// walls would move again.
void DestroyingWalls::InstantDisableWalls() {
  if (closing_) StopRoutine(closing_);
  closing_ = 0;
  auto& tweens = tw::Tweens::Of(scene());
  for (auto* wall : {leftWall.Get(), rightWall.Get()})
    if (wall) tweens.Kill(*wall);
}

void DestroyingWalls::DisableWalls() {
  InstantDisableWalls();
  for (auto* wall : {leftWall.Get(), rightWall.Get()})
    if (wall)
      for (auto* animator : wall->GetAllInChildren<engine::anim::Animator>(true)) animator->SetEnabled(false);
}

}  // namespace battle::match

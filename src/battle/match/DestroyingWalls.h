#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace battle::match {

// The two walls of sudden death: they rise out of the ground at the sides of the arena, wait a moment
// and close in on the middle. Positions are local to the walls' parent, whose origin sits so that the
// closed walls (left at x 4, right at x 5) meet mid-arena.
class DestroyingWalls : public engine::scene::Comp<DestroyingWalls> {
 public:
  static constexpr float kClosedLeftX = 4;
  static constexpr float kClosedRightX = 5;
  static constexpr float kPauseBeforeClosing = 0.15f;  // seconds of game time

  // Used when no marker object exists; both walls travel 20 units to meet, so neither side is met first.
  glm::vec3 leftWallPos{-15.5f, -12, 0};
  glm::vec3 rightWallPos{24.5f, -12, 0};
  engine::scene::Ref<engine::scene::Object> leftWall, rightWall;  // each with a Wall
  float movingUpDuration = 1;                                     // seconds
  float yPosAtGoingUp = 3;                                        // local height the walls rise to
  float wallGetCloseDuration = 1;                                 // seconds
  std::string leftWallPosName = "LeftWall_pos";
  std::string rightWallPosName = "RightWall_pos";

  template <class V>
  void Describe(V& v) {
    v("leftWall", leftWall);
    v("rightWall", rightWall);
  }

  // The arena whose fight is in play: the walls' parent and the start markers keep their places relative
  // to it, so each arena of a battle sequence closes its own walls.
  void FollowArena(const engine::scene::Object& arena);
  void EnableWalls();
  // Both stop the walls where they are; the first also stops their animations.
  void DisableWalls();
  void InstantDisableWalls();

 private:
  void PlaceAtStart(engine::scene::Object& wall, const std::string& markerName, glm::vec3 fallback);
  engine::scene::Routine CloseIn();
  uint64_t closing_ = 0;
  std::optional<glm::vec3> followed_;  // world position of the arena followed last
};

}  // namespace battle::match

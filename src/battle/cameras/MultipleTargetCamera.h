#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine::render {
class Camera;
}

namespace battle::cameras {

// The default fight camera, on the main camera's object. From Init on it keeps its targets in view: it
// glides toward their centre and widens its vertical field of view with their spread along x. The end
// zooms frame the winner. Idle while feature newCamera is on.
class MultipleTargetCamera : public engine::scene::Comp<MultipleTargetCamera> {
 public:
  using Target = engine::scene::Ref<engine::scene::Object>;

  std::vector<Target> targets;              // empty until the fight starts; emptied refs are skipped
  glm::vec3 offset{0, 14, -50};             // x added to the centre's x; y is the height; z added to centre y
  float smoothTime = 0.4f;                  // seconds
  float minZoom = 65;                       // degrees: the widest view, at a spread of zoomLimiter or more
  float XZoom = 75;                         // degrees: replaces minZoom on tall screens
  float maxZoom = 50;                       // degrees: the narrowest view, all targets at one x
  float zoomLimiter = 40;                   // world units of spread in x for the widest view
  float victoryZoom = 25;                   // degrees: what the end zooms put into maxZoom
  float durationCamMoveOnBattleTimer = 10;  // seconds over which sudden death narrows the view; > 0
  // Widen past the spread's zoom when a narrow screen would cut off an outermost target (not while the
  // closing walls are framed: sudden death narrows on purpose).
  bool keepAllInView = true;
  float fitMargin = 3;               // world units kept beside the outermost targets
  bool rotatingCameraOnWin = false;  // the A/B switch: turn around the winner after a win
  glm::vec3 velocity{0};             // smoothing state, units per second
  int rotationState = 1;             // 0 asks for the pitch tween at the next late update
  bool isMinZoomSet = false;         // the widest view shrinks with time (sudden death)
  bool isWallsAdded = false;
  float minZoomBackup = 0;  // degrees
  float currentTime = 0;    // seconds since the widest view began to shrink
  bool isGameEnd = false;

  void Start() override;
  void LateUpdate(float dt) override;

  // Resets the targets to these, in order, and starts the framing.
  void Init(const std::vector<engine::scene::Object*>& newTargets);
  // Ignores null and listed targets.
  void AddTarget(engine::scene::Object* target);
  void RemoveTarget(engine::scene::Object* target);
  // Sudden death: frames the two closing walls (first by their first child, then by themselves).
  void AddWallsAsTarget(engine::scene::Object& leftWall, engine::scene::Object& rightWall);

  // After the player won: a fall ending (the enemy touched the ground or the water) zooms without the
  // turn. The overload without arguments reads how the fight ended from the game controller.
  void GameOverWin();
  void GameOverWin(bool fallEnding);
  void GameOverLose() { LossFallZoom(); }
  void VictoryZoom();
  void VictoryFallZoom();
  void LossFallZoom();
  void MoveAfterNextButtonShownInDestroyAllPiecesOnWin();

  // The framing's parts, exposed for tests and tools.
  glm::vec3 GetCenterPoint() const;
  float GetGreatestDistance() const;
  // The field of view the zoom eases toward this frame (advances the sudden-death clock by dt): the
  // spread's zoom, widened where a narrow screen would cut off an outermost target.
  float WantedFieldOfView(float dt);
  // The vertical field of view whose width holds the spread and the margins at the camera's distance.
  float FieldOfViewToFit() const;

 private:
  std::vector<glm::vec3> Positions() const;
  bool Contains(const engine::scene::Object* target) const;
  void RemoveAt(size_t index);
  void RotateCam(glm::vec3 eulerDegrees, float seconds);
  void EndZoom(size_t dropIndex);
  void TurnAroundWinner();
  engine::scene::Routine RemoveWallsFromTarget(Target left, Target right);
  engine::render::Camera* Cam() const;
  void Move(float dt);
  void Zoom(float dt);
};

}  // namespace battle::cameras

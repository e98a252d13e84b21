#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::cameras {

// The orbit fight camera (feature newCamera), on a rig whose child is the camera. During the fight it
// widens or narrows the field of view so every target stays in the frame, follows the targets' mean x
// and turns toward their centre. After the result it drops the enemy, closes in and slowly orbits the
// rig, to the right after a win and to the left after a loss.
class CamController : public engine::scene::Comp<CamController> {
 public:
  using Target = engine::scene::Ref<engine::scene::Object>;
  static constexpr float kRotationSpeed = 30;  // degrees per second at angle 0
  static constexpr float kMaxAngle = 45;       // degrees the orbit approaches
  static constexpr float kMoveSeconds = 2;

  engine::scene::Ref<engine::render::Camera> camera;  // the first camera among the rig's children
  float padding = 1;                                  // world units beside the widest target
  float minFOV = 30, maxFOV = 90;                     // vertical, degrees
  float fovSpeed = 5;                                 // 1/s
  glm::vec3 startPos{0, 14, -60};                     // the camera's local place in the fight
  glm::vec3 finishPos{0, 10, -40};                    // and after it
  bool followCenter = true;
  float xMoveSpeed = 1;  // 1/s
  bool lookAtCenter = true;
  float camRotationSpeed = 5;  // 1/s
  bool centerAlwaysOnFloor = true;
  bool rotateAroundCenter = true;
  std::vector<Target> targets;
  float targetFOV = 0;
  float targetXPosition = 0;
  glm::vec3 targetCenterPoint{0};
  float rotationAngle = 0;  // degrees
  bool isRotating = false;
  bool rotateRight = true;

  void Start() override;
  void LateUpdate(float dt) override;

  // The fight begins: the two seats become the targets; the result ends it as `finished` says.
  void Init(engine::scene::Object& playerSeat, engine::scene::Object* enemySeat);
  void OnFightStartDefault();
  void OnFightFinishDefault(bool win);
  void AddWalls(engine::scene::Object& left, engine::scene::Object& right);
  void RemoveWalls();
  void RemoveTarget(engine::scene::Object& target);
  void AddTarget(engine::scene::Object& target);  // unless listed
  // The vertical field of view that shows offsets up to m beside the view's axis from distance d.
  static float FrameFOV(float m, float padding, float d, float aspect);

 private:
  void LookAtCenter(float dt);
  engine::scene::Ref<engine::scene::Object> enemySeat_, leftWall_, rightWall_;
};

}  // namespace battle::cameras

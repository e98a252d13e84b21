#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Small camera helpers around the fight cameras.
namespace battle::cameras {

// Width over height of the screen, as the input knows it.
float ScreenAspect();

// Once at start: fov × 0.5625 ÷ aspect, so a 9:16 screen keeps its view and narrower ones see wider.
class CameraFitter : public engine::scene::Comp<CameraFitter> {
 public:
  void Start() override;
  static float Fit(float fov, float aspect) { return fov * 0.5625f / aspect; }
};

// Keeps its object at a fixed offset from the main camera.
class VictoryScreenCameraFollow : public engine::scene::Comp<VictoryScreenCameraFollow> {
 public:
  glm::vec3 offset{0};
  void LateUpdate(float dt) override;
};

// A camera that draws exactly one frame each time this component is enabled.
class SingleFrameRenderer : public engine::scene::Comp<SingleFrameRenderer> {
 public:
  bool hasRendered = false;
  void OnEnable() override;

 private:
  engine::scene::Routine DisableAfterFrame();
};

// A keyboard tool: space shakes the main camera along x while feature cameraShake is on.
class CamShakeTest : public engine::scene::Comp<CamShakeTest> {
 public:
  float shakeDuration = 0.4f;  // seconds
  float shakeStrength = 5;     // world units
  int vibratoShakes = 5;
  float randomness = 90;  // degrees
  bool fadeOut = true;
  void Update(float dt) override;
};

// At start its camera asks for the frame's depth as a texture.
class EnableDepthCamera : public engine::scene::Comp<EnableDepthCamera> {
 public:
  void Start() override;
};

// A keyboard tool: space swings its object (a camera rig) to its fight pose while the backdrop and the
// landscape slide in; the up arrow moves it to the win camera's place.
class CameraSwap : public engine::scene::Comp<CameraSwap> {
 public:
  engine::scene::Ref<engine::scene::Object> bg, landscape, winCam;

  template <class V>
  void Describe(V& v) {
    v("bg", bg);
    v("landscape", landscape);
    v("winCam", winCam);
  }

  void Start() override;
  void Update(float dt) override;
};

}  // namespace battle::cameras

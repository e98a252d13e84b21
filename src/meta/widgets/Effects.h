#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::render {
class ParticleSystem;
}  // namespace engine::render
namespace engine::scene {
class Transform;
}  // namespace engine::scene
namespace engine::ui {
class Image;
}  // namespace engine::ui

// Highlights, shakes, particle triggers and placement keepers of the menus and result screens.
namespace meta::widgets {

// One pulse with a white flash: up to 1.2 times the object's scale and back, while its image blinks white.
class PulseAndBlink : public engine::scene::Comp<PulseAndBlink> {
 public:
  static constexpr float kPulseScale = 1.2f;
  float pulseDuration = 0.5f;  // seconds, each way
  float blinkDuration = 0.5f;  // seconds of one white flash there and back
  void Awake() override;
  void PulseAndBlinkObject();

 private:
  glm::vec3 originalScale_{1};
  engine::scene::Ref<engine::ui::Image> image_;
  glm::vec4 originalColor_{1};
};

// Particle and shake cues of a result screen, called by its animation; also keeps the global shader value
// "SpriteCracks" at `SpriteCracksLocal` (-0.1 on the first frame), which the animation may drive.
class ParticleTrigger : public engine::scene::Comp<ParticleTrigger> {
 public:
  static constexpr const char* kCracksName = "SpriteCracks";
  static constexpr float kCracksAtStart = -0.1f;
  engine::scene::Ref<engine::render::ParticleSystem> bgStar, bgSparks, TransitionStar;
  engine::scene::Ref<engine::scene::Object> objectToShake;
  float SpriteCracksLocal = kCracksAtStart;

  void Start() override;
  void Update(float dt) override;
  void PlayBGStar();
  void PlayBGSparks();
  void PlayTransition();
  void StartShake();       // 1 s shakes, repeated without end
  void StartShortShake();  // 0.4 s shakes, repeated without end

 private:
  void Shake(float seconds);
  bool started_ = false;
};

// Turns about one of its own axes, picked at random at its first frame, at `rotationSpeed` degrees a second.
class RandomAxisRotation : public engine::scene::Comp<RandomAxisRotation> {
 public:
  float rotationSpeed = 30;
  glm::vec3 rotationAxis{0, 0, 1};
  void Start() override;
  void Update(float dt) override;
};

// Keeps the world rotation it had when created, however its parent turns.
class MaintainAbsoluteRotation : public engine::scene::Comp<MaintainAbsoluteRotation> {
 public:
  void Awake() override;
  void LateUpdate(float dt) override;

 private:
  glm::quat targetWorldRotation_{1, 0, 0, 0};
};

// Keeps the local position it had at its first frame.
class MaintainRelativePosition : public engine::scene::Comp<MaintainRelativePosition> {
 public:
  void Start() override;
  void Update(float dt) override;

 private:
  glm::vec3 localPosition_{0};
  bool started_ = false;
};

}  // namespace meta::widgets

/*
 * Visual components that work on their own object or on references set on them. Some start tweens
 * or particles on request and leave them to run; others write a value every frame, such as the
 * cracks global, a spin, or a held rotation or position. What Awake or Start remembers is what
 * later calls restore, so changes made to a held value from elsewhere are overwritten.
 */
#include "meta/widgets/Effects.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"

namespace meta::widgets {

using engine::render::ShaderGlobals;
using engine::scene::Ref;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tweens;

void PulseAndBlink::Awake() {
  const auto* rect = object().Get<engine::ui::Rect>();
  // Remembered once, so repeated pulses return to this size instead of building on a half-grown
  // one.
  originalScale_ = rect ? glm::vec3(rect->zoom) : transform().localScale;
  if (auto* image = object().Get<engine::ui::Image>()) {
    image_ = Ref<engine::ui::Image>(image);
    originalColor_ = image->color;
  }
}

void PulseAndBlink::PulseAndBlinkObject() {
  auto* image = image_.Get();
  if (!image) return;
  auto& tweens = Tweens::Of(scene());
  // The pulse is bound to the object and the blink to the image, so both targets are cleared
  // before a restart.
  tweens.Kill(object());
  tweens.Kill(*image);
  auto color = [i = image_] { return i ? i->color : glm::vec4(1); };
  auto setColor = [i = image_](glm::vec4 c) {
    if (i) i->color = c;
  };
  // Two passes of half the duration: a blink of 0.6 s goes to white in 0.3 s and back in 0.3 s.
  auto blink = tweens.Color(color, setColor, glm::vec4(1), blinkDuration * 0.5f)
                   .SetLoops(2, LoopType::yoyo)
                   .SetTarget(*image)
                   .OnComplete([i = image_, c = originalColor_] {
                     // A restart in mid-blink begins from a half-white color and would swing back
                     // to that, so the remembered color is put back at the end.
                     if (i) i->color = c;
                   });
  auto sequence = tweens.MakeSequence();
  // An interface object scales by its zoom (its scale is uniform), anything else by its transform.
  const bool ui = object().Get<engine::ui::Rect>() != nullptr;
  auto scale = [&](glm::vec3 to) {
    return ui ? engine::ui::ScaleTo(object(), to.x, pulseDuration)
              : engine::tween::Scale(transform(), to, pulseDuration);
  };
  // The blink runs alongside the growth; growth and return take pulseDuration each.
  sequence.Append(scale(originalScale_ * kPulseScale).SetEase(Ease::inOutQuad))
      .Join(blink)
      .Append(scale(originalScale_).SetEase(Ease::inOutQuad));
  sequence.SetTarget(object());
}

void ParticleTrigger::Start() {
  ShaderGlobals::SetGlobalFloat(kCracksName, kCracksAtStart);
  started_ = true;
}

void ParticleTrigger::Update(float) {
  // The value is global to the shaders, so several of these components would write over one
  // another. The flag holds this back until Start has set the opening value.
  if (started_) ShaderGlobals::SetGlobalFloat(kCracksName, SpriteCracksLocal);
}

void ParticleTrigger::PlayBGStar() {
  if (bgStar) bgStar->Play();
}

void ParticleTrigger::PlayBGSparks() {
  if (bgSparks) bgSparks->Play();
}

void ParticleTrigger::PlayTransition() {
  if (!TransitionStar) return;
  TransitionStar->Stop();
  TransitionStar->Clear();
  TransitionStar->Play();
  engine::base::Log::Info("Transition STAR PLAYED");
}

void ParticleTrigger::StartShake() { Shake(1.0f); }

void ParticleTrigger::StartShortShake() {
  Shake(0.4f);
  engine::base::Log::Info("SHORT SHAKE PLAYED");
}

void ParticleTrigger::Shake(float seconds) {
  if (!objectToShake) return;
  // The shake loops without end, so `seconds` is the length of one pass and not of the whole. It
  // moves x and y only.
  engine::tween::ShakePosition(objectToShake->transform, seconds, {30, 30, 0},
                               {.vibrato = 20, .randomness = 90, .fadeOut = true})
      .SetLoops(engine::tween::Tweener::kInfinite);
}

void RandomAxisRotation::Start() {
  switch (engine::base::Random::Cosmetic().Range(0, 3)) {
    case 0: rotationAxis = transform().Right(); break;
    case 1: rotationAxis = transform().Up(); break;
    // Takes 2 and anything else, so an axis is always chosen.
    default: rotationAxis = transform().Forward(); break;
  }
}

void RandomAxisRotation::Update(float dt) {
  // A zero axis cannot be normalized: the division would put NaN into the rotation.
  if (glm::length(rotationAxis) <= 0) return;
  auto& rotation = transform().localRotation;
  // Multiplying on the right turns about the axis in the object's own frame. At 90 degrees a
  // second, a frame of 0.02 s adds 1.8 degrees.
  rotation = rotation * glm::angleAxis(glm::radians(rotationSpeed * dt), glm::normalize(rotationAxis));
}

void MaintainAbsoluteRotation::Awake() { targetWorldRotation_ = transform().Rotation(); }

// Sets the world rotation again each frame, so a turning parent does not carry the object round.
void MaintainAbsoluteRotation::LateUpdate(float) { transform().SetRotation(targetWorldRotation_); }

void MaintainRelativePosition::Start() {
  localPosition_ = transform().localPosition;
  started_ = true;
}

void MaintainRelativePosition::Update(float) {
  // Before Start there is no remembered position to restore, so the flag keeps the object where it
  // is.
  if (started_) transform().localPosition = localPosition_;
}

}  // namespace meta::widgets

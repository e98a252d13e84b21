/*
 * Small receivers for animation events that act on the references set on them. The loop controller
 * listens to its animator and steers it back through a parameter; the others are called by method
 * and switch objects, scale props or play particles. Missing references are mostly skipped
 * quietly, while a missing animator is logged.
 */
#include "meta/widgets/AnimationRelays.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Motion.h"

namespace meta::widgets {

using engine::scene::Object;
using engine::scene::Ref;
using engine::tween::Ease;

void AnimationCycleController::Awake() {
  auto* animator = object().Get<engine::anim::Animator>();
  if (!animator) {
    engine::base::Log::Error("AnimationCycleController: no animator on {}", object().name);
    return;
  }
  animator_ = Ref<engine::anim::Animator>(animator);
  Listen(animator->animationEvent, [this](const std::string& name) {
    if (name == kCycleEndEvent) OnAnimationCycleEnd();
  });
}

void AnimationCycleController::Update(float) {
  // Written every frame, so a change to isLooping from outside reaches the animator too.
  if (auto* a = animator_.Get()) a->SetBool(kLoopingParameter, isLooping);
}

void AnimationCycleController::OnAnimationCycleEnd() {
  ++cycleCount;
  // Equality makes the loop end once: with 3 cycles the third event ends it and later ones only
  // count. A number of 0 or less is never met.
  if (cycleCount != numberOfCycles) return;
  isLooping = false;
  if (auto* a = animator_.Get()) a->SetBool(kLoopingParameter, false);
}

void DisableItself::DisableThisObject() { object().SetActive(false); }

void AnimationEventsHandler::Awake() {
  for (auto* prop : {&brushObject, &shieldObject, &swordObject}) {
    if (!*prop) continue;
    (*prop)->SetActive(false);
    // Starts at zero so that the first Show grows the prop from nothing.
    engine::ui::SetScale(**prop, 0);
  }
}

void AnimationEventsHandler::Show(const Ref<Object>& prop) {
  // The others vanish at once, without Hide's shrink. This runs before the check on the prop, so
  // an empty one still clears them.
  for (auto* other : {&brushObject, &shieldObject, &swordObject})
    if (*other && other->Get() != prop.Get()) (*other)->SetActive(false);
  if (!prop) return;
  prop->SetActive(true);
  engine::ui::ScaleTo(*prop, 1.0f, kGrowSeconds).SetEase(Ease::outBack);
}

void AnimationEventsHandler::Hide(const Ref<Object>& prop) {
  if (!prop) return;
  // The prop stays active until the shrink ends, or the shrink would not be seen; it may be gone
  // by then, hence the check.
  engine::ui::ScaleTo(*prop, 0.0f, kShrinkSeconds).SetEase(Ease::inBack).OnComplete([p = prop] {
    if (p) p->SetActive(false);
  });
}

void AnimationEventsHandler::ActivateParticle() {
  if (brushParticle) brushParticle->SetActive(true);
}

void AnimationEventsHandler::DeactivateParticle() {
  if (brushParticle) brushParticle->SetActive(false);
}

void PotionAnimController::ActivatePuff() {
  if (!puff) return;
  // Clearing removes particles still in the air, so the puff begins afresh.
  puff->Stop();
  puff->Clear();
  puff->Play();
}

void UIParticlePlayer::PlayPS() {
  if (ps) ps->Play();
}

}  // namespace meta::widgets

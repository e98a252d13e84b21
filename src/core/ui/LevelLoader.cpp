/*
 * Runs a preloader that fills a bar while a coroutine waits and then loads a scene, and a stripe
 * transition that uncovers or covers the game scene. The bar and the load are timed separately, so
 * neither waits for the other. Stripe movement goes through Animate, which clears opened_ at once
 * and sets it again only when an opening finishes; a close leaves it false.
 */
#include "core/ui/LevelLoader.h"

#include <memory>

#include "core/config/FeatureManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"

namespace core::ui {

void LevelLoader::Start() {
  StartSlide(slideSeconds);
  if (loadSceneOnStart) LoadLevel();
}

void LevelLoader::StartSlide(float seconds) {
  if (!slider) return;
  // The tween's setter holds a Ref rather than the pointer, so a step after the slider is
  // destroyed does nothing.
  engine::scene::Ref<engine::ui::Slider> ref = slider;
  engine::tween::Tweens::Of(scene())
      .FromTo<float>(
          [ref](float v) {
            if (ref) ref->Set(v, false);
          },
          slider->min, slider->max, seconds)
      .SetTarget(*slider);
}

void LevelLoader::LoadLevel() {
  // loading_ is never cleared here, so a second call cannot start another launch during the wait.
  if (loading_) return;
  loading_ = true;
  StartRoutine(LaunchScene());
}

engine::scene::Routine LevelLoader::LaunchScene() {
  co_await engine::scene::Seconds{minPreloaderDisplayTime};
  co_await engine::scene::NextFrame{};
  engine::scene::Engine::Get().LoadScene(sceneName);
}

namespace {
bool AnimatedTransition() {
  if (auto* c = config::FeatureManager::Config()) return c->AnimatedTransition;
  // Until a configuration exists, the value a default-constructed one carries decides.
  return config::FeatureConfiguration{}.AnimatedTransition;
}
}  // namespace

void TransitionManager::Awake() {
  if (transitionObject) transitionObject->SetActive(true);
}

void TransitionManager::Start() {
  animated = AnimatedTransition();
  if (!animated) {
    if (transitionObject) transitionObject->SetActive(false);
    opened_ = true;
    return;
  }
  Animate(true);
}

void TransitionManager::OpenTransition() {
  // Reads the feature afresh instead of using `animated`; when it is off, the stripes and opened_
  // stay as they are.
  if (!AnimatedTransition()) return;
  if (transitionObject) transitionObject->SetActive(true);
  SetStripesShown(true);
  Animate(true);
}

void TransitionManager::CloseTransition() {
  if (transitionObject) transitionObject->SetActive(true);
  SetStripesShown(true);
  Animate(false);
}

void TransitionManager::SetStripesShown(bool shown) {
  stripesShown = shown;
  for (auto& stripe : transitionStripes)
    if (stripe) stripe->SetActive(shown);
}

// Opening drops the stripes out below, one after another; closing brings them back from above. The
// opening ends when its last moving stripe lands; missing stripes, or stripes without a box, are skipped.
void TransitionManager::Animate(bool opening) {
  auto& tweens = engine::tween::Tweens::Of(scene());
  opened_ = false;
  const float seconds = opening ? kOpenSeconds : kCloseSeconds;
  constexpr float kTravel = 2600;  // design units: past the tallest screen
  engine::scene::Ref<TransitionManager> self(this);
  // Counts the stripes still moving; shared because each stripe's completion holds its own copy of
  // `landed`.
  auto left = std::make_shared<int>(0);
  auto landed = [self, left] {
    if (--*left > 0 || !self) return;
    self->opened_ = true;
    self->SetStripesShown(false);
  };
  for (size_t i = 0; i < transitionStripes.size(); ++i) {
    auto* rect = transitionStripes[i] ? transitionStripes[i]->Get<engine::ui::Rect>() : nullptr;
    if (!rect) continue;
    engine::scene::Ref<engine::ui::Rect> ref(rect);
    // A tween still running on this stripe would write offset.y against the new one.
    tweens.Kill(*rect);
    auto t = tweens.FromTo<float>(
        [ref](float y) {
          if (ref) ref->offset.y = y;
        },
        opening ? 0 : -kTravel, opening ? kTravel : 0, seconds);
    // Stripe i starts 0.05 * i seconds late, so with five stripes an opening ends at 0.2 + 0.45 =
    // 0.65 seconds. Skipped stripes still use up their slot.
    t.SetEase(opening ? engine::tween::Ease::inQuad : engine::tween::Ease::outQuad)
        .SetDelay(0.05f * static_cast<float>(i))
        .SetIgnoreTimeScale()
        .SetTarget(*rect);
    if (opening) {
      ++*left;
      t.OnComplete(landed);
    }
  }
  // With nothing moving, `landed` never runs, so the opening is finished here.
  if (opening && *left == 0) {
    opened_ = true;
    SetStripesShown(false);
  }
}

}  // namespace core::ui

#include "core/ui/LevelLoader.h"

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

// Opening drops the stripes out below, one after another; closing brings them back from above.
void TransitionManager::Animate(bool opening) {
  auto& tweens = engine::tween::Tweens::Of(scene());
  opened_ = false;
  const float seconds = opening ? kOpenSeconds : kCloseSeconds;
  const size_t n = transitionStripes.size();
  engine::scene::Ref<TransitionManager> self(this);
  for (size_t i = 0; i < n; ++i) {
    auto* rect = transitionStripes[i] ? transitionStripes[i]->Get<engine::ui::Rect>() : nullptr;
    if (!rect) continue;
    engine::scene::Ref<engine::ui::Rect> ref(rect);
    const float travel = 2600;
    tweens.Kill(*rect);
    auto t = tweens.FromTo<float>(
        [ref](float y) {
          if (ref) ref->offset.y = y;
        },
        opening ? 0 : -travel, opening ? travel : 0, seconds);
    t.SetEase(opening ? engine::tween::Ease::inQuad : engine::tween::Ease::outQuad)
        .SetDelay(0.05f * static_cast<float>(i))
        .SetIgnoreTimeScale()
        .SetTarget(*rect);
    if (i + 1 == n && opening)
      t.OnComplete([self] {
        if (!self) return;
        self->opened_ = true;
        self->SetStripesShown(false);
      });
  }
  if (n == 0 && opening) opened_ = true;
}

}  // namespace core::ui

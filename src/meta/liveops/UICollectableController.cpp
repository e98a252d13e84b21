#include "meta/liveops/UICollectableController.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace meta::liveops {

UICollectableController* UICollectableController::Instance() {
  if (auto* found = instance_.Get()) return found;
  auto& engine = engine::scene::Engine::Get();
  if (!engine.HasActive()) return nullptr;
  auto all = engine.Active().FindComponents<UICollectableController>();
  if (all.empty()) return nullptr;
  all.front()->object().DontDestroyOnLoad();
  instance_ = engine::scene::Ref<UICollectableController>(all.front());
  return all.front();
}

void UICollectableController::Update(float) {
  if (coinAnim && engine::input::Input::Get().KeyDown("a")) coinAnim->PlayAnim(kBurstCoins, glm::vec2(0));
}

}  // namespace meta::liveops

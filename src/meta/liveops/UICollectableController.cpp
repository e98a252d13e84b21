#include "meta/liveops/UICollectableController.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"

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

// A burst nobody can see is not started: its coins would wait, frozen, for the burst to show.
void UICollectableController::Update(float) {
  if (!coinAnim || !coinAnim->object().ActiveInHierarchy() || !engine::input::Input::Get().KeyDown("a"))
    return;
  const auto* box = coinAnim->object().Get<engine::ui::Rect>();
  coinAnim->PlayAnim(kBurstCoins, box ? box->box().Size() * 0.5f : glm::vec2(0));
}

}  // namespace meta::liveops

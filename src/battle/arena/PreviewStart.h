/*
 * Stands in for the fight's start in a scene by calling directly what the game controller's event
 * would otherwise set off for the water, then starting the camera components found on the main
 * camera's object.
 */
#pragma once
#include "battle/arena/VisualPresetManager.h"
#include "battle/cameras/MultipleTargetCamera.h"
#include "battle/cameras/PerspectiveSwitcher.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::arena {

using engine::scene::Object;

// Plays the fight's start on the first frame: water shown, projection switched, camera framing.
struct PreviewStart : engine::scene::Comp<PreviewStart> {
  engine::scene::Ref<battle::arena::VisualPresetManager> looks;
  engine::scene::Ref<Object> player, enemy;
  void Start() override {
    if (auto* m = looks.Get()) {
      // Needs the manager to have chosen its look already, and LightPreset::Start to have run,
      // since that hides the water again.
      if (auto* p = m->ActivePreset()) p->EnableWaterObject();
      m->UpdateWaterLevel();
    }
    auto* cam = engine::render::Camera::Main();
    // The water is already up by now, so a scene without a main camera still shows it.
    if (!cam) return;
    if (auto* s = cam->object().Get<battle::cameras::PerspectiveSwitcher>()) s->EnableSwitch();
    if (auto* c = cam->object().Get<battle::cameras::MultipleTargetCamera>())
      c->Init({player.Get(), enemy.Get()});
  }
};

}  // namespace battle::arena

#pragma once
#include <string>

#include "battle/carts/FightContext.h"
#include "battle/match/OpponentNames.h"
#include "core/controller/GameController.h"
#include "core/services/PrivacyUtils.h"
#include "core/ui/Confetti.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "progression/ranking/CountryCodes.h"
#include "progression/ranking/DamageController.h"
#include "progression/ranking/ScrollerController.h"

namespace progression::ranking {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;

// The design point of a world point on the screen, for a canvas that keeps the 1080 width.
glm::vec2 DesignPoint(glm::vec3 world);

// A "+N" that springs out of a point of the arena turned a quarter turn, stands up, drifts up and fades.
struct FloatingPoint : engine::scene::Comp<FloatingPoint> {
  glm::vec3 world{0};
  glm::vec2 drift{0};
  float age = 0, scale = 1;
  static constexpr float kLife = 1.0f;  // seconds
  void Update(float dt) override {
    age += dt;
    auto* rect = object().Get<Rect>();
    if (!rect) return;
    const float t = std::min(age / 0.7f, 1.0f);
    const float ease = 1 - (1 - t) * (1 - t);
    rect->position = DesignPoint(world) + drift * ease - glm::vec2(0, age > 0.7f ? (age - 0.7f) * 300 : 0);
    const float grow = std::min(age / 0.5f, 1.0f) * scale;
    rect->zoom = grow;  // the interface draws from the box
    // It springs out lying on its side, a quarter turn, and stands up as it drifts.
    if (auto* label = object().Get<Label>()) label->rotation = -90 * (1 - ease);
    if (auto* group = object().Get<engine::ui::Group>())
      group->alpha = age > 0.7f ? 1 - (age - 0.7f) / 0.3f : 1;
    if (age > kLife) object().Destroy();
  }
};

}  // namespace progression::ranking

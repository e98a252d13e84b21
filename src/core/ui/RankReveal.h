#pragma once
#include <functional>
#include <map>
#include <string>

#include "core/config/TurnOffOnAbTest.h"
#include "core/debug/CustomAudioCall.h"
#include "core/ui/Confetti.h"
#include "core/ui/RankWidget.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/ShellHost.h"
#include "core/ui/UIManager.h"
#include "core/ui/helpers/TextSync.h"
#include "core/ui/helpers/UpgradeScreenAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/base/Watch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ParticleImages.h"
#include "engine/ui/Stack.h"

namespace core::ui {

namespace kit = engine::ui::kit;
namespace pal = kit::palette;
using namespace core::ui::parts;
using engine::render::ParticleSystem;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;

// The centre of `o` in design units from the top left of `layer`.
glm::vec2 CentreIn(const Object& o, const Object& layer);

// The rank-up's reveal, once the shell has set the badge to the new wins: the rank left behind shows small
// beside an arrow, the new badge pops up from small in its glow, and confetti bursts from it.
struct RankReveal : engine::scene::Comp<RankReveal> {
  Ref<core::ui::UIManager> ui;
  Ref<core::ui::RankWidget> rank;
  Ref<Image> previous, rays;
  Ref<Object> layer;
  engine::base::Watch::Handle watch;
  int shownWins_ = -1;

  static constexpr float kPop = 0.45f;           // seconds from small to full size
  static constexpr float kRaysTurn = 16;         // seconds a turn of the rays takes
  static constexpr float kConfettiDelay = 0.3f;  // seconds: as the badge reaches its full size

  void OnEnable() override { shownWins_ = -1; }
  void Update(float) override {
    if (!rank || !rank->alreadySet || rank->wins() == shownWins_) return;
    shownWins_ = rank->wins();
    const int perRank = ui && ui->host ? ui->host->GamesToBoss() : 0;
    if (previous && ui && !ui->rankSprites.empty()) {
      const int count = static_cast<int>(ui->rankSprites.size());
      const int was = core::ui::RankSpriteIndex(std::max(0, shownWins_ - perRank), perRank, count);
      previous->texture = ui->rankSprites[static_cast<size_t>(was)];
    }
    auto& tweens = engine::tween::Tweens::Of(scene());
    if (rays) {
      tweens.Kill(rays->object());
      rays->rotation = 0;
      engine::ui::Turn(*rays, 360, kRaysTurn)
          .SetEase(engine::tween::Ease::linear)
          .SetLoops(engine::tween::Tweener::kInfinite);
    }
    if (auto* r = rank->object().Get<Rect>()) {
      tweens.Kill(rank->object());
      r->zoom = 0.3f;
      engine::ui::Zoom(*r, 1, kPop).SetEase(engine::tween::Ease::outBack);
    }
    tweens.DelayedCall(*this, kConfettiDelay, [self = Ref<RankReveal>(this)] {
      if (!self || !self->layer || !self->rank || !self->object().ActiveInHierarchy()) return;
      Confetti(*self->layer, CentreIn(self->rank->object(), *self->layer));
    });
  }
};

}  // namespace core::ui

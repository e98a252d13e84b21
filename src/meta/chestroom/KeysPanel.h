#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/carts/Cart.h"
#include "battle/carts/LookFace.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/effects/Props.h"
#include "battle/match/LevelManager.h"
#include "battle/weapons/ScreenPoint.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "core/ui/Confetti.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ParticleImages.h"
#include "engine/ui/kit/Kit.h"
#include "meta/chestroom/ChestroomController.h"
#include "meta/liveops/UICollectableController.h"
#include "meta/widgets/Effects.h"
#include "meta/widgets/MenuWidgets.h"
#include "meta/widgets/RewardFlights.h"

namespace meta::chestroom {

using namespace core::ui::parts;
using core::ui::Confetti;
using engine::scene::Object;
using engine::scene::Ref;
using engine::tween::Ease;
using engine::ui::Image;
using engine::ui::Rect;

// The keys held, in a side panel over the drawing and the fight: it slides in on the drawing screen, and
// a key picked up in the arena flies into it, lands with a bounce and a burst, and the panel slides
// away a while later. Positions are design units from the canvas' top left.
struct KeysPanel : engine::scene::Comp<KeysPanel> {
  static constexpr float kMove = 0.2f;        // seconds the panel takes to slide in or out
  static constexpr float kLand = 0.35f;       // seconds a new key takes to fade in and shrink to size
  static constexpr float kBurstAfter = 0.2f;  // seconds after the slide that the burst goes off
  static constexpr float kHideAfter = 2.85f;  // seconds from a new key to the panel leaving
  static constexpr float kFly = 0.8f;         // seconds from the arena to the panel
  static constexpr float kNewKeyZoom = 4;     // a new key starts at this size
  static constexpr glm::vec2 kIn{34, 780}, kSize{130, 310};
  static constexpr float kOutX = -kSize.x - 40;  // off the left edge
  static constexpr float kKeySize = 80, kKeyTop = 20, kKeyStep = 95;
  static constexpr float kFlySize = 110;
  // Over a result card the panel stands smaller in the top left corner, above the card and left of the
  // streak pill, so its count stays off the card.
  static constexpr float kResultY = 40, kResultZoom = 0.8f;

  Ref<Object> content;
  std::array<Ref<Image>, 3> keys;  // the held keys' icons, over their dim slots
  Ref<Rect> flyKey;                // the key on its way from the arena
  Ref<engine::render::ParticleSystem> pickupFx;
  Ref<meta::widgets::BlockSelector> steps;  // which key comes next, and "k/3"
  engine::base::Watch::Handle watch;        // "chestroom.keysPanel": 1 while the panel shows
  Ref<Object> drawLayer, settings;
  Ref<Rect> leftColumn;                // the drawing screen's buttons that stand above the panel
  std::array<Ref<Object>, 3> results;  // the win, rank-up and defeat screens
  Ref<Object> canvas;                  // where the pickup's screen point is read
  Ref<core::controller::GameController> gc;
  bool wasOnDraw = false;

  void Update(float) override {
    const bool onDraw = drawLayer && drawLayer->ActiveInHierarchy() &&
                        !(settings && settings->activeSelf()) && ChestroomController::Enabled() && gc &&
                        gc->loadedData() && gc->data().gamesWin > 0;
    if (onDraw && !wasOnDraw) Show(false);
    if (!onDraw && wasOnDraw) Hide(0);
    wasOnDraw = onDraw;
  }

  // Under the drawing screen's left column, however many of its buttons show, as the column lays out;
  // where the column reaches down near the parts tray, the panel shrinks to stay above the tray.
  void LateUpdate(float) override {
    auto* rect = content ? content->Get<Rect>() : nullptr;
    if (!rect) return;
    if (const auto* column = leftColumn.Get(); column && column->object().ActiveInHierarchy()) {
      drawY_ = kIn.y;
      for (const auto& slot : column->object().children())
        if (const auto* r = slot->Get<Rect>(); r && slot->activeSelf() && r->size.y > 0)
          drawY_ = std::max(drawY_, r->box().max.y);
    }
    const bool overResult =
        std::ranges::any_of(results, [](const Ref<Object>& r) { return r && r->ActiveInHierarchy(); });
    inY_ = overResult ? kResultY : drawY_;
    rect->position.y = inY_;
    if (!trayLooked_ && drawLayer) {  // the screens are all built before the first frame
      trayLooked_ = true;
      if (Object* o = drawLayer->Find("InventoryPanel")) tray_ = Ref<Rect>(o->Get<Rect>());
    }
    zoom_ = overResult ? kResultZoom : 1;
    if (const Rect* t = tray_.Get(); !overResult && t && t->object().ActiveInHierarchy() && !t->box().Empty())
      zoom_ = std::clamp((t->box().min.y - kTrayGap - inY_) / kHeight, kMinZoom, 1.0f);
    rect->zoom = zoom_;
  }

  void Show(bool animate) {
    if (!content) return;
    content->SetActive(true);
    const int held = Held();
    if (steps && held < 3) steps->SelectBlock(held);
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i]) {
        keys[i]->object().SetActive(static_cast<int>(i) < held);
        keys[i]->color.a = 1;
        if (auto* r = keys[i]->object().Get<Rect>()) r->zoom = 1;
      }
    Rect* rect = content->Get<Rect>();
    Tweens().Kill(*rect);
    rect->position.x = animate ? kOutX : kIn.x;
    if (animate) MoveX(*rect, kIn.x).SetEase(engine::tween::Ease::outBack);
  }

  // A later hide takes over from an earlier one; one at once also stops a slide in.
  void Hide(float delay) {
    if (!content || !content->activeSelf()) return;
    Rect* rect = content->Get<Rect>();
    hiding_.Kill();
    if (delay <= 0) Tweens().Kill(*rect);
    const Ref<Object> c = content;
    hiding_ = Tweens()
                  .MakeSequence()
                  .AppendInterval(delay)
                  .Append(MoveX(*rect, kOutX))
                  .AppendCallback([c] {
                    if (c) c->SetActive(false);
                  })
                  .SetTarget(*rect);
  }

  void AddKey(int held) {
    if (held < 1 || held > static_cast<int>(keys.size()) || !keys[static_cast<size_t>(held - 1)]) {
      engine::base::Log::Error("Cannot add key");
      return;
    }
    Show(true);
    if (steps) steps->SelectBlock(held);  // the third key rings the room's bell
    Image& key = *keys[static_cast<size_t>(held - 1)];
    Rect& keyRect = *key.object().Get<Rect>();
    Tweens().Kill(key);
    Tweens().Kill(key.object());
    key.color = glm::vec4(1, 1, 1, 0);
    keyRect.zoom = kNewKeyZoom;
    key.object().SetActive(true);
    const Ref<Image> k(&key);
    Tweens()
        .Fade([k] { return k ? k->color : glm::vec4(0); },
              [k](glm::vec4 c) {
                if (k) k->color = c;
              },
              1, kLand)
        .SetDelay(kMove)
        .SetTarget(key);
    engine::ui::Zoom(keyRect, 1, kLand).SetDelay(kMove).SetEase(engine::tween::Ease::outElastic);
    Tweens().DelayedCall(*this, kMove + kBurstAfter, [self = Ref<KeysPanel>(this), held] {
      if (self) Confetti(self->object(), self->KeyCentre(held - 1));
    });
    Hide(kHideAfter);
  }

  // The key of the arena flies from where it lay to its place in the panel.
  void Fly(glm::vec3 world, int held) {
    if (pickupFx) {
      pickupFx->transform().localPosition = world;
      pickupFx->Play();
    }
    const auto* c = canvas ? canvas->Get<engine::ui::Canvas>() : nullptr;
    const auto from = c ? battle::weapons::ScreenPoint(*c, world) : std::nullopt;
    if (!from || !flyKey) return;
    Rect& fly = *flyKey;
    Tweens().Kill(fly);
    fly.position = *from;
    fly.object().SetActive(true);
    const Ref<Rect> f(&fly);
    Tweens()
        .To<glm::vec2>([f] { return f ? f->position : glm::vec2(0); },
                       [f](glm::vec2 p) {
                         if (f) f->position = p;
                       },
                       KeyCentre(held - 1), kFly)
        .SetEase(engine::tween::Ease::inCubic)
        .SetTarget(fly)
        .OnComplete([f] {
          if (f) f->object().SetActive(false);
        });
  }

  // Where key i sits once the panel is in.
  glm::vec2 KeyCentre(int i) const {
    return glm::vec2(kIn.x, inY_) +
           zoom_ * glm::vec2(kSize.x / 2, kKeyTop + kKeyStep * static_cast<float>(i) + kKeySize / 2);
  }

 private:
  engine::tween::Tween hiding_;
  float inY_ = kIn.y;    // design units from the canvas' top, where the panel stands this time
  float drawY_ = kIn.y;  // where it stands under the drawing screen's left column
  float zoom_ = 1;  // the panel's size over its own: smaller over a result card or to keep above the tray
  Ref<Rect> tray_;  // the drawing screen's parts tray, if the screen has one
  bool trayLooked_ = false;
  static constexpr float kHeight = kSize.y + 60;  // the panel and the count under it
  static constexpr float kTrayGap = 12;
  static constexpr float kMinZoom = 0.6f;  // the count's 50 units still read at 30
  static int Held() {
    auto* room = ChestroomController::inst.Get();
    return room ? room->KeysCount() : 0;
  }
  engine::tween::Tweens& Tweens() { return engine::tween::Tweens::Of(scene()); }
  engine::tween::Tween MoveX(Rect& rect, float x) {
    const Ref<Rect> r(&rect);
    return Tweens()
        .To<float>([r] { return r ? r->position.x : 0.0f; },
                   [r](float v) {
                     if (r) r->position.x = v;
                   },
                   x, kMove)
        .SetTarget(rect);
  }
};

}  // namespace meta::chestroom

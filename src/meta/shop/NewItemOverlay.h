#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle/cameras/PerspectiveSwitcher.h"
#include "battle/carts/Cart.h"
#include "battle/carts/CartBounds.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/LookFace.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/carts/SkinSet.h"
#include "core/services/AudioManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/SkipitButton.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offers/OfferService.h"
#include "meta/shop/ShopPanel.h"
#include "meta/shop/ShopService.h"

namespace meta::shop {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using battle::carts::SkinCatalog;
using battle::carts::SkinSet;
using battle::carts::SkinType;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;

// The card that announces a new look, over every screen: a roulette of looks of the kind may run first,
// then the look lands in a glow. WEAR IT puts it on; left alone, the card closes when its timer bar fills
// and puts it on all the same, so a look won or bought is worn and saved either way. However it closes
// (WEAR IT, its timer, a newer card taking its place), the announcer's close runs once.
class NewItemOverlay : public engine::scene::Comp<NewItemOverlay> {
 public:
  static constexpr float kRouletteTime = 1.25f;  // real seconds until a random look lands
  static constexpr float kTimerSeconds = 6;      // the timer bar's length, as its maximum value
  Ref<Object> overlay, face, glow;
  Ref<Label> title, name;
  Ref<engine::ui::Slider> timer;
  Ref<ShopPanel> panel;  // its tab follows a look put on while the shop is open
  ShopItem announced;

  void Start() override {
    if (auto* shop = ShopService::inst.Get())
      Listen(shop->OnNewItem, [this](const ShopItem& item, int spins, const ShopService::OnClose& onClose) {
        Announce(item, spins, onClose);
      });
    watch_ = engine::base::Watch::Number("shop.newItem",
                                         [o = overlay] { return o && o->ActiveInHierarchy() ? 1.0 : 0.0; });
  }

  // WEAR IT: closes the card and puts the look on, when the announcer's close did not.
  void Wear() {
    if (!Close()) return;
    auto* shop = ShopService::inst.Get();
    if (!shop) return;
    if (!shop->manager || !shop->manager->IsSelected(announced))
      shop->SetSkin(announced.type, announced.index);
    if (auto* audio = core::services::AudioManager::instance.Get()) audio->PlayUI("upgradePaid");
  }

  // False when the card was not showing.
  bool Close() {
    auto* o = overlay.Get();
    if (!o || !o->ActiveInHierarchy()) return false;
    ++announcement_;  // a roulette or timer still running stops here
    o->SetActive(false);
    if (auto close = std::exchange(onClose_, {})) close();
    if (panel && panel->object().ActiveInHierarchy()) panel->ShowTab(announced.type);
    return true;
  }

 private:
  // With `spins` the face first runs through random looks of the kind, slowing down, and lands on the
  // item at kRouletteTime.
  void Announce(const ShopItem& item, int spins, const ShopService::OnClose& onClose) {
    Close();  // a card still up gives way, closing as it would by itself
    announced = item;
    onClose_ = onClose;
    auto* o = overlay.Get();
    if (!o) {
      if (auto close = std::exchange(onClose_, {})) close();  // no card to wait for
      return;
    }
    const int epoch = ++announcement_;
    if (auto* t = title.Get()) t->text = Tr(kNewTitles[static_cast<size_t>(item.type)]);
    o->SetActive(true);
    auto& tweens = engine::tween::Tweens::Of(scene());
    StartTimer(tweens, epoch);
    auto* shop = ShopService::inst.Get();
    if (spins <= 0 || !shop || !shop->manager) {
      ShowFace(item.type, item.index, Tr(item.textKey), true);
      return;
    }
    ShowFace(item.type, item.index, "", false);
    for (int i = 0; i < spins; ++i) {
      const ShopItem* pick = shop->manager->GetRandomItem(false, item.type);
      if (!pick) continue;
      const float at = static_cast<float>(i * i) / static_cast<float>(spins * spins) * kRouletteTime;
      tweens.DelayedCall(
          *this, at,
          [self = Ref<NewItemOverlay>(this), epoch, type = pick->type, index = pick->index] {
            if (self && self->announcement_ == epoch) self->ShowFace(type, index, "", false);
          },
          true);
    }
    tweens.DelayedCall(
        *this, kRouletteTime,
        [self = Ref<NewItemOverlay>(this), epoch, item] {
          if (self && self->announcement_ == epoch)
            self->ShowFace(item.type, item.index, Tr(item.textKey), true);
        },
        true);
  }

  void StartTimer(engine::tween::Tweens& tweens, int epoch) {
    auto* bar = timer.Get();
    if (!bar) return;
    tweens.Kill(*bar);
    bar->max = kTimerSeconds;
    bar->Set(0);
    tweens
        .Number(0, kTimerSeconds, kTimerSeconds,
                [b = timer](float v) {
                  if (b) b->Set(v);
                })
        .SetTarget(*bar)
        .SetIgnoreTimeScale()
        .OnComplete([self = Ref<NewItemOverlay>(this), epoch] {
          if (self && self->announcement_ == epoch) self->Wear();  // closing puts the look on, saved
        });
  }

  void ShowFace(SkinType type, int index, const std::string& caption, bool landed) {
    if (auto* f = face.Get()) {
      for (auto& child : f->children()) child->Destroy();
      Object& inner = Place(*f, "Look", {0.5f, 0.5f}, {360, 360});
      LookFace(inner, type, index);
    }
    if (auto* n = name.Get()) n->text = caption;
    if (auto* g = glow.Get()) g->SetActive(landed);
  }

  int announcement_ = 0;          // counts cards shown; a late step of an older one does nothing
  ShopService::OnClose onClose_;  // the shown card's; runs once when it closes
  engine::base::Watch::Handle watch_;
};

}  // namespace meta::shop

/*
 * Polls the shop every frame and shows a badge with the number TickerCount gives for the current
 * coins, hiding it at zero or below.
 */
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "meta/shop/ShopService.h"

namespace meta::shop {

using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;

class ShopTicker : public engine::scene::Comp<ShopTicker> {
 public:
  Ref<Object> badge;
  Ref<Label> count;

  void Update(float) override {
    auto* shop = ShopService::inst.Get();
    // -1 stands for no shop or no manager yet, and hides the badge just as 0 does.
    const int n = shop && shop->manager ? shop->manager->TickerCount(shop->Coins()) : -1;
    if (auto* b = badge.Get()) b->SetActive(n > 0);
    if (auto* c = count.Get(); c && n > 0) c->text = std::to_string(n);
  }
};

}  // namespace meta::shop

#pragma once
#include <string>

#include "core/ui/SkipitButton.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "meta/offers/OfferService.h"

namespace meta::offers {

using engine::scene::Ref;

// Shows the gift's amount each time the dialog opens; the amount is drawn once per scene.
struct NoMoneyPanel : engine::scene::Comp<NoMoneyPanel> {
  Ref<engine::ui::Label> amount;
  Ref<core::ui::SkipitButton> reward;
  engine::base::Watch::Handle watch;

  void OnEnable() override {
    auto* offers = OfferService::inst.Get();
    if (amount) amount->text = "+" + std::to_string(offers ? offers->CoinsRV() : 0);
    if (reward) reward->UpdateMode();
  }
};

}  // namespace meta::offers

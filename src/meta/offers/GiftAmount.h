#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "meta/offers/OfferService.h"

namespace meta::offers {

using engine::scene::Ref;
using engine::ui::Label;

// A coin button's amount: the bank's gift, drawn once per scene.
class GiftAmount : public engine::scene::Comp<GiftAmount> {
 public:
  Ref<Label> label;
  void OnEnable() override {
    auto* offers = meta::offers::OfferService::inst.Get();
    if (auto* l = label.Get(); l && offers) l->text = "+" + std::to_string(offers->CoinsRV());
  }
};

}  // namespace meta::offers

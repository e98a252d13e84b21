/*
 * Declares the view that shows the active offer and turns its buy and close buttons into events
 * for its owner. Its widgets are assigned from outside and may be empty, so the code tests each
 * before use.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "seasonal/ui/Bindings.h"
#include "seasonal/ui/SeasonalEventTheme.h"

namespace seasonal::ui {

// The offer pop-up: the bundle's picture and copy, its price beside the usual one, the tokens it adds.
class SeasonalOfferPopupView : public engine::scene::Comp<SeasonalOfferPopupView> {
 public:
  engine::scene::Ref<engine::ui::Label> titleLabel;
  engine::scene::Ref<engine::scene::Object> bundleArtObject;
  engine::scene::Ref<engine::ui::Label> rewardLabel, priceLabel, oldPriceLabel, tokensLabel;
  engine::scene::Ref<engine::ui::Button> buyButton, closeButton;
  std::vector<std::shared_ptr<const SeasonalEventTheme>> themes;
  engine::scene::Event<> onPurchased, onClose;

  void OnEnable() override;
  // Drops the button subscriptions; OnEnable adds them anew, so keeping them would make one tap
  // fire twice.
  void OnDisable() override { bindings_.Clear(); }
  void OnBuyClicked();
  void OnCloseClicked();
  void RefreshView();

  // Names the widgets for a visitor; the themes and the events are not passed on.
  template <class V>
  void Describe(V& v) {
    v("titleLabel", titleLabel);
    v("bundleArtObject", bundleArtObject);
    v("rewardLabel", rewardLabel);
    v("priceLabel", priceLabel);
    v("oldPriceLabel", oldPriceLabel);
    v("tokensLabel", tokensLabel);
    v("buyButton", buyButton);
    v("closeButton", closeButton);
  }

 private:
  void TrackClosed(const char* action);
  Bindings bindings_;
  double shownAt_ = 0;
  bool shownTracked_ = false;
  // Set with the shown event and reused by the closed one, so both name the same product.
  std::string shownProductId_;
};

}  // namespace seasonal::ui

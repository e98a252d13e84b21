/*
 * Fills the offer pop-up from the service's active offer, starts the purchase and reports how each
 * showing went. Enabling subscribes the buttons and runs RefreshView, which is run again when the
 * store answers. The first refresh that finds an offer sends the shown event and sets
 * shownTracked_; TrackClosed clears that flag and sends the matching closed event, so the two come
 * in pairs while a service exists.
 */
#include "seasonal/ui/SeasonalOfferPopupView.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/core/SeasonalTracking.h"
#include "seasonal/ui/SeasonalEventIntroView.h"

namespace seasonal::ui {

using core::SeasonalEventManager;

void SeasonalOfferPopupView::OnEnable() {
  if (buyButton) bindings_.Add(buyButton->onClick.Subscribe([this] { OnBuyClicked(); }));
  if (closeButton) bindings_.Add(closeButton->onClick.Subscribe([this] { OnCloseClicked(); }));
  // Reset before RefreshView, which reports a showing only while this flag is false.
  shownTracked_ = false;
  RefreshView();
}

void SeasonalOfferPopupView::OnBuyClicked() {
  // Blocks a second tap while the store is working; the refresh in the answer enables the button
  // again if an offer is still active.
  if (buyButton) buyButton->interactable = false;
  auto* s = SeasonalEventManager::Service();
  if (!s) return;
  engine::scene::Ref<SeasonalOfferPopupView> self(this);  // the pop-up may be gone when the store answers
  // A failed purchase only refreshes, leaving the pop-up open for another try. On success the
  // closed event goes out before onPurchased, whose subscribers may take the pop-up away.
  s->PurchaseActiveOffer([self](bool ok) {
    if (!self) return;
    self->RefreshView();
    if (!ok) return;
    self->TrackClosed("purchased");
    self->onPurchased();
  });
}

void SeasonalOfferPopupView::OnCloseClicked() {
  TrackClosed("close");
  onClose();
}

void SeasonalOfferPopupView::RefreshView() {
  auto* s = SeasonalEventManager::Service();
  const auto* offer = s ? s->ActiveOffer() : nullptr;
  if (buyButton) buyButton->interactable = offer != nullptr;
  // Without an offer only the buy button changes; the labels keep their last contents.
  if (!offer) return;
  const auto price = s->ActiveOfferLocalisedPrice();
  const auto base = s->ActiveOfferBasePrice();
  // A missing price and an empty one both show as dashes.
  if (priceLabel) priceLabel->text = price && !price->empty() ? *price : "--";
  const int tokens = s->AdvertisedOfferTokens();
  // Time and product are noted here because the offer may no longer be active when the closed
  // event needs them.
  if (!shownTracked_) {
    shownTracked_ = true;
    shownAt_ = RealNow();
    shownProductId_ = offer->discountProductId;
    s->Track("seasonal_offer_shown", {{"product_id", shownProductId_},
                                      {"offer_type", offer->offerType},
                                      {"price_localized", price.value_or("")},
                                      {"base_price_localized", base.value_or("")},
                                      {"event_tokens", tokens}});
  }
  if (oldPriceLabel) {
    const bool hasBase = base && !base->empty();
    // Hides the whole object, so the strike-through line under it goes with the label.
    oldPriceLabel->object().SetActive(hasBase);
    if (hasBase) oldPriceLabel->text = *base;
  }
  if (tokensLabel) tokensLabel->text = tokens > 0 ? SeasonalStrings::Get("offer_tokens", tokens) : "";
  if (bundleArtObject) bundleArtObject->SetActive(true);
  const auto* config = s->Config();
  if (rewardLabel) {
    const auto* texts = config ? config->GetEventTexts(SeasonalLocale::Current()) : nullptr;
    // Positions up to 1 use the first text and 2 or more the second; without texts the copy is
    // empty and the label is hidden.
    const std::string copy = !texts                         ? ""
                             : s->ActiveOfferPosition() > 1 ? texts->offerBundle2
                                                            : texts->offerBundle1;
    rewardLabel->object().SetActive(!copy.empty());
    if (!copy.empty()) rewardLabel->text = copy;
  }
  if (!config) return;
  auto theme = ThemeFor(themes, config->themeId);
  const std::string title = theme ? theme->introTitle.Resolve(SeasonalLocale::Current(), "") : "";
  // With no theme or no title in it, the label keeps the text the builder gave it.
  if (titleLabel && !title.empty()) titleLabel->text = title;
}

void SeasonalOfferPopupView::TrackClosed(const char* action) {
  // Reads and clears the flag in one step: a close tap after a purchase sends nothing more, nor
  // does closing a pop-up that never had an offer.
  if (!std::exchange(shownTracked_, false)) return;
  if (auto* s = SeasonalEventManager::Service())
    s->Track("seasonal_offer_closed", {{"product_id", shownProductId_},
                                       {"action", action},
                                       {"seconds_open", core::SecondsOpen(RealNow() - shownAt_)}});
}

}  // namespace seasonal::ui

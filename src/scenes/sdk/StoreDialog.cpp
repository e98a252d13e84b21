/*
 * Draws a store's purchase request as a card of buttons and sends the player's answer back to that
 * store. Present ties the dialog to one store and must come before any request, because the
 * buttons call the store it keeps. ShowPurchase builds a new view for each request, and
 * HidePurchase throws that view away.
 */
#include "scenes/sdk/StoreDialog.h"

#include "core/ui/ScreenParts.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offers/OfferService.h"
#include "scenes/sdk/Widgets.h"

namespace scenes::sdk {

using namespace core::ui::parts;

namespace kit = engine::ui::kit;

namespace {
// A product the text tables know by its id shows in the player's language; any other as the caller named it.
std::string ProductTitle(const platform::sdk::Product& product) {
  // A product with id "gems" looks up "store.product.gems".
  const std::string key = "store.product." + product.id;
  return engine::ui::Localization::Get().Has(key) ? Tr(key) : product.title;
}
}  // namespace

void StoreDialog::Present(platform::sdk::Store& store) {
  store_ = &store;
  HidePurchase();  // a purchase of an earlier store can no longer be answered
  store.SetPresenter(this);
}

// The store knows this dialog by plain pointer, so the link is cut before the dialog goes; the
// store must still exist at this point.
void StoreDialog::OnDestroy() {
  if (store_) store_->SetPresenter(nullptr);
}

void StoreDialog::ShowPurchase(const platform::sdk::PurchaseRequest& request) {
  // A request that arrives while another is showing replaces its view instead of stacking on it.
  Discard(view_.Get());
  auto& root = Backdrop(object(), "StoreDialog", {0.06f, 0.08f, 0.16f, 0.78f});
  auto& screen = Content(root);
  auto& card = kit::Card(screen, "StoreCard");
  kit::Text(card, Tr("store.title"), {.size = 56, .height = 80, .color = kit::palette::ink, .outline = 0});
  // One of the bank's packs shows its picture above its name.
  const auto* offers = meta::offers::OfferService::inst.Get();
  // Without an offer service, a matching offer or an icon, the card starts at the product's name.
  if (const auto* offer = offers ? offers->Find(request.product.id) : nullptr;
      offer && !offer->icon.empty()) {
    auto& art = card.CreateChild("StoreArt");
    art.Add<engine::ui::Rect>().size = {800, 200};
    auto& picture = art.CreateChild("Picture");
    picture.Add<engine::ui::Rect>().At({0.5f, 0.5f}, {200, 200});
    Picture(picture, offer->icon);
  }
  kit::Title(card, ProductTitle(request.product)).object().name = "StoreProduct";
  kit::Title(card, request.product.price,
             {.size = 150, .height = 180, .color = kit::palette::coin, .outline = 10})
      .object()
      .name = "StorePrice";
  kit::Text(card, Tr("store.notice"), {.size = 58, .height = 170, .color = kit::palette::night, .outline = 0})
      .object()
      .name = "StoreNotice";
  // The button handlers copy the store's pointer, so a press does not go through the dialog's own
  // fields.
  platform::sdk::Store* store = store_;
  kit::Button(card, "StoreBuyButton", Tr("store.buy"), kit::Style::go, [store] { store->Confirm(); },
              {.size = {800, 180}});
  kit::Button(card, "StoreCancelButton", Tr("store.cancel"), kit::Style::paper, [store] { store->Cancel(); },
              {.size = {800, 160}});
  view_ = &root;
}

void StoreDialog::HidePurchase() {
  Discard(view_.Get());
  view_ = nullptr;
}

}  // namespace scenes::sdk

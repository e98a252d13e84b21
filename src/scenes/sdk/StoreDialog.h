#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "platform/sdk/Store.h"

namespace engine::scene {
class Object;
}

namespace scenes::sdk {

// The sandbox store's purchase dialog over everything: the product's name and price, the notice that
// no money is charged, "StoreBuyButton" and "StoreCancelButton". The buttons answer the store, which
// reports the result to the buyer and then hides the dialog.
class StoreDialog : public engine::scene::Comp<StoreDialog>, public platform::sdk::StorePresenter {
 public:
  StoreDialog() = default;
  StoreDialog(const StoreDialog&) = delete;  // a presenter is registered by address: never cloned

  // Presents this store's purchases from now until this component is destroyed.
  void Present(platform::sdk::Store& store);

  void ShowPurchase(const platform::sdk::PurchaseRequest& request) override;
  void HidePurchase() override;
  void OnDestroy() override;

 private:
  platform::sdk::Store* store_ = nullptr;
  engine::scene::Ref<engine::scene::Object> view_;
};

}  // namespace scenes::sdk

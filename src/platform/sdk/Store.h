#pragma once
#include <functional>
#include <string>

#include "engine/scene/Event.h"

namespace platform::sdk {

struct Product {
  std::string id;
  std::string title;
  std::string price;  // as shown, "$0.99"
};

struct PurchaseRequest {
  Product product;
  std::string notice;  // always says that no money is charged
};

enum class PurchaseResult { bought, cancelled, unavailable };

// The seam for the sandbox purchase dialog: it shows the request with buy and cancel, and calls
// Store::Confirm or Store::Cancel.
class StorePresenter {
 public:
  virtual ~StorePresenter() = default;
  virtual void ShowPurchase(const PurchaseRequest& request) = 0;
  virtual void HidePurchase() = 0;
};

// The sandbox store: every purchase is a dialog; nothing is charged. One purchase at a time.
class Store {
 public:
  using Done = std::function<void(PurchaseResult)>;
  static constexpr const char* kNotice = "Sandbox store: no money is charged.";

  // Unavailable at once when no dialog is set or another purchase is open.
  void Buy(Product product, Done done);
  void Confirm() { Finish(PurchaseResult::bought); }
  void Cancel() { Finish(PurchaseResult::cancelled); }
  bool IsOpen() const { return static_cast<bool>(done_); }
  void SetPresenter(StorePresenter* presenter) { presenter_ = presenter; }

  // Every completed purchase, whoever asked for it, once its buyer has given the goods.
  engine::scene::Event<const Product&> purchased;

 private:
  void Finish(PurchaseResult result);

  StorePresenter* presenter_ = nullptr;
  Done done_;
  Product product_;  // of the open purchase
};

}  // namespace platform::sdk

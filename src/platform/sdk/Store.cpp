/*
 * Runs one purchase from Buy to Finish, open for as long as done_ is set.
 */
#include "platform/sdk/Store.h"

#include <utility>

namespace platform::sdk {

void Store::Buy(Product product, Done done) {
  if (!presenter_ || IsOpen()) {
    if (done) done(PurchaseResult::unavailable);
    return;
  }
  // Never left empty, or IsOpen would report no purchase.
  done_ = done ? std::move(done) : [](PurchaseResult) {};
  product_ = product;
  presenter_->ShowPurchase(PurchaseRequest{std::move(product), kNotice});
}

void Store::Finish(PurchaseResult result) {
  if (!IsOpen()) return;
  // Emptied first, so done may call Buy again.
  auto done = std::exchange(done_, {});
  const Product product = std::exchange(product_, {});
  if (presenter_) presenter_->HidePurchase();
  done(result);
  if (result == PurchaseResult::bought) purchased.Raise(product);
}

}  // namespace platform::sdk

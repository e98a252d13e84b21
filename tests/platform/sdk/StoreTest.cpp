/*
 * Drives Store through a fake dialog and checks that each Buy gets one answer through its
 * callback: bought after Confirm, cancelled after Cancel, unavailable while another purchase is
 * open or when there is no dialog. The last test covers MainThreadExecutor, which queues work from
 * another thread until it is drained.
 */
#include "platform/sdk/Store.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/sdk/MainThreadExecutor.h"

#include <thread>

namespace platform::sdk {
namespace {

struct Dialog : StorePresenter {
  std::optional<PurchaseRequest> open;
  void ShowPurchase(const PurchaseRequest& r) override { open = r; }
  void HidePurchase() override { open.reset(); }
};

TEST(StoreTest, APurchaseIsADialogThatSaysNoMoneyIsCharged) {
  Dialog dialog;
  Store store;
  store.SetPresenter(&dialog);
  std::vector<PurchaseResult> results;
  auto record = [&](PurchaseResult r) { results.push_back(r); };

  store.Buy({"skipits_10", "10 skipits", "$0.99"}, record);
  ASSERT_TRUE(dialog.open);
  EXPECT_NE(dialog.open->notice.find("no money is charged"), std::string::npos);
  store.Buy({"other", "Other", "$1"}, record);  // one at a time
  store.Confirm();
  EXPECT_FALSE(dialog.open);
  store.Buy({"skipits_10", "10 skipits", "$0.99"}, record);
  store.Cancel();
  store.Cancel();  // nothing open: ignored

  // The second Buy is refused on the spot while the first still waits, so unavailable comes before
  // bought. Three results for three Buy calls also show that the extra Cancel answered nobody.
  EXPECT_EQ(results,
            (std::vector{PurchaseResult::unavailable, PurchaseResult::bought, PurchaseResult::cancelled}));
}

TEST(StoreTest, OnlyACompletedPurchaseIsAnnouncedAndAfterItsBuyerHasBeenAnswered) {
  Dialog dialog;
  Store store;
  store.SetPresenter(&dialog);
  std::vector<std::string> heard;
  auto s = store.purchased.Subscribe([&](const Product& p) { heard.push_back("sold " + p.id); });
  auto buyer = [&](PurchaseResult r) { heard.push_back(r == PurchaseResult::bought ? "paid" : "no"); };
  store.Buy({"pack", "Pack", "$1"}, buyer);
  store.Cancel();
  store.Buy({"pack", "Pack", "$1"}, buyer);
  store.Confirm();
  EXPECT_EQ(heard, (std::vector<std::string>{"no", "paid", "sold pack"}));
}

TEST(StoreTest, WithoutADialogNothingCanBeBought) {
  Store store;
  std::optional<PurchaseResult> result;
  store.Buy({"x", "X", "$1"}, [&](PurchaseResult r) { result = r; });
  EXPECT_EQ(result, PurchaseResult::unavailable);
}

TEST(MainThreadExecutorTest, WorkPostedFromAnotherThreadRunsOnTheNextDrain) {
  MainThreadExecutor executor;
  int ran = 0;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) executor.Post([&] { ++ran; });
  });
  // Once the worker is joined, its 100 posts are complete, and the jobs themselves run on this
  // thread in RunPending, so the plain int needs no lock.
  worker.join();
  EXPECT_EQ(ran, 0);
  executor.Post([&] { executor.Post([&] { ran += 1000; }); });  // posted while draining: next time
  // The worker's 100 jobs and the outer lambda make 101. The inner job waits for the next drain
  // and adds its 1000 there.
  EXPECT_EQ(executor.RunPending(), 101u);
  EXPECT_EQ(ran, 100);
  executor.RunPending();
  EXPECT_EQ(ran, 1100);
}

}  // namespace
}  // namespace platform::sdk

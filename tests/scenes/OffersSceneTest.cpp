/*
 * Plays the chest room and the offers in the assembled game scene, and checks that what is granted
 * is also written to the store. Load builds the scene afresh; OpenRoom enters the chest room
 * through the post-round sequence; Stored reads the saved record through a second save manager, so
 * a grant that reached only the live controller would fail. The animation tests move time with Run
 * and look at the drawn objects between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "core/save/SessionCounter.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "meta/chestroom/ChestroomController.h"
#include "meta/chestroom/ChestroomKeys.h"
#include "meta/offers/OfferService.h"
#include "meta/widgets/RewardFlights.h"
#include "platform/sdk/Sdk.h"
#include "scenes/GameScene.h"
#include "support/FlagScope.h"
#include "support/MemoryPreferences.h"

namespace scenes {
namespace {

using core::controller::GameController;
using meta::chestroom::ChestroomController;
using meta::chestroom::ChestroomKeys;
using meta::offers::OfferService;

// The assembled game scene with the offers and the chest room switched on.
class OffersSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::prefs::Preferences::Set(&prefs);
    saves = std::make_unique<core::save::SaveManager>(prefs, core::save::SaveSettings{.exportKey = "k3y!ab"});
    core::save::SaveManager::Set(saves.get());
    platform::sdk::Sdk::Get().Start({.initSeconds = 0});
    core::save::SessionCounter::ResetRun();
    flags.Set<core::config::ChestroomConfig>([](auto& c) { c.isEnabled = true; });
    flags.Set<core::config::StarterConfig>([](auto& c) { c.isEnabled = true; });
    Load();
  }
  void TearDown() override {
    engine::scene::Engine::Get().Reset();
    core::save::SaveManager::Set(nullptr);
    platform::prefs::Preferences::Set(nullptr);
  }
  // The game scene is registered again after each engine reset and before the load; the two frames
  // let its components start.
  void Load() {
    engine::scene::Engine::Get().Reset();
    RegisterGameScene();
    engine::scene::Engine::Get().LoadScene(kGameSceneName);
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::scene::Engine::Get().Frame(1.0f / 60);
  }
  // Rounded rather than cut, since a product such as 1.35 * 60 need not come out as exactly 81 in
  // floating point.
  void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  engine::scene::Object* Find(const char* name) { return engine::scene::Engine::Get().Active().Find(name); }
  // The closed chest of slot i, as drawn.
  engine::ui::Rect& Chest(int i) {
    return *Find(("Chest" + std::to_string(i)).c_str())->Find("Closed")->Get<engine::ui::Rect>();
  }
  // Raises the click event directly, so no pointer position or layout is involved.
  void Tap(int i) { Find(("Chest" + std::to_string(i)).c_str())->Get<engine::ui::Button>()->onClick.Raise(); }
  // Three keys are stored first, then the sequence that follows a win is run to bring up the room.
  // Callers check open() themselves.
  ChestroomController& OpenRoom() {
    prefs.SetInt(ChestroomKeys::kKeysKey, 3);
    GameController::Inst()->PreNextLevel();
    return *ChestroomController::inst.Get();
  }
  // What the store holds now, read back as a fresh start would.
  core::save::SaveGame Stored() {
    // The export key must be the one the fixture's manager uses, as both work on the same stored
    // data.
    core::save::SaveManager fresh(prefs, core::save::SaveSettings{.exportKey = "k3y!ab"});
    return *fresh.Load();
  }

  support::FlagScope flags;
  support::MemoryPreferences prefs;
  std::unique_ptr<core::save::SaveManager> saves;
};

TEST_F(OffersSceneTest, EachChestPaysAndSavesWhenItsKeyIsSpent) {
  GameController* gc = GameController::Inst();
  auto* room = ChestroomController::inst.Get();
  ASSERT_TRUE(gc && room);
  prefs.SetInt(ChestroomKeys::kKeysKey, 3);
  gc->PreNextLevel();  // the post-round sequence after a win
  ASSERT_TRUE(room->open());
  const int before = gc->Coins();
  int paid = 0;
  for (int i = 0; i < 3; ++i) {
    auto prize = room->OpenChest();
    ASSERT_TRUE(prize);
    // A skin adds no coins, so the expected sum grows only by currency prizes.
    if (!prize->isSkin) paid += prize->currencyValue;
    EXPECT_EQ(Stored().Coins, before + paid) << "chest " << i;  // written before any reveal
  }
  EXPECT_FALSE(room->OpenChest());  // no key left
  EXPECT_EQ(room->KeysCount(), 0);
  // Nine chests less the three opened.
  EXPECT_EQ(room->ClosedChests(), 6);
}

TEST_F(OffersSceneTest, TheRoomAlsoOpensAfterALossAndItsVideoRefillsThreeKeys) {
  auto* room = ChestroomController::inst.Get();
  ASSERT_TRUE(room);
  prefs.SetInt(ChestroomKeys::kKeysKey, 3);
  // The path taken after a loss, where PreNextLevel is the one after a win.
  GameController::Inst()->PreRestart(false);
  ASSERT_TRUE(room->open());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(room->OpenChest());
  // The refill comes once all three keys are spent, so the count goes from 0 to 3.
  room->OnUserRewarded();
  EXPECT_EQ(room->KeysCount(), 3);
  room->OnUserRewarded();  // a fourth key is refused
  EXPECT_EQ(room->KeysCount(), 3);
}

TEST_F(OffersSceneTest, ChestsRiseInAndAnOpeningPaysAtOnceButBurstsItsCoinsOnlyAtItsEnd) {
  ChestroomController& room = OpenRoom();
  ASSERT_TRUE(room.open());
  // No frame has run since the room opened, so this is the starting pose.
  EXPECT_EQ(Find("Chests")->Get<engine::ui::Rect>()->zoom, 0);
  EXPECT_EQ(Chest(8).zoom, 0);
  Run(0.9f);  // the first chests are on their way, the last has not set out
  EXPECT_GT(Chest(0).zoom, 0);
  EXPECT_EQ(Chest(8).zoom, 0);
  // 1.7 s after opening, all nine chests have reached full size and their own places.
  Run(0.8f);
  for (int i = 0; i < 9; ++i) {
    EXPECT_FLOAT_EQ(Chest(i).zoom, 1) << i;
    EXPECT_EQ(Chest(i).offset, glm::vec2(0)) << i;
  }
  const int before = GameController::Inst()->Coins();
  Tap(4);
  // No frame runs between the tap and this check, so the coins cannot be waiting for the
  // animation.
  EXPECT_GT(GameController::Inst()->Coins(), before);  // the first prize is never the held-back skin
  EXPECT_TRUE(Find("FlyingKey"));
  auto* burst = Find("ChestroomLayer")->FindDeep("CoinBurst")->Get<meta::widgets::CoinAnimScript>();
  Run(1.6f);
  EXPECT_FALSE(Find("FlyingKey"));  // landed in the lock
  EXPECT_TRUE(Find("Chest4")->Find("Prize")->activeSelf());
  // The burst is bracketed: no coins at 2.95 s after the tap, some by 3.15 s.
  Run(1.35f);
  EXPECT_TRUE(burst->coins.empty());
  Run(0.2f);
  EXPECT_FALSE(burst->coins.empty());
}

TEST_F(OffersSceneTest, EveryFourSecondsOneClosedChestJoltsAndStandsUprightAgain) {
  ChestroomController& room = OpenRoom();
  ASSERT_TRUE(room.open());
  Run(2);
  for (int i : {0, 1, 2}) Tap(i);
  // Three keys open three chests, so a refill is needed to open six. Chests 6, 7 and 8 stay
  // closed.
  room.OnUserRewarded();
  for (int i : {3, 4, 5}) Tap(i);
  auto rotation = [this](int i) {
    return Find(("Chest" + std::to_string(i)).c_str())->Find("Closed")->Get<engine::ui::Image>()->rotation;
  };
  // The loop below also takes 4 s a round, 0.4 s of watching and 3.6 s of waiting, so each round
  // begins about 0.05 s into a jolt.
  Run(2.05f);  // 4 s after opening: the first jolt starts
  for (int round = 0; round < 6; ++round) {
    std::set<int> turned;
    for (int f = 0; f < 24; ++f) {  // 0.4 s, past the 0.3 s jolt
      Frames(1);
      for (int i = 0; i < 9; ++i)
        if (rotation(i) != 0) turned.insert(i);
    }
    // One chest each time, never an opened one, and upright again after.
    EXPECT_EQ(turned.size(), 1u) << round;
    // The set is ordered, so its first entry being 6 or more covers them all. The 9 stands in for
    // an empty set, whose begin() must not be dereferenced; the size check above has reported that
    // case already.
    EXPECT_GE(turned.empty() ? 9 : *turned.begin(), 6) << round;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(rotation(i), 0) << round;
    Run(3.6f);
  }
}

TEST_F(OffersSceneTest, TheStarterPackPaysOnceAndIsSavedWithItsGoods) {
  GameController* gc = GameController::Inst();
  auto* offers = OfferService::inst.Get();
  ASSERT_TRUE(gc && offers);
  // The state has to be set before the grant, which leaves it at 0.
  gc->data().starterState = 2;  // shown once: the second period
  const int coins = gc->Coins(), skipits = gc->Skipits();
  meta::offers::Grant(offers->starterOffer, *offers);
  meta::offers::Grant(offers->starterOffer, *offers);  // a second delivery of the same product
  const core::save::SaveGame stored = Stored();
  EXPECT_EQ(stored.starterState, 0);
  // 20 and not 40: the second delivery added nothing.
  EXPECT_EQ(stored.Coins, coins + 20);
  EXPECT_EQ(stored.Skipits, skipits + 20);
}

TEST_F(OffersSceneTest, TheGunsBundleCountsItsPartsEvenWithTheCustomizerOff) {
  auto* offers = OfferService::inst.Get();
  ASSERT_TRUE(offers);
  meta::offers::Grant(offers->gunsOffer, *offers);
  const core::save::SaveGame stored = Stored();
  // at() throws when the part is absent, so a missing part fails the test instead of reading as
  // zero.
  EXPECT_EQ(stored.cartParts.at("Railgun"), 1);
  EXPECT_EQ(stored.cartParts.at("Machinegun"), 1);
}

TEST_F(OffersSceneTest, ACancelledPurchaseGrantsNothing) {
  GameController* gc = GameController::Inst();
  auto* offers = OfferService::inst.Get();
  ASSERT_TRUE(gc && offers);
  const int coins = gc->Coins();
  const auto* pack = offers->Find("coins_small");
  ASSERT_TRUE(pack);
  // The presenter does nothing, so the purchase stays open until the test itself cancels or
  // confirms it.
  struct Dialog : platform::sdk::StorePresenter {
    void ShowPurchase(const platform::sdk::PurchaseRequest&) override {}
    void HidePurchase() override {}
  } dialog;
  platform::sdk::Sdk::Get().store.SetPresenter(&dialog);
  offers->Buy(*pack);
  ASSERT_TRUE(platform::sdk::Sdk::Get().store.IsOpen());
  platform::sdk::Sdk::Get().store.Cancel();
  EXPECT_EQ(gc->Coins(), coins);
  // The same pack is bought again, which shows that a cancelled purchase does not block the next
  // one.
  offers->Buy(*pack);
  platform::sdk::Sdk::Get().store.Confirm();
  EXPECT_EQ(gc->Coins(), coins + pack->amount);
  EXPECT_EQ(Stored().Coins, coins + pack->amount);
  // The dialog is a local of this test while the store belongs to the global Sdk, so the pointer
  // is cleared before the dialog goes.
  platform::sdk::Sdk::Get().store.SetPresenter(nullptr);
}

}  // namespace
}  // namespace scenes

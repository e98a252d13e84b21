/*
 * Runs the rewards partner's offer inside the full game scene, from the account link being opened
 * to the payout or the "not linked" notice. State that outlasts a scene sits in in-memory
 * preferences and process-wide singletons, so the fixture installs and resets them around each
 * test. A test sets up links and preferences, calls Load to build the scene on them, then checks
 * the manager's windows and the stored save.
 */
#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "core/save/SessionCounter.h"
#include "engine/scene/Engine.h"
#include "engine/time/DateTime.h"
#include "meta/offerwall/AlmediaManager.h"
#include "platform/links/DeepLinks.h"
#include "platform/links/UrlOpener.h"
#include "platform/sdk/Sdk.h"
#include "scenes/GameScene.h"
#include "support/FlagScope.h"
#include "support/MemoryPreferences.h"

namespace scenes {
namespace {

using meta::offerwall::AlmediaManager;
using meta::offerwall::AlmediaOffer;
using platform::links::DeepLinks;

// The assembled game scene with the rewards partner switched on.
class OfferwallSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::prefs::Preferences::Set(&prefs);
    saves = std::make_unique<core::save::SaveManager>(prefs, core::save::SaveSettings{.exportKey = "k3y!ab"});
    core::save::SaveManager::Set(saves.get());
    platform::sdk::Sdk::Get().Start({.initSeconds = 0});
    core::save::SessionCounter::ResetRun();
    flags.Set<core::config::AlmediaConfig>([](auto& c) { c.isEnabled = true; });
    AlmediaManager::ResetProcessState();
    DeepLinks::Get().Reset();
    platform::links::UrlOpener::Get().SetHandler([](const std::string&) { return true; });
  }
  // The scene goes first, while the save manager and preferences it was built on are still
  // installed. The global pointers are cleared before the fixture's members are destroyed.
  void TearDown() override {
    engine::scene::Engine::Get().Reset();
    DeepLinks::Get().Reset();
    AlmediaManager::ResetProcessState();
    platform::links::UrlOpener::Get().Reset();
    core::save::SaveManager::Set(nullptr);
    platform::prefs::Preferences::Set(nullptr);
  }
  // Rebuilds the scene over the same preferences, so a reference from an earlier Load must not be
  // used afterwards. Process state is kept unless the test resets it.
  AlmediaManager& Load() {
    engine::scene::Engine::Get().Reset();
    RegisterGameScene();
    engine::scene::Engine::Get().LoadScene(kGameSceneName);
    for (int i = 0; i < 3; ++i) engine::scene::Engine::Get().Frame(1.0f / 60);
    auto* m = engine::scene::Engine::Get().Active().FindComponent<AlmediaManager>();
    EXPECT_TRUE(m);
    return *m;
  }
  bool RewardShown(AlmediaManager& m) { return m.rewardWindow && m.rewardWindow->activeSelf(); }
  // Reads through a second manager, so the result is what reached the preferences and not what
  // `saves` holds in memory.
  core::save::SaveGame Stored() {
    core::save::SaveManager fresh(prefs, core::save::SaveSettings{.exportKey = "k3y!ab"});
    return *fresh.Load();
  }

  support::FlagScope flags;
  support::MemoryPreferences prefs;
  // Declared after `prefs`, which it is built on, so it is destroyed first.
  std::unique_ptr<core::save::SaveManager> saves;
};

TEST_F(OfferwallSceneTest, AStartLinkPaysOnlyAfterTheAccountLinkWasOpenedInAnEarlierRun) {
  DeepLinks::Get().SetLaunchUrl("inkcart://fc?reward=true");
  EXPECT_FALSE(RewardShown(Load())) << "this player never opened the partner's page";

  // Makes the next Load count as a new run. The launch link is not set again.
  AlmediaManager::ResetProcessState();
  // As an earlier run left it, an hour ago.
  prefs.SetNumber(AlmediaOffer::kLinkOpenedKey, engine::time::Clock::UtcNow().ToUnixSeconds() - 3600);
  AlmediaManager& m = Load();
  EXPECT_TRUE(RewardShown(m)) << "handled once the record is loaded";
  const int before = Stored().Coins, reward = m.def.rewardCoins;
  m.ClaimReward();
  m.ClaimReward();
  const auto stored = Stored();
  EXPECT_EQ(stored.Coins, before + reward) << "paid once, and saved with the claim";
  EXPECT_TRUE(AlmediaOffer::IsClaimed(stored));
  EXPECT_EQ(stored.currHat, m.def.rewardHatIndex);

  // Same run this time: the claim in the save must keep the reward away.
  AlmediaManager& again = Load();
  DeepLinks::Get().Deliver("inkcart://fc?reward=true");
  EXPECT_FALSE(RewardShown(again));
  again.ClaimReward();
  EXPECT_EQ(Stored().Coins, before + reward);
}

TEST_F(OfferwallSceneTest, OpeningTheLinkAndComingBackWithoutItShowsTheNotice) {
  AlmediaManager& m = Load();
  m.OpenGeneratedLink();
  ASSERT_TRUE(m.awaitingLinkResult());
  EXPECT_TRUE(prefs.HasKey(AlmediaOffer::kLinkOpenedKey));
  ASSERT_EQ(platform::links::UrlOpener::Get().Opened().size(), 1u);
  // rfind from position 0 matches just a prefix, leaving the query unchecked.
  EXPECT_EQ(
      platform::links::UrlOpener::Get().Opened()[0].rfind("https://rewards.example.com/link-account?", 0),
      0u);
  engine::scene::Engine::Get().Pause(true);
  engine::scene::Engine::Get().Pause(false);
  // 40 frames are about 0.67 s, within which the notice must appear.
  for (int i = 0; i < 40; ++i) engine::scene::Engine::Get().Frame(1.0f / 60);
  EXPECT_TRUE(m.notLinkedWindow->activeSelf());
  EXPECT_FALSE(RewardShown(m));
}

}  // namespace
}  // namespace scenes

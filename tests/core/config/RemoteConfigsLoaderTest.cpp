/*
 * Drives the loader from SDK start to replaced items: JSON is handed to the SDK, its clock is
 * ticked past initialisation, and the static items are then read directly or through flags. Other
 * tests reach the fetch by the timed fallback or by calling InitializeConfigs themselves.
 * Malformed JSON must cost just the value it touches, and the packaged configurations must pass
 * the same check. The SDK and the items are shared by the process, so each test starts from
 * defaults and a freshly started SDK.
 */
#include "core/config/RemoteConfigsLoader.h"

#include <gtest/gtest.h>

#include "core/config/FeatureManager.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "support/LogCapture.h"

namespace core::config {
namespace {

using engine::json::Parse;
using platform::sdk::Sdk;

class RemoteConfigsLoaderTest : public ::testing::Test {
 protected:
  // An SDK started by an earlier test may already be ready, and a loader created then would fetch
  // at once. Starting it again with empty JSON gives every test one that is still initialising.
  void SetUp() override {
    RemoteConfigsLoader::ResetToDefaults();
    StartSdk("{}");
  }
  void TearDown() override { RemoteConfigsLoader::ResetToDefaults(); }

  // Initialisation takes 0.5 s of ticks, so the SDK is not ready when this returns. That gap lets
  // a test create its loader first and look at the defaults.
  static void StartSdk(std::string_view json) {
    platform::sdk::SdkSettings settings;
    settings.remoteConfig = Parse(json);
    settings.initSeconds = 0.5f;
    Sdk::Get().Start(std::move(settings));
  }
  // One tick of 1.0 s passes the 0.5 s set in StartSdk, so a single call is enough.
  static void FinishSdkInit() { Sdk::Get().Tick(1.0f); }
};

TEST_F(RemoteConfigsLoaderTest, DefaultsHoldUntilTheSdkIsReadyThenRemoteValuesReplaceThem) {
  StartSdk(R"({"GeneralConfig": {"BossFight": false}, "PhysicsConfig": {"VelocityIterations": 30}})");
  FeatureManager holder;
  RemoteConfigsLoader loader;
  int raised = 0;
  auto sub = loader.onInitialized.Subscribe([&] { ++raised; });
  FeatureConfiguration& flags = *FeatureManager::Config();

  EXPECT_TRUE(flags.BossFight);
  EXPECT_EQ(flags.VelocityIterations, 15);
  EXPECT_FALSE(RemoteConfigsLoader::IsInitialized());

  FinishSdkInit();
  EXPECT_FALSE(flags.BossFight);  // the same flag object reads the new item
  EXPECT_EQ(flags.VelocityIterations, 30);
  // PositionIterations is not in the JSON, so it keeps its default although its neighbour in the
  // same item changed.
  EXPECT_EQ(flags.PositionIterations, 15);
  EXPECT_TRUE(RemoteConfigsLoader::IsInitialized());
  EXPECT_EQ(raised, 1);
}

TEST_F(RemoteConfigsLoaderTest, FetchesDuringCreationWhenTheSdkIsAlreadyReady) {
  StartSdk(R"({"LeaguesConfig": {"unlockAtLevel": 9}})");
  FinishSdkInit();
  // Nothing is ticked after this line, so the values checked below can only have come from a fetch
  // inside the constructor.
  RemoteConfigsLoader loader;
  EXPECT_TRUE(RemoteConfigsLoader::IsInitialized());
  EXPECT_EQ(RemoteConfigsLoader::Get<LeaguesConfig>().unlockAtLevel, 9);
}

// DefaultLoad is a routine and needs a component to run it; this one exists for that alone.
struct FallbackHost : engine::scene::Comp<FallbackHost> {
  RemoteConfigsLoader* loader = nullptr;
  // The pointer is set after Add returns, so this relies on Start running in a later frame and not
  // inside Add.
  void Start() override { StartRoutine(loader->DefaultLoad()); }
};

TEST_F(RemoteConfigsLoaderTest, TheFallbackFetchesAfterItsDelayAndStopsListeningToTheSdk) {
  using engine::scene::Engine;
  Engine::Get().Reset();
  Engine::Get().RegisterScene("Fallback", [](engine::scene::Scene&) {});
  Engine::Get().LoadScene("Fallback");
  RemoteConfigsLoader loader;
  int raised = 0;
  auto sub = loader.onInitialized.Subscribe([&] { ++raised; });
  Engine::Get().Active().Create("host").Add<FallbackHost>().loader = &loader;
  // 30 frames of 0.1 s make 3.0 s and the two further ones 3.2 s, so the fetch has to fall between
  // the two. Changing the fallback's delay means changing both counts.
  for (int i = 0; i < 30; ++i) Engine::Get().Frame(0.1f);  // 3 s: still waiting
  EXPECT_FALSE(RemoteConfigsLoader::IsInitialized());
  for (int i = 0; i < 2; ++i) Engine::Get().Frame(0.1f);
  EXPECT_TRUE(RemoteConfigsLoader::IsInitialized());
  EXPECT_EQ(raised, 1);
  // The SDK becomes ready only now. Were the loader still subscribed, it would fetch again and
  // raised would become 2.
  FinishSdkInit();  // the SDK starting late fetches nothing more
  EXPECT_EQ(raised, 1);
  // The host component points to the loader on this stack, so the scene is taken down before the
  // loader goes.
  Engine::Get().Reset();
}

TEST_F(RemoteConfigsLoaderTest, ALaterLoaderIsInertAndLeavesTheItemsAlone) {
  RemoteConfigsLoader first;
  FinishSdkInit();
  // This keeps the pointer, so the comparison at the end is of identity. A second fetch that built
  // an equal item would still be noticed.
  auto before = RemoteConfigsLoader::Current<GeneralConfig>();
  RemoteConfigsLoader second;
  EXPECT_TRUE(first.IsRegistered());
  EXPECT_FALSE(second.IsRegistered());
  EXPECT_EQ(RemoteConfigsLoader::Current<GeneralConfig>(), before);
}

TEST_F(RemoteConfigsLoaderTest, SimulatedNoConsentFetchesDefaultsButStillInitialises) {
  StartSdk(R"({"GeneralConfig": {"BossFight": false}})");
  auto config = std::make_shared<FeatureConfiguration>();
  // Set before the loader exists, so the fetch finds it. The remote false for BossFight is then
  // ignored and the default true stays, yet the loader counts as initialised, so code waiting for
  // it is not held up.
  config->simulateNoConsent = true;
  FeatureManager holder(config);
  RemoteConfigsLoader loader;
  FinishSdkInit();
  EXPECT_TRUE(RemoteConfigsLoader::IsInitialized());
  EXPECT_TRUE(RemoteConfigsLoader::Get<GeneralConfig>().BossFight);
}

TEST_F(RemoteConfigsLoaderTest, AReaderKeepingAnItemKeepsTheValuesItSaw) {
  StartSdk(R"({"TabsConfig": {"unlockQuestTabAtLevelX": 2}})");
  // A fetch puts a new item in place and leaves the old object untouched. Whoever holds this
  // pointer goes on reading 10 while Get already gives 2.
  auto old = RemoteConfigsLoader::Current<TabsConfig>();
  RemoteConfigsLoader loader;
  FinishSdkInit();
  EXPECT_EQ(old->unlockQuestTabAtLevelX, 10);
  EXPECT_EQ(RemoteConfigsLoader::Get<TabsConfig>().unlockQuestTabAtLevelX, 2);
}

// Each bad entry is warned about by its name, and the affected value keeps its default.
TEST_F(RemoteConfigsLoaderTest, BadEntriesAreWarnedByNameAndKeepTheirDefaults) {
  struct Case {
    const char* json;
    const char* warning;
  };
  // Numbers can fail in several ways: 2.5 is not whole, 1e12 is whole but beyond an int's
  // 2,147,483,647, and 1e300 is beyond what a float can hold. Each warning is given only in part,
  // as the log is searched for text containing it.
  const Case cases[] = {
      {R"({"NoSuchConfig": {"isEnabled": true}})", "NoSuchConfig: unknown item"},
      {R"({"GeneralConfig": {"BossFite": false}})", "GeneralConfig.BossFite: unknown field"},
      {R"({"GeneralConfig": {"BossFight": "no"}})", "GeneralConfig.BossFight: expected true or false, found"},
      {R"({"GeneralConfig": 7})", "GeneralConfig: expected an object"},
      {R"({"PhysicsConfig": {"VelocityIterations": 2.5}})",
       "PhysicsConfig.VelocityIterations: expected a whole"},
      {R"({"PhysicsConfig": {"VelocityIterations": 1e12}})",
       "PhysicsConfig.VelocityIterations: 1000000000000"},
      {R"({"PhysicsConfig": {"gravityY": 1e300}})", "PhysicsConfig.gravityY:"},
      {R"({"LeaguesConfig": {"targetScores": [1, "x", 3]}})",
       "LeaguesConfig.targetScores: [1] expected a whole"},
      {R"({"StarterConfig": {"promoString": "Best"}})", "StarterConfig.promoString: expected a list"},
      {R"({"cohort": 3})", "cohort: expected text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A value wrongly accepted in one case would otherwise carry over and fail the cases after it.
    RemoteConfigsLoader::ResetToDefaults();
    StartSdk(c.json);
    support::LogCapture log;
    // Called directly, so no loader is needed and the SDK's clock need not move. The log capture
    // must already exist, or the warning would be missed.
    RemoteConfigsLoader::InitializeConfigs();
    EXPECT_TRUE(log.Contains(c.warning)) << (log.lines.empty() ? "no warning" : log.lines.front());
    // One bad entry gives one finding; an unknown item, for instance, is not reported again for
    // the fields inside it.
    EXPECT_EQ(RemoteConfigsLoader::Check(Sdk::Get().remoteConfig.Root()).size(), 1u);
    EXPECT_TRUE(RemoteConfigsLoader::Get<GeneralConfig>().BossFight);
    EXPECT_EQ(RemoteConfigsLoader::Get<PhysicsConfig>().VelocityIterations, 15);
    EXPECT_FLOAT_EQ(RemoteConfigsLoader::Get<PhysicsConfig>().gravityY, -9.81f);
    // One bad element rejects the whole list: [1, "x", 3] leaves the ten default scores of 30, not
    // a shortened 1, 3.
    EXPECT_EQ(RemoteConfigsLoader::Get<LeaguesConfig>().targetScores, std::vector<int>(10, 30));
    EXPECT_EQ(RemoteConfigsLoader::Get<StarterConfig>().promoString.size(), 3u);
  }
}

TEST_F(RemoteConfigsLoaderTest, GoodFieldsBesideABadOneAreStillRead) {
  StartSdk(R"({"MatchConfig": {"isEnabled": true, "targetWinRate": "high", "basedOnLastXFights": 4}})");
  support::LogCapture log;
  RemoteConfigsLoader::InitializeConfigs();
  const auto& match = RemoteConfigsLoader::Get<MatchConfig>();
  EXPECT_TRUE(match.isEnabled);
  EXPECT_FLOAT_EQ(match.targetWinRate, 0.7f);
  EXPECT_EQ(match.basedOnLastXFights, 4);
  // The single line belongs to targetWinRate; the fields before and after it are read without
  // comment.
  EXPECT_EQ(log.lines.size(), 1u);
}

// Each item written out and read back is unchanged and warns of nothing: its field list is whole.
TEST_F(RemoteConfigsLoaderTest, EveryItemRoundTripsThroughItsFieldList) {
  // Collects all items in one object of the shape the SDK delivers, so the same check that judges
  // remote JSON can judge what the items write.
  engine::json::Value all = engine::json::Value::MakeObject();
  for (std::string_view name : RemoteConfigsLoader::ItemNames())
    all.Set(name, *RemoteConfigsLoader::ItemJson(name));
  EXPECT_EQ(RemoteConfigsLoader::ItemNames().size(), 37u);
  EXPECT_EQ(RemoteConfigsLoader::Check(all), std::vector<std::string>{});
  // Reading known values from the written JSON guards against a writer that produces empty items,
  // which the check alone would accept.
  EXPECT_EQ((*RemoteConfigsLoader::ItemJson("PhysicsConfig"))["VelocityIterations"].AsInt(), 15);
  EXPECT_EQ((*RemoteConfigsLoader::ItemJson("TabsConfig"))["unlockLeagueTabAtLevelX"].AsInt(), 30);
  EXPECT_EQ(RemoteConfigsLoader::ItemJson("Nope"), std::nullopt);

  // The written text goes the whole way back through the SDK. StarterConfig is then compared as
  // text with a default one, which covers its list of strings as well.
  StartSdk(engine::json::Dump(all));
  RemoteConfigsLoader::InitializeConfigs();
  EXPECT_EQ(engine::json::Dump(*RemoteConfigsLoader::ItemJson("StarterConfig")),
            engine::json::Dump(engine::json::ToValue(StarterConfig{})));
}

TEST_F(RemoteConfigsLoaderTest, PackagedConfigurationsLoadWithoutWarnings) {
  for (const char* name : {"defaults", "standard", "everything"}) {
    SCOPED_TRACE(name);
    auto loaded = platform::sdk::RemoteConfig::Load(name);
    // Stops here when a configuration cannot be loaded, since an empty root would pass the check
    // below for the wrong reason.
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(RemoteConfigsLoader::Check(loaded.root), std::vector<std::string>{});
  }
}

TEST_F(RemoteConfigsLoaderTest, StandardTurnsOffForcedAdsPromotionsNotificationsAndTheOfflineGate) {
  auto loaded = platform::sdk::RemoteConfig::Load("standard");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  StartSdk(engine::json::Dump(loaded.root));
  // The holder is what makes Config non-null; without it the reference taken below would have
  // nothing to refer to.
  FeatureManager holder;
  RemoteConfigsLoader loader;
  FinishSdkInit();
  const FeatureConfiguration& f = *FeatureManager::Config();
  EXPECT_FALSE(f.BannerEnabled);
  EXPECT_EQ(f.ShowInterAfterDraw, 0);
  EXPECT_FALSE(f.InactivityScreen);
  EXPECT_FALSE(f.LQEnabled);
  EXPECT_TRUE(f.starterPackEnabled);  // in the bank, never popped up unasked
  EXPECT_FALSE(f.starterBannerEnabled);
  EXPECT_FALSE(f.RemoveAdsPrompt);
  EXPECT_FALSE(f.notificationsEnabled);
  EXPECT_FALSE(f.AlmediaEnabled);
  EXPECT_EQ(f.chromopromoVariant, 0);
  EXPECT_FALSE(RemoteConfigsLoader::Get<PlaneModeConfig>().PlaneModeEnabled);
  EXPECT_FALSE(RemoteConfigsLoader::Get<GoogleChromePromotionConfig>().enabled);
  // The remaining checks guard the other direction: these features must stay on in the same
  // configuration.
  EXPECT_TRUE(f.Leagues);
  EXPECT_TRUE(f.Chestroom);
  EXPECT_TRUE(f.mapEnabled);
}

}  // namespace
}  // namespace core::config

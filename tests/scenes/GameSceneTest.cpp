#include "scenes/GameScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
#include "battle/carts/PlayerController.h"
#include "battle/carts/Rider.h"
#include "battle/drawing/Draw.h"
#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "core/save/SessionCounter.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Engine.h"
#include "meta/offers/OfferService.h"
#include "meta/upgrades/UpgradeService.h"
#include "platform/sdk/Sdk.h"
#include "progression/panels/StreakCounter.h"
#include "scenes/BattleLink.h"
#include "support/FlagScope.h"
#include "support/MemoryPreferences.h"

namespace scenes {
namespace {

using core::controller::GameController;

// The assembled game scene, headless: the controller is made and started before the components that
// need it, so the session is counted at the first load and the round begins in the drawing.
class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::prefs::Preferences::Set(&prefs);
    saves = std::make_unique<core::save::SaveManager>(prefs, core::save::SaveSettings{.exportKey = "k3y!ab"});
    core::save::SaveManager::Set(saves.get());
    platform::sdk::Sdk::Get().Start({.initSeconds = 0});
    core::save::SessionCounter::ResetRun();
    engine::scene::Engine::Get().Reset();
    RegisterGameScene();
  }
  void TearDown() override {
    engine::scene::Engine::Get().Reset();
    core::save::SaveManager::Set(nullptr);
    platform::prefs::Preferences::Set(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::scene::Engine::Get().Frame(1.0f / 60);
  }
  engine::scene::Scene& scene() { return engine::scene::Engine::Get().Active(); }
  engine::scene::Object* Find(const char* name) { return scene().Find(name); }
  // A new round over the cached record, after `edit` has changed it.
  template <class F>
  GameController& Round(F&& edit) {
    auto& engine = engine::scene::Engine::Get();
    engine.LoadScene(kGameSceneName);
    Frames(2);
    edit(GameController::Inst()->data());
    engine.ReloadScene();
    Frames(2);
    return *GameController::Inst();
  }
  support::MemoryPreferences prefs;
  std::unique_ptr<core::save::SaveManager> saves;
};

TEST_F(GameSceneTest, TheControllerStartsFirstSoTheSessionCountsOnceAcrossRounds) {
  auto& engine = engine::scene::Engine::Get();
  engine.LoadScene(kGameSceneName);
  Frames(1);
  GameController* gc = GameController::Inst();
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->dataLoaded());
  EXPECT_EQ(gc->State(), core::controller::States::draw);
  EXPECT_EQ(gc->data().session, 1);
  for (int round = 0; round < 3; ++round) {
    engine.ReloadScene();
    Frames(2);
  }
  ASSERT_NE(GameController::Inst(), nullptr);  // each round's new controller, on the cached record
  EXPECT_EQ(GameController::Inst()->data().session, 1);
}

// The scene's A/B switches keep their table's values: the player's cart drives with the doubled top speed
// and steering gain, the same one that the win-rate table was measured with.
TEST_F(GameSceneTest, ThePlayersCartDrivesAtTheFullTopSpeed) {
  engine::scene::Engine::Get().LoadScene(kGameSceneName);
  Frames(2);
  auto* cart = battle::carts::FightContext::Of(scene()).player.Get();
  ASSERT_NE(cart, nullptr);
  auto* driver = cart->object().Get<battle::carts::PlayerController>();
  ASSERT_NE(driver, nullptr);
  EXPECT_TRUE(driver->highSpeed);
  EXPECT_EQ(driver->maxSpeed, 2);
  EXPECT_FLOAT_EQ(driver->controlMultiplier, 0.02f);
}

TEST_F(GameSceneTest, TheBestStreakIsRecordedAfterAWinWhileTheStreakFeatureIsOff) {
  support::FlagScope flags;  // StreakEnabled stays off
  engine::scene::Engine::Get().LoadScene(kGameSceneName);
  Frames(1);
  GameController* gc = GameController::Inst();
  ASSERT_NE(gc, nullptr);
  gc->data().bestStreak = 2;
  gc->data().winStreak = 6;
  gc->OnWin.Raise();
  EXPECT_EQ(gc->data().bestStreak, 6);
  auto* counter =
      engine::scene::Engine::Get().Active().FindComponent<progression::panels::StreakCounter>(true);
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->winStreakObject);
  EXPECT_FALSE(counter->winStreakObject->activeSelf());
}

TEST_F(GameSceneTest, TheDrawingsInkIsTheInkTracksAndGrowsByTheLevelsBoughtBeforeGoingHome) {
  support::FlagScope flags;
  GameController& gc = Round([](core::save::SaveGame& r) { r.upgrades = {1, 6, 1, 1}; });
  auto* draw = scene().FindComponent<battle::drawing::Draw>();
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->inkMax, 30);  // 20 at level 1, 2 per level
  EXPECT_FLOAT_EQ(draw->Ink(), 30);

  auto* ui = core::ui::UIManager::inst.Get();
  ASSERT_NE(ui, nullptr);
  ASSERT_GE(ui->tabs.size(), 2u);
  gc.SetCoins(100000);
  ui->SwitchTab(*ui->tabs[1]);  // the garage
  auto* buy = Find("UpgradeButton1");
  ASSERT_NE(buy, nullptr);
  auto* reward = buy->Get<core::ui::SkipitButton>();
  ASSERT_NE(reward, nullptr);
  reward->DoClick();
  reward->DoClick();
  EXPECT_EQ(gc.data().upgrades[1], 8);
  EXPECT_EQ(draw->inkMax, 30);  // the drawing is not on screen yet
  ui->SwitchTab(*ui->startTab);
  EXPECT_EQ(draw->inkMax, 34);
  EXPECT_FLOAT_EQ(draw->Ink(), 34);
}

// The ten-level offer's grant reaches the quests, the ink pots and the record, and is saved at once.
TEST_F(GameSceneTest, TheTenLevelOfferCountsTowardTheUpgradeQuestsAndWidensTheInk) {
  struct Quests : core::controller::QuestHooks {
    std::vector<std::pair<core::save::Quest::Types, float>> seen;
    void UpdateQuest(core::save::Quest::Types type, float amount, bool) override {
      seen.emplace_back(type, amount);
    }
  } quests;
  support::FlagScope flags;
  GameController& gc = Round([](core::save::SaveGame&) {});
  gc.hooks.quests.Bind(&quests);
  auto* offers = meta::offers::OfferService::inst.Get();
  ASSERT_NE(offers, nullptr);
  const int flushes = prefs.flushes;
  offers->UpgradeXLevels(10);
  using Kind = core::save::Quest::Types;
  EXPECT_EQ(
      quests.seen,
      (std::vector<std::pair<Kind, float>>{
          {Kind::upgXtimes, 30}, {Kind::upg1Xtimes, 10}, {Kind::upg2Xtimes, 10}, {Kind::upg3Xtimes, 10}}));
  EXPECT_EQ(core::ui::UIManager::inst->inkUpgraded, 10);
  EXPECT_EQ(gc.data().upgrades, (std::vector<int>{1, 11, 11, 11}));
  EXPECT_GT(prefs.flushes, flushes);
}

TEST_F(GameSceneTest, EnemiesRunAheadOfTheAttackAndArmourThePlayerHasNotBought) {
  support::FlagScope flags;
  GameController& gc = Round([](core::save::SaveGame& r) {
    r.gamesWin = 10;
    r.upgrades = {1, 1, 3, 2};  // armour 3, attack 2
  });
  auto& fight = battle::carts::FightContext::Of(scene());
  ASSERT_TRUE(fight.upgradeGaps);
  // Half a level per win on each track, less the levels bought: attack 5 - 1, armour 5 - 2.
  EXPECT_EQ(fight.upgradeGaps(1), glm::vec2(4, 3));
  EXPECT_EQ(EnemyUpgradeGaps(gc, 2), glm::vec2(9, 8));

  // With the progressive price the wins count as the upgrades their rewards would have paid for.
  flags.Set<core::config::UpgradesConfig>([](auto& c) { c.followProgressivePrice = true; });
  auto* upgrades = meta::upgrades::UpgradeService::inst.Get();
  ASSERT_TRUE(upgrades && upgrades->manager);
  const float expected =
      upgrades->manager->GetExpectedUpgrades(10, [&gc](int win) { return gc.GetWinRewardAmount(win); });
  ASSERT_NE(expected, 10);
  EXPECT_FLOAT_EQ(fight.upgradeGaps(1).x, 0.5f * expected - 1);
  EXPECT_FLOAT_EQ(fight.upgradeGaps(1).y, 0.5f * expected - 2);
}

TEST_F(GameSceneTest, TheChestRoomKeysStayOffTheVeryFirstDrawing) {
  support::FlagScope flags;
  flags.Set<core::config::ChestroomConfig>([](auto& c) { c.isEnabled = true; });
  engine::scene::Engine::Get().LoadScene(kGameSceneName);
  Frames(2);
  auto* keys = Find("ChestroomKeys");
  ASSERT_NE(keys, nullptr);
  EXPECT_FALSE(keys->activeSelf());
  Round([](core::save::SaveGame& r) { r.gamesWin = 1; });
  keys = Find("ChestroomKeys");
  ASSERT_NE(keys, nullptr);
  EXPECT_TRUE(keys->activeSelf());
}

TEST_F(GameSceneTest, TheInventoryRowTeachesItsDragOnceItIsOnTheDrawingScreen) {
  support::FlagScope flags;
  flags.Set<core::config::CartCustomizerConfig>([](auto& c) {
    c.isEnabled = true;
    c.firstChestShowLevel = 2;
  });
  engine::scene::Engine::Get().LoadScene(kGameSceneName);
  Frames(2);
  auto* hint = Find("InventoryHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->activeSelf());  // no row before the first chest
  Round([](core::save::SaveGame& r) { r.gamesWin = 2; });
  hint = Find("InventoryHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->activeSelf());
}

TEST_F(GameSceneTest, EachLessonShowsItsHintWhenItsMomentComesAndGoesWithIt) {
  support::FlagScope flags;
  flags.Set<core::config::DrawConfig>([](auto& c) { c.textTutorial = true; });
  auto shown = [](const char* lesson) {
    auto* tutorial = GameController::Inst()->tutorialManager.Get();
    const core::ui::Lesson* l = tutorial ? tutorial->GetLesson(lesson) : nullptr;
    return l && std::any_of(l->objects.begin(), l->objects.end(),
                            [](auto& o) { return o && o->ActiveInHierarchy(); });
  };
  // The very first drawing: the tracing hand and what the lines are for.
  GameController& first = Round([](core::save::SaveGame& r) { r.gamesWin = 0; });
  EXPECT_TRUE(shown("drawHand"));
  EXPECT_TRUE(shown("connectTutor"));
  auto* draw = scene().FindComponent<battle::drawing::Draw>();
  ASSERT_NE(draw, nullptr);
  const glm::vec2 at(draw->cart->transform().Position());
  draw->FingerDown(at + glm::vec2(-1, -1));
  draw->FingerHeld(at + glm::vec2(-0.4f, -1));   // the stroke starts
  draw->FingerHeld(at + glm::vec2(-0.45f, -1));  // a point appended after the start
  EXPECT_FALSE(shown("drawHand"));
  EXPECT_TRUE(shown("connectTutor"));
  first.AllowFight();
  Frames(1);
  EXPECT_FALSE(shown("connectTutor")) << "the drawing is joined";

  // Later drawings have neither; the garage says what a level is for, for a few seconds, on each of its
  // first three openings.
  Round([](core::save::SaveGame& r) { r.gamesWin = 1; });
  EXPECT_FALSE(shown("drawHand"));
  EXPECT_FALSE(shown("connectTutor"));
  auto* ui = core::ui::UIManager::inst.Get();
  ASSERT_TRUE(ui && ui->tabs.size() > 2);
  for (int opening = 1; opening <= 4; ++opening) {
    ui->SwitchTab(*ui->tabs[1]);  // the garage
    EXPECT_EQ(shown("ShowUpgrades()"), opening <= 3) << opening;
    Frames(4 * 60 + 2);
    EXPECT_FALSE(shown("ShowUpgrades()"));
    ui->SwitchTab(*ui->startTab);
  }
}

// The panels after a round come in one order whichever screen file builds first: the streak chest, the map,
// the chest room, the ranking; after a loss only the chest room comes before the next round.
TEST_F(GameSceneTest, ThePanelsAfterARoundAreOfferedInTheirOrder) {
  engine::scene::Engine::Get().LoadScene(kGameSceneName);
  Frames(1);
  GameController* gc = GameController::Inst();
  ASSERT_NE(gc, nullptr);
  const std::vector<std::string> names = gc->PostRoundStepNames();
  auto at = [&names](const char* name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  const std::vector<const char*> order{"streak chest", "map", "chest room", "ranking"};
  for (size_t i = 0; i < order.size(); ++i) {
    ASSERT_LT(at(order[i]), static_cast<long>(names.size())) << order[i] << " is never offered";
    if (i > 0) {
      EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i - 1] << " comes after " << order[i];
    }
  }
  EXPECT_EQ(gc->PostRoundStepNames(true), std::vector<std::string>{"chest room"});
}

// The enemy's fall to the ground or into the water keeps the fall zoom for the win: the camera follows the
// winner without the victory's turn and height; any other death gets the victory zoom.
TEST_F(GameSceneTest, AWinByTheEnemysFallZoomsAsAFall) {
  using battle::carts::Rider;
  using core::controller::GameoverTypes;
  struct Case {
    const char* name;
    void (*kill)(Rider&, engine::scene::Object& ground);
    GameoverTypes ending;
    const char* zoom;
  };
  const Case cases[] = {
      {"ground",
       [](Rider& r, engine::scene::Object& ground) {
         engine::physics::Contact2D c;
         c.other = ground.Get<engine::physics::Collider2D>();
         r.OnContactEnter2D(c);
       },
       GameoverTypes::ground, "VictoryFallZoom"},
      {"water",
       [](Rider& r, engine::scene::Object&) {
         auto& fight = battle::carts::FightContext::Of(r.scene());
         // Out of the physics, so that nothing on the way down touches it first.
         if (auto* body = r.seat()->rb()) body->SetSimulated(false);
         r.transform().SetPosition({r.transform().Position().x, fight.KillingHeight() - 1, 0});
       },
       GameoverTypes::water, "VictoryFallZoom"},
      {"rocket", [](Rider& r, engine::scene::Object&) { r.DieByRocket(); }, GameoverTypes::kill,
       "VictoryZoom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines;
    auto previous = engine::base::Log::SetSink(
        [&lines](engine::base::LogLevel, std::string_view line) { lines.emplace_back(line); });
    engine::scene::Engine::Get().LoadScene(kGameSceneName);
    Frames(2);
    GameController& gc = *GameController::Inst();
    gc.StartFight();
    for (int i = 0; i < 120 && gc.State() != core::controller::States::play; ++i) Frames(5);
    ASSERT_EQ(gc.State(), core::controller::States::play);
    Frames(2);  // undrawn, the player's cart soon comes apart on the ground
    auto& ground = scene().Create("TestGround");
    ground.tag = "Ground";
    ground.transform.localPosition = {0, -200, 0};  // touched only by the call below
    ground.Add<engine::physics::Collider2D>(engine::physics::ColliderDef2D{});
    auto& fight = battle::carts::FightContext::Of(scene());
    c.kill(*fight.enemy->seat->object().Get<Rider>(), ground);
    Frames(60);
    engine::base::Log::SetSink(previous);
    EXPECT_EQ(gc.State(), core::controller::States::win);
    EXPECT_EQ(gc.goType, c.ending);
    const auto zoom = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("VictoryZoom") != l.npos || l.find("VictoryFallZoom") != l.npos;
    });
    ASSERT_NE(zoom, lines.end()) << "no end zoom";
    EXPECT_NE(zoom->find(c.zoom), std::string::npos) << *zoom;
  }
}

}  // namespace
}  // namespace scenes

/*
 * Tests the whole shell on engine frames: screens, tabs, rewards, badges, settings and paying
 * buttons. The fixture owns a FakeHost and in-memory preferences; Build wires a UIManager to them,
 * and one frame then starts it. From there a test raises host events or calls the shell, runs game
 * time, and reads layers, captions and the host's record. Engine, configs, SDK and link opener are
 * process-wide, so state left in them would reach the next test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FakeHost.h"
#include "core/config/RemoteConfigs.h"
#include "core/config/RemoteConfigsLoader.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "platform/links/UrlOpener.h"
#include "platform/sdk/Sdk.h"
#include "support/MemoryPreferences.h"

using namespace core::ui;
using engine::scene::Engine;
using engine::scene::Object;
using State = ShellHost::State;

namespace {

class UIManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Put in place before any shell exists, so whatever the shell stores lands in this test's own
    // memory.
    platform::prefs::Preferences::Set(&prefs);
    core::config::RemoteConfigsLoader::ResetToDefaults();
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Shell", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Shell");
    // Three wins are the common start: upgrades are open, quests (10 wins) are locked, and the
    // next win is no rank-up.
    host.record.gamesWin = 3;
  }
  void TearDown() override {
    // The scene goes first, while the host and preferences its components point to are still
    // there.
    Engine::Get().Reset();
    core::config::RemoteConfigsLoader::ResetToDefaults();
    // The SDK's config outlives the test, so a cohort set by one test has to be cleared here.
    platform::sdk::Sdk::Get().remoteConfig.Set(engine::json::Parse("{}"));
    platform::prefs::Preferences::Set(nullptr);
  }
  // Looked up on each call, because some tests load the scene again and a kept reference would
  // point to the old one.
  engine::scene::Scene& scene() { return Engine::Get().Active(); }
  ObjectRef Layer(const char* name) { return ObjectRef(&scene().Create(name)); }
  LabelRef Caption(const char* name) { return LabelRef(&scene().Create(name).Add<engine::ui::Label>()); }
  // Runs frames of game time.
  void Run(float seconds) {
    // Time moves in steps of 0.05 s, so Run(0.9f) makes 18 frames. The slack keeps float rounding
    // from adding another. Tests check a little before and a little after a delay, not exactly on
    // it.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Engine::Get().Frame(0.05f);
  }
  // An empty reference counts as off. Only the object's own switch is read, not that of its
  // parents.
  static bool On(const ObjectRef& o) { return o && o->activeSelf(); }
  void Delayed(bool on) {
    // The whole config object is replaced, so every other value in it returns to its default.
    auto item = std::make_shared<core::config::VESKConfig>();
    item->DelayedReward = on;
    core::config::RemoteConfigsLoader::Replace<core::config::VESKConfig>(item);
  }
  void Revenge(bool on) {
    auto item = std::make_shared<core::config::RevancheConfig>();
    item->isEnabled = on;
    core::config::RemoteConfigsLoader::Replace<core::config::RevancheConfig>(item);
  }

  // `before` adds to the shell before it starts.
  UIManager& Build(const std::function<void()>& before = {}) {
    Object& root = scene().Create("Shell");
    ui = &root.Add<UIManager>();
    // The host has to be set before the first frame, when the shell starts and turns to it.
    ui->host = &host;
    ui->layers = {.draw = Layer("Draw"),
                  .gameplay = Layer("Play"),
                  .welcome = Layer("Welcome"),
                  .win = Layer("Win"),
                  .rankUp = Layer("RankUp"),
                  .gameover = Layer("Over"),
                  .settings = Layer("Settings"),
                  .upgrades = Layer("Upgrades")};
    ui->overlay.moneyCaption = Caption("Money");
    ui->win.nextButton = Layer("Next");
    ui->win.extraMoneyCaption = Caption("Extra");
    auto& slider = scene().Create("Bar").Add<engine::ui::Slider>();
    ui->win.progress = engine::scene::Ref<engine::ui::Slider>(&slider);
    auto& revenge = scene().Create("Revenge");
    revenge.Add<engine::ui::Button>();
    ui->over = {.giveupBtn = Layer("GiveUp"),
                .revancheBtn = ObjectRef(&revenge),
                .centeredRestartBtn = Layer("Restart"),
                .revanchePrice = Caption("Price")};
    ui->draw = {.fightBtnNoRV = Layer("FightButton"),
                .fightBtnHasRV = Layer("FightBoost"),
                .fightBtnRVIntrusive = Layer("FightIntrusive"),
                .fightBtnInv = Layer("FightInv"),
                .invPanel = Layer("Inventory"),
                .restartBtn = Layer("Erase"),
                .upgradePanel = Layer("UpgPanel")};
    // Makes a tab with its own panel and lock and adds it to the shell's list. The list must be
    // complete before the start, which decides what is locked.
    auto tab = [&](const char* name, ObjectRef panel, std::string id) {
      auto& t = scene().Create(name).Add<TabButton>();
      t.panel = panel;
      t.analyticsId = std::move(id);
      t.lockedPanel = Layer("Lock");
      // Reads ui through the fixture when the tab is tapped, so it reaches the shell built last.
      t.onActivate = [this](TabButton& b) { ui->SwitchTab(b); };
      ui->tabs.emplace_back(&t);
      return engine::scene::Ref<TabButton>(&t);
    };
    ui->startTab = tab("HomeTab", {}, "");
    upgradesTab = tab("UpgradesTab", ui->layers.upgrades, "upgrades");
    questsTab = tab("QuestsTab", Layer("Quests"), "quests");
    // Runs when ui and its fields exist but before Start, so additions made here are treated like
    // the rest of the shell.
    if (before) before();
    Run(0.05f);  // Start
    return *ui;
  }

  // Owned by the fixture and so still alive throughout TearDown, when the scene's components are
  // destroyed.
  support::MemoryPreferences prefs;
  testing_ui::FakeHost host;
  UIManager* ui = nullptr;
  engine::scene::Ref<TabButton> upgradesTab, questsTab;
};

TEST_F(UIManagerTest, WinCreditsAtOnceShowsAfterASecondThenFillsTheBarAndOffersNext) {
  Build();
  host.record.Coins = 10;
  host.record.gamesWin = 4;  // the win was counted before the event
  host.OnWin.Raise();
  // 10 + 50 = 60, before a single frame has passed.
  EXPECT_EQ(host.record.Coins, 60);  // a restart now keeps the reward
  Run(0.9f);
  EXPECT_FALSE(On(ui->layers.win));
  Run(0.2f);
  EXPECT_TRUE(On(ui->layers.win));
  EXPECT_FALSE(On(ui->layers.rankUp));
  EXPECT_EQ(ui->win.extraMoneyCaption->text, "50");
  // The bar opens one win back, at 3, so that the player sees it fill to 4; the Next button waits
  // until that is done.
  EXPECT_FLOAT_EQ(ui->win.progress->value(), 3);
  EXPECT_FALSE(On(ui->win.nextButton));
  Run(1.0f);
  EXPECT_FLOAT_EQ(ui->win.progress->value(), 4);
  EXPECT_TRUE(On(ui->win.nextButton));
}

// Breaking pieces go quiet under the win screen and come back with the next game.
TEST_F(UIManagerTest, BreaksAreTurnedDownUnderTheWinScreenAndBackAtGameStart) {
  auto& mixer = engine::audio::AudioSystem::Get().mixer();
  // The mixer group exists only because the test adds it, and Clear at the end takes it out of the
  // shared audio system again.
  mixer.Add({.name = "Breaks", .exposed = UIManager::kBreaksVolume});
  Build();
  // Starts at a value that no check expects, so a read that wrote nothing could not pass for 0.
  float db = 1;
  host.OnWin.Raise();
  Run(0.9f);
  ASSERT_TRUE(mixer.GetFloat(UIManager::kBreaksVolume, db));
  EXPECT_FLOAT_EQ(db, 0);
  Run(0.2f);
  mixer.GetFloat(UIManager::kBreaksVolume, db);
  EXPECT_FLOAT_EQ(db, UIManager::kBreaksOnWinDb);
  ui->OnStartGame();
  mixer.GetFloat(UIManager::kBreaksVolume, db);
  EXPECT_FLOAT_EQ(db, 0);
  mixer.Clear();
}

TEST_F(UIManagerTest, TheTenthWinShowsTheRankUpScreen) {
  Build();
  // 10 is a whole multiple of the rank step, so this screen takes the win screen's place.
  host.record.gamesWin = 10;
  host.OnWin.Raise();
  Run(1.1f);
  EXPECT_TRUE(On(ui->layers.rankUp));
  EXPECT_FALSE(On(ui->layers.win));
}

TEST_F(UIManagerTest, RankBadgesShowTheRanksAroundAWinAndTheRankReached) {
  // Reads ui when called, so it can be used only from the callback below, once Build has created
  // the shell.
  auto badge = [this](const char* name) {
    auto& b = scene().Create(name).Add<RankWidget>();
    b.ui = engine::scene::Ref<UIManager>(ui);
    b.img = engine::scene::Ref<engine::ui::Image>(&b.object().Add<engine::ui::Image>());
    b.caption = engine::scene::Ref<engine::ui::Label>(&b.object().Add<engine::ui::Label>());
    return RankRef(&b);
  };
  Build([&] {
    ui->rankSprites = {"r0", "r1", "r2", "r3", "r4", "r5"};
    ui->win.leftRank = badge("Left");
    ui->win.rightRank = badge("Right");
    ui->rankUp.rank = badge("Up");
  });
  EXPECT_EQ(ui->win.leftRank->caption->text, "3");  // the player's own until a result sets it
  // 37 wins lie between ranks 30 and 40, which are sprites 3 and 4.
  host.record.gamesWin = 37;
  host.OnWin.Raise();
  Run(1.1f);
  EXPECT_EQ(ui->win.leftRank->caption->text, "30");
  EXPECT_EQ(ui->win.leftRank->img->texture, "r3");
  EXPECT_EQ(ui->win.rightRank->caption->text, "40");
  EXPECT_EQ(ui->win.rightRank->img->texture, "r4");
  // 70 / 10 asks for sprite 7, but the list ends at index 5. As a multiple of 10 it also brings up
  // the rank-up screen, whose badge is read.
  host.record.gamesWin = 70;  // past the last image: the last stays
  host.OnWin.Raise();
  Run(1.1f);
  EXPECT_EQ(ui->rankUp.rank->caption->text, "70");
  EXPECT_EQ(ui->rankUp.rank->img->texture, "r5");
}

TEST_F(UIManagerTest, AnOpponentsBadgeIsOffsetNeverBelowZeroAndAnExplicitSetStands) {
  Build([this] { ui->rankSprites = {"r0", "r1"}; });
  host.record.gamesWin = 2;
  auto& enemy = scene().Create("Enemy").Add<RankWidget>();
  enemy.ui = engine::scene::Ref<UIManager>(ui);
  enemy.isEnemy = true;
  // Equal bounds take the chance out of the offset: 2 - 5 is below zero and must show as 0.
  enemy.enemyRankOffsetMin = enemy.enemyRankOffsetMax = -5;
  auto& early = scene().Create("Early").Add<RankWidget>();
  early.ui = engine::scene::Ref<UIManager>(ui);
  // Set before the badge's first frame; its start must not overwrite the 12 with the player's own
  // 2 wins.
  early.Set(12);
  auto& drawn = scene().Create("Drawn").Add<RankWidget>();
  drawn.ui = engine::scene::Ref<UIManager>(ui);
  drawn.isEnemy = true;
  Run(0.1f);
  EXPECT_EQ(enemy.wins(), 0);
  EXPECT_EQ(early.wins(), 12);
  EXPECT_GE(drawn.wins(), 0);
  // The default offset is random, so only a range can be checked: at most 10 above the player's 2
  // wins.
  EXPECT_LE(drawn.wins(), 12);
  // The fight's badge keeps the opponent's rank the drawing screen showed.
  ui->draw.enemyRank = RankRef(&drawn);
  ui->play.enemyRank = RankRef(&scene().Create("FightEnemy").Add<RankWidget>());
  // A badge of its own would draw a new random offset, and the opponent's rank would change
  // between drawing and fight.
  ui->OnStartFight();
  EXPECT_EQ(ui->play.enemyRank->wins(), drawn.wins());
}

TEST_F(UIManagerTest, HeldCoinsAddUpAndArePaidAndClearedTogether) {
  Delayed(true);
  Build();
  host.record.Coins = 0;
  host.OnWin.Raise();
  // The second win has another amount, so the sum of 50 + 70 = 120 differs from either reward
  // alone and from either one doubled.
  host.winReward = 70;
  host.OnWin.Raise();
  EXPECT_EQ(host.record.Coins, 0);
  EXPECT_EQ(host.record.coinsToGiveDelayed, 120);  // added, not replaced
  // The payment comes between 0.5 and 1.1 seconds after the call; until then the amount stays in
  // the record's held field.
  ui->DelayedReward();
  Run(0.5f);
  EXPECT_EQ(host.record.coinsToGiveDelayed, 120);  // still held: a reload now loses nothing
  Run(0.6f);
  EXPECT_EQ(host.record.Coins, 120);
  EXPECT_EQ(host.record.coinsToGiveDelayed, 0);
  ui->DelayedReward();  // nothing left to pay twice
  Run(1.1f);
  EXPECT_EQ(host.record.Coins, 120);
}

TEST_F(UIManagerTest, AWinCreditsLeaguePointsOrHoldsThemWithTheCoins) {
  Build();
  for (const bool held : {false, true}) {
    Delayed(held);
    // A fresh record for each pass, so points from the pass before cannot be mistaken for new
    // ones.
    host.record = {};
    // The points come from the host's answer to LeaguePointsOfWin; the config decides whether they
    // go to the score or to the held stars.
    host.league = {.shown = true, .points = 2, .boosted = true};
    host.OnWin.Raise();
    EXPECT_EQ(host.record.playerLeagueScore, held ? 0 : 2) << held;
    EXPECT_EQ(host.record.starsToGiveDelayed, held ? 2 : 0) << held;
  }
}

TEST_F(UIManagerTest, AnUnaffordableRevengeLeavesGiveUpToTap) {
  Revenge(true);
  Build();
  host.record.Coins = 10;
  // 10 coins against a price of 200: the revenge button stays in view with its price but cannot be
  // tapped.
  host.revanchePrice = 200;
  host.OnLose.Raise();
  // 1.9 and then 0.2 seconds place the game-over screen about two seconds after the loss.
  Run(1.9f);
  EXPECT_FALSE(On(ui->layers.gameover));
  Run(0.2f);
  EXPECT_TRUE(On(ui->layers.gameover));
  EXPECT_TRUE(On(ui->over.revancheBtn));
  EXPECT_FALSE(ui->over.revancheBtn->Get<engine::ui::Button>()->interactable);
  EXPECT_TRUE(On(ui->over.giveupBtn));
  EXPECT_EQ(ui->over.revanchePrice->text, "200");
  // Compared as a difference, because the shell may have saved before this point.
  const int saves = host.saves;
  Run(0.3f);
  EXPECT_EQ(host.saves, saves + 1);
  ui->OnGiveUp();
  EXPECT_EQ(host.giveUps, 1);
}

// The cohort name is compared exactly; the shell is made anew for each, as at a scene load.
TEST_F(UIManagerTest, OnlyTheCannonVideoCohortShowsTheDrawingsVideoButtonsAtStart) {
  for (const auto& [config, shown] :
       {std::pair{R"({"cohort": "rv_OnlyCannon"})", true}, std::pair{R"({"cohort": "rv_onlycannon"})", false},
        std::pair{R"({"cohort": "garage"})", false}, std::pair{"{}", false}}) {
    // Ends the previous round by hand: the cohort is looked at when a shell starts, so each config
    // needs a new one. The config is set after this, since TearDown empties it.
    TearDown();
    SetUp();
    platform::sdk::Sdk::Get().remoteConfig.Set(engine::json::Parse(config));
    const ObjectRef card = Layer("PowerUpCard");
    // Off beforehand, so an active card can only be the shell's doing.
    card->SetActive(false);
    Object& root = scene().Create("Shell");
    // Built without Build, with only the draw layer and the video button set, so the start also
    // has to cope with the references left empty.
    ui = &root.Add<UIManager>();
    ui->host = &host;
    ui->layers.draw = Layer("Draw");
    ui->draw.rvButtons = {card};
    Run(0.05f);
    EXPECT_EQ(On(card), shown) << config;
  }
}

TEST_F(UIManagerTest, ErasingTakesDownEveryFightButtonAndTheInventory) {
  Build();
  for (const FightOffer& offer :
       {FightOffer{.inventoryShown = true},
        FightOffer{.weaponBoostEnabled = true, .videoOrSkipit = true, .intrusive = true}}) {
    ui->AllowFight(offer);
    EXPECT_TRUE(ui->fightEnabled);
    EXPECT_FALSE(On(ui->draw.upgradePanel));
    // A fight is already allowed, so this plain offer must be ignored; taken up, it would show the
    // button without a video. DisallowFight below makes the next offer count again.
    ui->AllowFight(FightOffer{});  // once per drawing
    EXPECT_FALSE(On(ui->draw.fightBtnNoRV));
    ui->DisallowFight();
    for (const ObjectRef* o : {&ui->draw.fightBtnNoRV, &ui->draw.fightBtnHasRV, &ui->draw.fightBtnRVIntrusive,
                               &ui->draw.fightBtnInv, &ui->draw.invPanel})
      EXPECT_FALSE(On(*o)) << (*o)->name;
    EXPECT_TRUE(On(ui->draw.upgradePanel));
    EXPECT_FALSE(ui->fightEnabled);
  }
}

TEST_F(UIManagerTest, TabsLockByWinsSwitchStatesAndHomePaysHeldRewards) {
  Build();  // 3 wins: upgrades open at 0, quests at 10
  EXPECT_FALSE(upgradesTab->isLocked);
  EXPECT_TRUE(questsTab->isLocked);
  // The tap on a locked tab must not make it the shell's current one.
  questsTab->Activate();
  EXPECT_NE(ui->prevTab.Get(), questsTab.Get());
  upgradesTab->Activate();
  EXPECT_EQ(host.state, State::menu);
  EXPECT_TRUE(On(ui->layers.upgrades));
  EXPECT_FALSE(On(ui->layers.draw));
  // Put in the record directly; going home has to pay it out.
  host.record.coinsToGiveDelayed = 30;
  ui->startTab->Activate();
  EXPECT_EQ(host.state, State::draw);
  EXPECT_TRUE(On(ui->layers.draw));
  // Long enough for both the delayed payment and the slide of the upgrades panel to finish.
  Run(1.1f);
  EXPECT_EQ(host.record.coinsToGiveDelayed, 0);
  EXPECT_FALSE(On(ui->layers.upgrades));  // slid away and switched off
}

// Skip-its come from the bank and pay only with in-app items on; without them the shell shows neither.
TEST_F(UIManagerTest, TheSkipitsAndTheBankShowOnlyWithInAppItems) {
  // Both passes share one fixture, so the scene is rebuilt by hand and the start reads the new
  // config.
  for (bool inapps : {false, true}) {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Shell", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Shell");
    auto item = std::make_shared<core::config::MonetizationConfig>();
    item->isEnabled = inapps;
    core::config::RemoteConfigsLoader::Replace<core::config::MonetizationConfig>(item);
    Object& bank = scene().Create("BankTab");
    auto& tab = bank.Add<TabButton>();
    tab.panel = Layer("Bank");
    tab.analyticsId = "bank";
    tab.lockedPanel = Layer("Lock");
    const ObjectRef skipits = Layer("Skipits");
    host.record.gamesWin = 0;
    // The bank tab and the skipits panel are added before the start, which is when the shell
    // decides whether to show them.
    Build([&] {
      ui->tabs.emplace_back(&tab);
      ui->overlay.skipitsPanel = skipits;
    });
    EXPECT_EQ(On(skipits), inapps);
    EXPECT_EQ(bank.activeSelf(), inapps);
  }
}

TEST_F(UIManagerTest, TabEventsMarkTheUnlockingWinAndTheFirstOpenOfTheirOwnTabsOnly) {
  // Set before Build, because the locks are checked against the win count as the shell starts.
  host.record.gamesWin = 10;  // quests open at 10, upgrades from the start
  host.record.gamesPlayed = 14;
  Build();
  EXPECT_TRUE(prefs.HasKey("tab_unlocked_quests"));
  // Open from the start, this tab has no winning moment of unlocking to record, and its first
  // opening is not marked either.
  EXPECT_FALSE(prefs.HasKey("tab_unlocked_upgrades"));
  questsTab->Activate();
  EXPECT_TRUE(prefs.HasKey("tab_first_open_quests"));
  upgradesTab->Activate();
  EXPECT_FALSE(prefs.HasKey("tab_first_open_upgrades"));
  // Opening the upgrades notes the number of games played, 14 here.
  EXPECT_EQ(host.record.lastGameUpgradeOpened, 14);
}

TEST_F(UIManagerTest, TheFirstUpgradeHandLeavesWithAnotherTabOrTheFightAndTheUpgradesShowTheirOwn) {
  Build();
  auto& tutorial = scene().Create("Tutorial").Add<Tutorial>();
  ui->tutorial = &tutorial;
  for (const char* id : {"upgradeFirstTime_1", "ShowUpgrades()"})
    tutorial.lessons.push_back({.lessonID = id, .objects = {Layer(id)}});
  // Copies of the references, taken after both lessons are in the list.
  auto hand = tutorial.lessons[0].objects[0], upgradesHint = tutorial.lessons[1].objects[0];
  // Switched off so that seeing it on at the end proves the upgrades tab showed it.
  upgradesHint->SetActive(false);
  // Unlocked through the flag, which avoids the win count and the events tied to it.
  questsTab->isLocked = false;
  questsTab->Activate();
  EXPECT_FALSE(On(hand));
  // Switched back on before each way of leaving, so that each has to hide it by itself.
  hand->SetActive(true);
  ui->HideTabs();
  EXPECT_FALSE(On(hand));
  hand->SetActive(true);
  upgradesTab->Activate();
  EXPECT_FALSE(On(hand));
  EXPECT_TRUE(On(upgradesHint));
}

TEST_F(UIManagerTest, AShortPurchaseOffersCoinsForAVideoOnlyWhenOneIsReady) {
  Build();
  ui->overlay.noMoney = Layer("NoMoney");
  ui->overlay.noMoneyDialog = Layer("NoMoneyDialog");
  // Both start switched off, so what is on afterwards was shown by the call.
  ui->overlay.noMoneyDialog->SetActive(false);
  ui->overlay.noMoney->SetActive(false);
  ui->NotEnoughMoneyDialog();  // no video: the pop-up plays again
  EXPECT_TRUE(On(ui->overlay.noMoney));
  EXPECT_FALSE(On(ui->overlay.noMoneyDialog));
  ui->overlay.noMoney->SetActive(false);
  host.SetVideo(true);
  ui->NotEnoughMoneyDialog();
  EXPECT_TRUE(On(ui->overlay.noMoneyDialog));
  EXPECT_FALSE(On(ui->overlay.noMoney));
}

TEST_F(UIManagerTest, TheGarageReminderLeavesWithAnotherTabButNotWithHome) {
  Build();
  ui->overlay.upgradeReminder = Layer("UpgradeReminder");
  ui->startTab->Activate();
  // Going home has to leave the reminder up; only the move to another tab below takes it away.
  EXPECT_TRUE(On(ui->overlay.upgradeReminder));
  questsTab->isLocked = false;
  questsTab->Activate();
  EXPECT_FALSE(On(ui->overlay.upgradeReminder));
}

// A tab tapped while the bar slides away for the fight would open its screen over the fight, with no
// bar left to leave it by.
TEST_F(UIManagerTest, TheTabBarTakesNoTapFromTheMomentItStartsToHide) {
  Build();
  Object& bar = scene().Create("TabBar");
  bar.Add<engine::ui::Rect>();
  auto& league = bar.CreateChild("LeagueTab").Add<engine::ui::Button>();
  ui->overlay.tabsPanel = ObjectRef(&bar);
  ui->HideTabs();
  // Asked of a child button before any frame has run: the block must reach everything in the bar
  // at once, while the bar itself is switched off only when its slide is over.
  EXPECT_FALSE(league.IsInteractable());
  Run(0.6f);
  EXPECT_FALSE(bar.activeSelf());
}

TEST_F(UIManagerTest, SettingsReturnToTheStateTheyWereOpenedIn) {
  Build();
  host.state = State::draw;
  ui->ShowSettings();
  // Changes the state while the settings are open; closing has to return to the one remembered at
  // opening and keep this one as the previous state.
  host.state = State::menu;
  ui->HideSettings();
  EXPECT_EQ(host.state, State::draw);
  EXPECT_EQ(ui->prevState, State::menu);
}

TEST_F(UIManagerTest, TheSettingsLinksOpenTheirOwnAddressAndAnEmptyOneNothing) {
  auto& opener = platform::links::UrlOpener::Get();
  opener.Reset();
  // Reports each address as opened without leaving the test; the opener's list is what gets
  // checked.
  opener.SetHandler([](const std::string&) { return true; });
  Build();
  ui->links = {.discordInviteUrl = "https://inkcart.example/community",
               .supportEmail = "help@inkcart.example"};
  ui->OpenDiscord();
  // The terms link is left empty, so it must add nothing between the other two addresses.
  ui->OpenTOS();
  ui->OpenEmail();
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://inkcart.example/community",
                                                       "mailto:help@inkcart.example?subject=SubjectHere&"
                                                       "body=YourMessageHere"}));
  opener.Reset();
}

TEST_F(UIManagerTest, ANewerBalanceIsNeverOverwrittenByAnOlderCount) {
  Build();
  engine::ui::Label* label = ui->overlay.moneyCaption.Get();
  label->object().SetActive(true);
  TweenNumber(label, 5, 1000, 0, 2);
  Run(0.5f);
  // Comes while the count from 0 to 1000 is still running. Writing 3 is not enough: the running
  // count must be stopped too, or its next frame would overwrite the 3.
  TweenNumber(label, 5, 3, 2, 2);  // a small change, written at once
  // Longer than what was left of the first count, so a survivor would have ended on 1000 by now.
  Run(2.0f);
  EXPECT_EQ(label->text, "3");
  TweenNumber(label, 5, 8, 3, 2);
  EXPECT_EQ(label->text, "8");  // a change of 5 is set at once, 6 counts
  // A change of 92 counts over its one second, and the pattern wraps the number, so 100 reads as
  // +100%.
  TweenNumber(label, 5, 100, 8, 1, "+{0}%");
  Run(1.1f);
  EXPECT_EQ(label->text, "+100%");
}

TEST_F(UIManagerTest, ASplashOfZeroHidesOnlyItsOwnNumber) {
  Build();
  Splasher splasher{ObjectRef(&scene().Create("Splash")), Caption("SplashAmount")};
  Splash(splasher, 0);
  EXPECT_FALSE(splasher.amount->object().activeSelf());
  // The number has to come back on after a zero, as the same splasher is used again.
  Splash(splasher, 25);
  EXPECT_TRUE(splasher.amount->object().activeSelf());
  EXPECT_EQ(splasher.amount->text, "25");
  Splash(Splasher{}, 5);  // a missing splasher is skipped
}

TEST_F(UIManagerTest, RewardButtonsPayAndTheirVideoSubscriptionEndsWithThem) {
  Build();
  Object& o = scene().Create("UpgradeButton");
  auto& button = o.Add<engine::ui::Button>();
  auto& reward = o.Add<SkipitButton>();
  reward.host = &host;
  reward.button = engine::scene::Ref<engine::ui::Button>(&button);
  // Not a one-shot, so the button stays and its state after each payment can be checked.
  reward.def = {.oneShot = false, .tryIngameCurrency = true, .ingameCurrencyCost = 30, .rewardId = "upg_ink"};
  int rewards = 0;
  // The subscription is held in a variable so that it lasts to the end of the test.
  auto sub = reward.OnReward.Subscribe([&] { ++rewards; });
  host.record.Coins = 40;
  Run(0.05f);
  // The button subscribed as it started, in the frame just run.
  EXPECT_EQ(host.videoEvent.Count(), 1u);
  button.onClick.Raise();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(host.record.Coins, 10);
  EXPECT_EQ(host.events, std::vector<std::string>{"upg_ink_coins"});
  // The 10 coins left no longer cover the price of 30.
  EXPECT_FALSE(button.interactable);  // no coins, no skipit, no video
  // The event alone has to wake the button; no frame runs before the next check.
  host.SetVideo(true);
  EXPECT_TRUE(button.interactable);
  button.onClick.Raise();
  Run(0.1f);
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(host.placements, (std::vector<std::string>{"upg_ink_rv"}));
  o.Destroy();
  Run(0.05f);
  // Destroying the object ends its subscription, otherwise the event below would call into a
  // button that is gone.
  EXPECT_EQ(host.videoEvent.Count(), 0u);
  host.SetVideo(false);  // nothing left to call
}

// The payment waits (a skip-it's clip, a video's delay); what paid at the click can be gone by then.
TEST_F(UIManagerTest, ARewardButtonWhosePaymentVanishedDuringItsDelayComesBackWithTheNextVideo) {
  Build();
  Object& o = scene().Create("GiftButton");
  auto& button = o.Add<engine::ui::Button>();
  auto& reward = o.Add<SkipitButton>();
  reward.host = &host;
  reward.button = engine::scene::Ref<engine::ui::Button>(&button);
  // No currency is set as payment, so only skipits and videos can pay. The half-second delay opens
  // the gap in which a video can be lost.
  reward.def = {.oneShot = false, .rewardId = "gift", .showRVDelay = 0.5f};
  auto inapps = std::make_shared<core::config::MonetizationConfig>();
  inapps->isEnabled = true;  // skip-its pay
  core::config::RemoteConfigsLoader::Replace<core::config::MonetizationConfig>(inapps);
  int rewards = 0, fails = 0;
  auto rewarded = reward.OnReward.Subscribe([&] { ++rewards; });
  auto failed = reward.OnFail.Subscribe([&] { ++fails; });
  for (const bool skipit : {false, true}) {
    SCOPED_TRACE(skipit ? "skipit spent elsewhere" : "video lost");
    host.record.Skipits = skipit ? 1 : 0;
    // Each pass offers exactly one way to pay, and the lines after the click take it away before
    // the wait is over.
    host.SetVideo(!skipit);
    Run(0.05f);
    ASSERT_TRUE(button.interactable);
    button.onClick.Raise();
    if (skipit) host.record.Skipits = 0;  // spent during the one-second clip
    host.SetVideo(false);
    // Waits just past each delay: the one-second clip for a skipit, the half second for a video.
    Run(skipit ? 1.1f : 0.6f);
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(rewards + fails, 0);  // nothing paid, nothing failed
    host.SetVideo(true);
    EXPECT_TRUE(button.interactable);
  }
  button.onClick.Raise();
  Run(0.6f);
  EXPECT_EQ(rewards, 1);
  // A single entry shows that neither of the interrupted payments ever asked for a video.
  EXPECT_EQ(host.placements, std::vector<std::string>{"gift_rv"});
}

TEST_F(UIManagerTest, AOneShotRewardButtonShrinksAwayThenHides) {
  Build();
  Object& o = scene().Create("OfferButton");
  auto& button = o.Add<engine::ui::Button>();
  auto& reward = o.Add<SkipitButton>();
  reward.host = &host;
  reward.button = engine::scene::Ref<engine::ui::Button>(&button);
  // A one-shot by default, and 5 coins cover its cost exactly.
  reward.def = {.tryIngameCurrency = true, .ingameCurrencyCost = 5, .rewardId = "offer"};
  host.record.Coins = 5;
  Run(0.05f);
  button.onClick.Raise();
  Run(0.1f);
  // A tenth of a second in, the button is smaller but still there; it is switched off only after
  // shrinking, so the player sees it go.
  EXPECT_TRUE(o.activeSelf());
  EXPECT_LT(o.transform.localScale.x, 1.0f);
  Run(0.3f);
  EXPECT_FALSE(o.activeSelf());
  EXPECT_FALSE(button.interactable);
}

}  // namespace

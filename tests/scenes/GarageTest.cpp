/*
 * Runs the garage and shop screens over a fake host, steps the engine by hand and reads the
 * outcome from the object tree, the record and the upgrade service. The service and the screens
 * share one host record, so a click shows up both in the stored levels and on the labels. A test
 * sets coins, skip-its or the video on the host, runs a frame, then reads the looks. Time passes
 * only through Frames and Seconds, so each wait is a whole number of 0.05 s steps.
 */
#include <gtest/gtest.h>

#include "core/ui/FakeHost.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/kit/Kit.h"
#include "meta/upgrades/UpgradeService.h"
#include "scenes/Shell.h"
#include "support/FlagScope.h"
#include "support/MemoryPreferences.h"

using engine::scene::Engine;
using engine::scene::Object;

namespace {

// The garage screen over a fake game: which look each button takes, and the moment of an upgrade.
class GarageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::prefs::Preferences::Set(&prefs);
    host.record.gamesWin = 4;
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Garage", [this](engine::scene::Scene& s) {
      // The service is bound to the host's record and initialised before the screens are built, so
      // they find it ready.
      auto& upgrades = s.Create("Upgrades").Add<meta::upgrades::UpgradeService>();
      upgrades.record = &host.record;
      upgrades.Init();
      ui = &scenes::BuildShellScreens(s, host);
    });
    Engine::Get().LoadScene("Garage");
    Frames(2);
    ui->tabs[1]->Activate();
    Frames(2);
  }
  void TearDown() override {
    // The scene goes first, while the host and the preferences it was built on still exist.
    Engine::Get().Reset();
    platform::prefs::Preferences::Set(nullptr);
  }
  void Frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) Engine::Get().Frame(dt);
  }
  // Rounds to the nearest whole frame: 1.2 s is 24 frames of 0.05 s. The added half keeps a
  // quotient that lands just under a whole number from losing a frame.
  void Seconds(float s) { Frames(static_cast<int>(s / 0.05f + 0.5f)); }
  Object& Button(int t) {
    return *Engine::Get().Active().Find("ShellCanvas")->FindDeep("UpgradeButton" + std::to_string(t));
  }
  // A part that does not exist counts as not shown, and so does an active part under a hidden
  // parent.
  bool Shows(int t, const char* part) {
    Object* o = Button(t).FindDeep(part);
    return o && o->ActiveInHierarchy();
  }
  std::string Text(int t, const char* part) {
    return Button(t).FindDeep(part)->Get<engine::ui::Label>()->text;
  }
  meta::upgrades::UpgradeService& Service() { return *meta::upgrades::UpgradeService::inst; }

  support::MemoryPreferences prefs;
  testing_ui::FakeHost host;
  core::ui::UIManager* ui = nullptr;
};

TEST_F(GarageTest, EachButtonShowsHowItWouldPay) {
  struct Case {
    int coins, skipits;
    bool video;
    const char* look;  // the object in the icon slot
    bool rewarded, inactive, price, tappable;
  };
  // Ink costs 20 for a new player.
  const Case cases[] = {
      {20, 0, false, "CoinLook", false, false, true, true},
      {20, 3, true, "CoinLook", false, false, true, true},
      {19, 0, true, "VideoLook", true, false, false, true},
      {19, 2, false, "VideoLook", false, true, true, false},  // skip-its wait for in-app goods to be on
      {0, 0, false, "VideoLook", false, true, true, false},   // greyed until a video loads
  };
  // The cases sit on both sides of the price: 20 coins pay even when skip-its and a video are at
  // hand, while 19 fall back to the video, or to a greyed button that still shows its price.
  for (const Case& c : cases) {
    host.record.Skipits = c.skipits;
    host.SetVideo(c.video);
    host.SetCoins(c.coins);
    Frames(1);
    const std::string at = std::to_string(c.coins) + " coins, " + std::to_string(c.skipits) + " skipits";
    // All three looks are checked, so a second icon left showing in the slot fails too.
    for (const char* look : {"CoinLook", "VideoLook", "SkipitLook"})
      EXPECT_EQ(Shows(1, look), std::string(look) == c.look) << at << ": " << look;
    EXPECT_EQ(Shows(1, "RewardedBG"), c.rewarded) << at;
    EXPECT_EQ(Shows(1, "InactiveBG"), c.inactive) << at;
    EXPECT_EQ(Shows(1, "Price"), c.price) << at;
    EXPECT_EQ(Button(1).Get<engine::ui::Button>()->interactable, c.tappable) << at;
    EXPECT_EQ(Shows(1, "Shine"), c.tappable) << at;
  }
  // With in-app goods on, a held skip-it pays instead, and spending it plays the skip-it's clip.
  support::FlagScope flags;
  flags.Set<core::config::MonetizationConfig>([](auto& m) { m.isEnabled = true; });
  host.videoWatched = false;  // the payment fails after the clip: nothing is bought
  host.record.Skipits = 2;
  // 5 coins are short of ink's 20, so only the skip-it can pay.
  host.SetCoins(5);
  Frames(1);
  EXPECT_TRUE(Shows(1, "SkipitLook"));
  EXPECT_TRUE(Shows(1, "RewardedBG"));
  Button(1).Get<core::ui::SkipitButton>()->DoClick();
  Frames(2);
  EXPECT_EQ(Button(1).FindDeep("SkipitLook")->GetInChildren<engine::anim::Animator>()->CurrentState(),
            "Clip");
  Seconds(1.2f);
  // One payment was asked for, under the skip-it's own placement, and ink is still at level 1
  // because it failed.
  EXPECT_EQ(host.placements, std::vector<std::string>{"upg_ink_skipit"});
  EXPECT_EQ(host.record.upgrades[1], 1);
}

TEST_F(GarageTest, AnUpgradeCountsItsValueUpAfterASecondAndTheRidersReact) {
  host.SetCoins(500);
  Frames(1);
  auto* rider =
      Engine::Get().Active().Find("ShellCanvas")->FindDeep("GarageRider")->Get<engine::anim::Animator>();
  // Level 2 costs 100, so 500 coins become 400 and the next price is 200. The record changes
  // within the click; the label follows later: old value at 0.1 s, sparks by 0.6 s, still counting
  // at 1.2 s, settled by 2.2 s.
  Button(2).Get<core::ui::SkipitButton>()->DoClick();
  EXPECT_EQ(host.record.upgrades[2], 2);
  EXPECT_EQ(host.record.Coins, 400);
  EXPECT_EQ(Text(2, "Price"), "200");
  Frames(2);
  EXPECT_EQ(rider->CurrentState(), "Upgrade_Armor");
  auto* value = Button(2).parent()->FindDeep("Value")->Get<engine::ui::Label>();
  EXPECT_EQ(value->text, "+0%");  // still the old value
  auto* sparks = Button(2).FindDeep("Sparks")->Get<engine::render::ParticleSystem>();
  EXPECT_TRUE(sparks->Particles().empty());
  Seconds(0.5f);
  EXPECT_FALSE(sparks->Particles().empty());
  Seconds(0.6f);
  EXPECT_NE(value->text, "+100%");  // counting from 95 (the old value less 5, not below 0)
  Seconds(1);
  EXPECT_EQ(value->text, "+100%");
  EXPECT_TRUE(Button(2).Get<engine::ui::Button>()->interactable);
}

TEST_F(GarageTest, TheOfferHoldsTheButtonsDownWhileItsLevelsCountUp) {
  host.SetCoins(10000);
  Frames(1);
  Service().UpgradeXLevels(10);
  // Ten levels on each of tracks 1 to 3 take them from 1 to 11; entry 0 is left alone.
  EXPECT_EQ(host.record.upgrades, (std::vector<int>{1, 11, 11, 11}));
  EXPECT_EQ(ui->inkUpgraded, 10);
  EXPECT_EQ(Service().manager->GetPrice(2), 1100);
  for (int t = 1; t < 4; ++t) EXPECT_FALSE(Button(t).Get<engine::ui::Button>()->interactable) << t;
  host.SetCoins(9000);  // a change of coins does not let them go early
  EXPECT_FALSE(Button(1).Get<engine::ui::Button>()->interactable);
  // The hold is bracketed: still on at 3.9 s, over by 4.1 s.
  Seconds(3.9f);
  EXPECT_FALSE(Button(1).Get<engine::ui::Button>()->interactable);
  Seconds(0.2f);
  for (int t = 1; t < 4; ++t)  // ink's level 11 costs more than the coins and no video is loaded
    EXPECT_EQ(Button(t).Get<engine::ui::Button>()->interactable, t != 1) << t;
  Seconds(1.5f);
  EXPECT_EQ(Button(3).parent()->FindDeep("Level")->Get<engine::ui::Label>()->text, "LVL 11");
  // Level 1 shows +0% and each level adds 100%, so level 11 shows +1000%.
  EXPECT_EQ(Button(3).parent()->FindDeep("Value")->Get<engine::ui::Label>()->text, "+1000%");
}

// The shop's random button shares the rule: green with its price while coins pay, purple without it.
TEST_F(GarageTest, TheShopsRandomButtonFollowsTheCoinsWhileTheShopIsOpen) {
  ui->tabs[3]->Activate();
  Frames(2);
  Object& random = *Engine::Get().Active().Find("ShellCanvas")->FindDeep("ShopRandomButton");
  auto& reward = *random.Get<core::ui::SkipitButton>();
  auto* face = random.Get<engine::ui::Image>();
  // With a video ready throughout, the coins alone decide the look: exactly the cost still pays,
  // one coin less turns the button to the video.
  host.SetVideo(true);
  host.SetCoins(reward.def.ingameCurrencyCost);
  Frames(1);
  EXPECT_EQ(face->color, engine::ui::kit::palette::go);
  EXPECT_TRUE(random.FindDeep("CoinLook")->ActiveInHierarchy());
  host.SetCoins(reward.def.ingameCurrencyCost - 1);
  Frames(1);
  EXPECT_EQ(face->color, engine::ui::kit::palette::video);
  EXPECT_TRUE(random.FindDeep("VideoLook")->ActiveInHierarchy());
  EXPECT_FALSE(random.FindDeep("CoinLook")->ActiveInHierarchy());
}

}  // namespace

/*
 * Builds the game's shell screens over a fake host and walks them through a round, checking that
 * required controls can be tapped, that buttons are large enough and that labels fit. The fixture
 * loads the shell as an engine scene; tests then raise host events or call the UI manager, let
 * frames pass, and inspect the active scene. Further tests cover label sizes in each language,
 * settings links that have no address, and the arithmetic that fits an enemy's picture into its
 * placeholder. Engine, preferences, localization and asset root are shared by the whole process,
 * so each test puts back what it changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/ui/EnemyThumbPlacer.h"
#include "core/ui/FakeHost.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawInterface.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "meta/upgrades/UpgradeService.h"
#include "scenes/DrawScreen.h"
#include "scenes/Shell.h"
#include "support/MemoryPreferences.h"

using core::ui::UIManager;
using engine::scene::Engine;

namespace {

// Every screen of the round at both ends of the supported aspect range: each shows a way on, large
// enough to tap, and no label overflows. INKCART_SHELL_SHOTS=DIR also saves a picture of each.
class ShellScreensTest : public ::testing::TestWithParam<glm::ivec2> {
 protected:
  // The scene's builder runs inside LoadScene, so the preferences and the host's record are filled
  // in before it. The record's 4 wins and 180 coins are what the screens see when they are first
  // built.
  void SetUp() override {
    platform::prefs::Preferences::Set(&prefs);
    host.record.gamesWin = 4;
    host.record.Coins = 180;
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Shell", [this](engine::scene::Scene& s) {
      // The upgrade service is created before the screens and shares the host's record, so prices
      // and coins come from one place.
      auto& upgrades = s.Create("Upgrades").Add<meta::upgrades::UpgradeService>();
      upgrades.record = &host.record;
      upgrades.Init();
      ui = &scenes::BuildShellScreens(s, host);
    });
    Engine::Get().LoadScene("Shell");
    engine::input::Input::Get().SetScreenSize(glm::vec2(GetParam()));
    Frames(3);
  }
  void TearDown() override {
    // The scene goes first: its upgrade service points into the host's record, and both the host
    // and the preferences die with the fixture.
    Engine::Get().Reset();
    platform::prefs::Preferences::Set(nullptr);
  }
  // Each frame counts as 0.1 s, so 25 frames let 2.5 s of animation pass. The closing layout uses
  // the tested size, which makes the boxes and label fits read afterwards current.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Get().Frame(0.1f);
    engine::ui::Layout(engine::ui::EngineScenes(), glm::vec2(GetParam()));
  }
  // The names are a minimum, not the full list: other controls may be tappable too. The size and
  // overflow checks cover whatever is active in the scene, so a dialog left open by an earlier
  // step is measured along with the named screen.
  void Check(const std::string& screen, const std::vector<std::string>& mustTap) {
    Frames(1);
    const auto tappable = engine::ui::TappableControls(Engine::Get().Active());
    for (const auto& name : mustTap)
      EXPECT_NE(std::find(tappable.begin(), tappable.end(), name), tappable.end()) << screen << ": " << name;
    for (auto* b : Engine::Get().Active().FindComponents<engine::ui::Button>()) {
      if (!b->object().ActiveInHierarchy()) continue;
      // The shorter side decides: a button that is wide but too flat fails.
      const glm::vec2 size = b->rect()->box().Size();
      EXPECT_GE(std::min(size.x, size.y), engine::ui::kit::kMinTap) << screen << ": " << b->object().name;
    }
    for (auto* l : Engine::Get().Active().FindComponents<engine::ui::Label>()) {
      if (l->object().ActiveInHierarchy() && !l->text.empty()) {
        EXPECT_TRUE(l->Fits()) << screen << ": " << l->text;
      }
    }
    if (const char* dir = std::getenv("INKCART_SHELL_SHOTS"))
      Shot(std::string(dir) + "/" + screen + "-" + std::to_string(GetParam().y) + ".png");
  }
  // One window for the run: the interface painter keeps its GL objects for the process.
  void Shot(const std::string& path) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The size is the taller of the two tested ones, so a picture of either fits. Being static,
    // window and renderer are made at the first shot and shared by later ones, with the window
    // first because the renderer needs its GL context.
    static engine::render::Window window({.size = {540, 1260}, .hidden = true, .vsync = false});
    static engine::render::Renderer renderer;
    renderer.SetOverlay([](glm::ivec2 size) { engine::ui::DrawInterface(engine::ui::EngineScenes(), size); });
    // The camera exists for this one picture and is destroyed after it, so shots do not pile up
    // cameras in the scene.
    auto& camera = Engine::Get().Active().Create("ShotCamera");
    camera.Add<engine::render::Camera>();
    renderer.Draw(GetParam());
    renderer.SavePng(path);
    camera.Destroy();
  }

  support::MemoryPreferences prefs;
  testing_ui::FakeHost host;
  // Set by the scene's builder during LoadScene and owned by the scene, so it is valid only until
  // the engine is reset.
  UIManager* ui = nullptr;
};

// One long walk in which order matters: each step starts from the state the step before it left,
// and closes its own dialog or layer where the next screen would otherwise be checked together
// with it.
TEST_P(ShellScreensTest, EveryScreenHasAWayOnThatFitsAndCanBeTapped) {
  ui->AllowFight(core::ui::FightOffer{});
  ui->SetEnemyWidget("MEGA GRINDER", 3, false);
  Check("draw", {"FightButton", "EraseButton", "SettingsButton", "HomeTab", "UpgradesTab"});
  ui->startTab->Activate();
  ui->tabs[1]->Activate();
  // Tab changes get 0.4 s to settle before the controls are looked up.
  Frames(4);
  Check("garage", {"UpgradeButton1", "UpgradeButton2", "UpgradeButton3", "HomeTab"});
  // The garage prices come from the tracks: ink 20 and armour 100 for a new player.
  auto price = [](const char* name) {
    return Engine::Get()
        .Active()
        .Find("ShellCanvas")
        ->FindDeep(name)
        ->FindDeep("Price")
        ->Get<engine::ui::Label>()
        ->text;
  };
  EXPECT_EQ(price("UpgradeButton1"), "20");
  EXPECT_EQ(price("UpgradeButton2"), "100");
  // Offline earnings read the older record's level, which no purchase raises: nothing sells track 0.
  EXPECT_EQ(Engine::Get().Active().Find("ShellCanvas")->FindDeep("UpgradeButton0"), nullptr);
  ui->startTab->Activate();
  Frames(4);
  ui->ShowSettings();
  Check("settings", {"SoundButton", "VibrationButton", "CommunityButton", "TermsButton", "SupportButton",
                     "CloseSettingsButton"});
  // The testers' panel is not among the player's settings.
  EXPECT_EQ(Engine::Get().Active().Find("ShellCanvas")->FindDeep("DebugPanelButton"), nullptr);
  ui->HideSettings();
  host.SetVideo(true);
  ui->NotEnoughMoneyDialog();
  Check("nomoney", {"NoMoneyVideoButton", "NoMoneyCloseButton"});
  ui->overlay.noMoneyDialog->SetActive(false);
  host.OnFightStart.Raise();
  Frames(2);
  // No control is required during the fight; button sizes and label fits are still checked.
  Check("fight", {});
  // The win count is set before the event is raised because it selects the screen: 5 wins lead to
  // the plain win screen, 10 wins to the rank-up screen below.
  host.record.gamesWin = 5;
  host.OnWin.Raise();
  Frames(25);
  Check("win", {"NextButton"});
  ui->layers.win->SetActive(false);
  host.record.gamesWin = 10;
  host.OnWin.Raise();
  Frames(25);
  Check("rankup", {"RankUpNextButton"});
  ui->layers.rankUp->SetActive(false);
  host.OnLose.Raise();
  Frames(25);
  Check("gameover", {"TryAgainButton"});
}

// In every language each row of labels (the tabs, the languages, the settings' links, the riders' names)
// reads at one size, and that size is one a phone shows legibly; the list marks the language in use.
TEST_P(ShellScreensTest, RowsOfLabelsShareOneReadableSizeInEveryLanguage) {
  auto& strings = engine::ui::Localization::Get();
  // Kept as a copy, since the loop changes the current language.
  const std::string before = strings.language();
  ui->SetEnemyWidget("Player9167", 3, false);
  // The gameplay layer and the settings are shown together so that the groups of both are on
  // screen in a single pass.
  ui->layers.gameplay->SetActive(true);
  ui->ShowSettings();
  auto* canvas = Engine::Get().Active().Find("ShellCanvas");
  for (const std::string& language : strings.Languages()) {
    strings.SetLanguage(language);
    // Closing and reopening the list makes it appear anew under the language just set, before its
    // ticks are checked.
    ui->layers.language->SetActive(false);
    ui->layers.language->SetActive(true);
    Frames(1);
    int groups = 0;
    for (auto* group : Engine::Get().Active().FindComponents<engine::ui::FitGroup>()) {
      // Hidden groups and those with size 0 have no shown size to judge. They are not counted
      // either, so the minimum of four below is of visible, fitted groups.
      if (!group->object().ActiveInHierarchy() || group->size() == 0) continue;
      ++groups;
      EXPECT_GE(group->size(), 30) << language << ": " << group->tag;
      for (auto* l : Engine::Get().Active().FindComponents<engine::ui::Label>())
        if (l->fitGroup == group->tag && l->object().ActiveInHierarchy() && !l->text.empty()) {
          // Fitting the label's own box is not enough: each label must also have taken the size of
          // its group, or one row would show mixed sizes.
          EXPECT_FLOAT_EQ(l->fittedSize(), group->size()) << language << ": " << l->text;
          EXPECT_TRUE(l->Fits()) << language << ": " << l->text;
        }
    }
    EXPECT_GE(groups, 4) << language;  // tabs, languages, links, riders' names
    for (const char* code : {"en", "de", "ja"}) {
      auto* tick = canvas->FindDeep(std::string("Language_") + code)->FindDeep("CurrentTick");
      EXPECT_EQ(tick->activeSelf(), language == code) << language << " " << code;
    }
  }
  // The localization outlives the test, so later tests would otherwise run in the last language of
  // the loop.
  strings.SetLanguage(before);
}

// A link without an address has no button; with none, the row is gone too.
TEST(ShellLinksTest, AnEmptyAddressHidesItsButton) {
  namespace fs = std::filesystem;
  using engine::assets::Assets;
  const fs::path packaged = Assets::Root();
  // Of this process alone: test runs of other checkouts may share the folder for temporary files.
  const fs::path copy = fs::temp_directory_path() / ("inkcart-shell-links-" + std::to_string(getpid()));
  fs::remove_all(copy);
  // The whole asset tree is copied so that the shell finds everything it loads, while
  // settings.json can be rewritten without touching the packaged one.
  fs::copy(packaged, copy, fs::copy_options::recursive);
  Assets::SetRoot(copy);
  support::MemoryPreferences prefs;
  platform::prefs::Preferences::Set(&prefs);
  testing_ui::FakeHost host;
  // False both for a button that was never built and for one that is built but hidden; either
  // counts as no button.
  const auto shown = [](const char* name) {
    const auto* o = Engine::Get().Active().Find("ShellCanvas")->FindDeep(name);
    return o && o->ActiveInHierarchy();
  };
  const auto build = [&](const char* links) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the scene is built.
    std::ofstream(copy / "settings.json") << links;
    Engine::Get().Reset();
    // The builder keeps references to locals of this test, which is why the engine is reset again
    // before the test ends.
    Engine::Get().RegisterScene("Shell",
                                [&](engine::scene::Scene& s) { scenes::BuildShellScreens(s, host); });
    Engine::Get().LoadScene("Shell");
    Engine::Get().Frame(0.1f);
    UIManager::inst->ShowSettings();
  };
  // Covers two ways to have no address: the invite is an empty string and the terms link is
  // absent. Only support has a value, so only its button shows.
  build(R"({"links": {"discordInviteUrl": "", "supportEmail": "help@inkcart.example"}})");
  EXPECT_FALSE(shown("CommunityButton"));
  EXPECT_FALSE(shown("TermsButton"));
  EXPECT_TRUE(shown("SupportButton"));
  build(R"({"links": {}})");
  EXPECT_FALSE(shown("SupportButton"));
  EXPECT_TRUE(shown("PrivacyButton"));  // the privacy choice needs no address
  EXPECT_TRUE(shown("CloseSettingsButton"));
  Engine::Get().Reset();
  platform::prefs::Preferences::Set(nullptr);
  // The asset root returns to the packaged folder before the copy is deleted, so it never points
  // at a folder that is gone.
  Assets::SetRoot(packaged);
  fs::remove_all(copy);
}

// Runs each parameterised test twice, at 9:16 (540 by 960) and at 9:21 (540 by 1260).
INSTANTIATE_TEST_SUITE_P(Aspects, ShellScreensTest,
                         ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1260}));

}  // namespace

// The scale is the smaller of the two ratios of placeholder to picture. The first picture is 8 by
// 2, so min(4/8, 2/2) gives 0.5; the second is 1 by 4, so min(4/1, 2/4) gives 0.5; the third is 2
// by 1 and grows by 2.
TEST(EnemyPictureTest, ThePictureFitsItsPlaceholderWholeAndStandsOnItsCentre) {
  struct Row {
    glm::vec2 localMin, localMax;
    float scale;
  };
  // A 4-by-2 box of world units at (10, 20); pictures wider, taller and offset from their origin.
  for (const Row& row :
       {Row{{-4, 0}, {4, 2}, 0.5f}, Row{{0, -1}, {1, 3}, 0.5f}, Row{{-1, -0.5f}, {1, 0.5f}, 2}}) {
    const core::ui::PictureFit fit = core::ui::FitPicture({8, 19}, {12, 21}, row.localMin, row.localMax);
    EXPECT_FLOAT_EQ(fit.scale, row.scale);
    // The picture's corners are rebuilt from position and scale. For the first row the bounds'
    // centre (0, 1) scales to (0, 0.5), so the position has to be (10, 19.5) for the picture to
    // centre on (10, 20).
    const glm::vec2 lo = glm::vec2(fit.position) + row.localMin * fit.scale;
    const glm::vec2 hi = glm::vec2(fit.position) + row.localMax * fit.scale;
    EXPECT_GE(lo.x, 8 - 1e-4f);
    EXPECT_GE(lo.y, 19 - 1e-4f);
    EXPECT_LE(hi.x, 12 + 1e-4f);
    EXPECT_LE(hi.y, 21 + 1e-4f);
    EXPECT_NEAR((lo.x + hi.x) / 2, 10, 1e-4f);
    EXPECT_NEAR((lo.y + hi.y) / 2, 20, 1e-4f);
  }
}

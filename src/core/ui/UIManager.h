#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/FightButtons.h"
#include "core/ui/NumberTween.h"
#include "core/ui/RankWidget.h"
#include "core/ui/SettingsLinks.h"
#include "core/ui/ShellHost.h"
#include "core/ui/TabButton.h"
#include "core/ui/Tutorial.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::anim {
class Animator;
}
namespace engine::render {
class ParticleSystem;
}  // namespace engine::render
namespace engine::ui {
class Button;
class Label;
class Rect;
class Slider;
}  // namespace engine::ui

namespace core::ui {

using ObjectRef = engine::scene::Ref<engine::scene::Object>;
using LabelRef = engine::scene::Ref<engine::ui::Label>;
using RankRef = engine::scene::Ref<RankWidget>;

// The screens of the round, each an object switched on or off.
struct ShellLayers {
  ObjectRef draw, gameplay, welcome, win, rankUp, gameover, settings, upgrades, language;
};
struct OverlayWidgets {
  ObjectRef tabsPanel, topPanel;
  ObjectRef skipitsPanel;  // the skip-its' count in the top panel
  LabelRef moneyCaption, gemsCaption, skipitsCaption;
  Splasher coinSplasher, skipitSplasher, starsSplasher;
  ObjectRef noMoney, noGems;
  ObjectRef noMoneyDialog;    // coins for a rewarded video, offered when a purchase falls short
  ObjectRef upgradeReminder;  // the marker on the garage tab; its rule is the upgrade service's
};
struct DrawWidgets {
  ObjectRef fightBtnNoRV, fightBtnHasRV, fightBtnRVIntrusive, fightBtnInv, invPanel, restartBtn;
  ObjectRef upgradePanel, starterButton, bossBanner, enemyPreview;
  ObjectRef thumb;  // the placeholder the enemy's picture stands on
  std::array<engine::scene::Ref<engine::ui::Slider>, 2> inkPots;
  engine::scene::Ref<engine::anim::Animator> noInkAnim;
  engine::scene::Ref<engine::ui::Rect> inkAttractor;             // follows the finger while ink flows
  engine::scene::Ref<engine::render::ParticleSystem> inkStream;  // the pot's ink, drawn to it
  std::vector<ObjectRef> rvButtons;  // the drawing's rewarded-video buttons, the power-up card first
  LabelRef enemyName;
  std::vector<ObjectRef> enemyFlags;  // one icon per flag index
  RankRef enemyRank;                  // the opponent's badge, drawn once per scene
  ObjectRef delayedRewards;           // replays its animation when switched off and on
  LabelRef delayedCoins, delayedStars;
  int delayedAnimState = 0;  // the container's "animState"
};
struct PlayWidgets {
  ObjectRef restartBtn, bossBanner;
  LabelRef playerName, enemyName, moneyCaption;
  std::vector<ObjectRef> enemyFlags;
  RankRef enemyRank;                    // shows what the drawing screen's showed once the fight starts
  std::vector<ObjectRef> activateBtns;  // one fight button per cart-part type that a player works
};
// The league points of a win: shown while the leagues are unlocked, with the booster's extra beside them.
struct LeaguePointsWidgets {
  ObjectRef xpReward, xpExtra;
  LabelRef xpAmount, xpExtraAmount;
};
struct WinWidgets : LeaguePointsWidgets {
  ObjectRef nextButton, rvButtons, coinsPS;
  LabelRef moneyCaption, extraMoneyCaption;
  RankRef leftRank, rightRank;  // the ranks below and above the wins
  engine::scene::Ref<engine::ui::Slider> progress;
};
struct RankUpWidgets : LeaguePointsWidgets {
  ObjectRef nextButton, rewards, rvButton, coinsPS;
  LabelRef extraMoneyCaption;
  RankRef rank;  // the rank just reached
};
struct OverWidgets {
  ObjectRef giveupBtn, revancheBtn, centeredRestartBtn;
  LabelRef revanchePrice;
  ObjectRef revancheCoin;  // beside the price when the revenge costs coins; hidden when it is free
};
struct UpgradesWidgets {
  std::vector<LabelRef> values;  // one per track, "+{0}%"
  engine::scene::Ref<engine::ui::Slider> progress;
};

// The interface shell of the game scene: the layers, the tab bar and top panel, navigation between
// screens, the fight buttons and the result screens. Rebuilt with the scene; the host outlives it.
class UIManager : public engine::scene::Comp<UIManager> {
 public:
  static constexpr float kFirstGameDrop = 200;  // design units the first game's fight row sits lower
  static inline engine::scene::Ref<UIManager> inst;

  // The references a scene's A/B variant may swap (the reference replacer).
  template <class V>
  void Describe(V& v) {
    v("draw.restartBtn", draw.restartBtn);
  }

  // Times of the result screens, in seconds of game time.
  static constexpr float kWinDelay = 1, kBarDelay = 1, kLoseDelay = 2, kLoseSaveDelay = 0.25f;
  // The mixer's parameter for the sounds of breaking pieces, turned down under the win screen.
  static constexpr const char* kBreaksVolume = "NewBreaksVolume";
  static constexpr float kBreaksOnWinDb = -15;
  static constexpr float kHeldPayDelay = 1, kHeldOnLoadDelay = 0.5f, kRestartBtnDelay = 15;
  static constexpr float kSlide = 0.25f;  // tab panel slide

  ShellHost* host = nullptr;
  ShellLayers layers;
  OverlayWidgets overlay;
  DrawWidgets draw;
  PlayWidgets play;
  WinWidgets win;
  RankUpWidgets rankUp;
  OverWidgets over;
  UpgradesWidgets upg;
  std::vector<engine::scene::Ref<TabButton>> tabs;
  engine::scene::Ref<TabButton> startTab;
  // Every rank badge's images (icon paths), the first rank first; a rank past the last shows the last.
  std::vector<std::string> rankSprites;
  engine::scene::Ref<Tutorial> tutorial;  // the scene's lessons; none in a bare shell
  // Whether the cart-part inventory is on the drawing screen; bound by the inventory's scene part.
  std::function<bool()> inventoryShown;
  // Grows the drawing's ink by the ink levels bought since the drawing was last shown; bound by the scene.
  std::function<void(int levels)> upgradeInkpots;
  // The home tab tapped again on the home screen (with the base on, it goes between drawing and base).
  std::function<void()> onHomeAgain;
  // Closes the level map when it is up on the home screen, before another tab opens; true when it did.
  // Bound by the map's scene part.
  std::function<bool()> hideMap;

  SettingsLinks links;  // bound by the scene

  std::string playerName;
  bool fightEnabled = false;
  int inkUpgraded = 0;
  ShellHost::State prevState = ShellHost::State::menu;
  engine::scene::Ref<TabButton> prevTab;
  engine::scene::Event<> OnNameChanged;
  // Raised with the remembered result screen shown; tests and the playtest read it.
  engine::scene::Event<> OnResultShown;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnStartGame();
  // Once the SDK is ready (at once when it already is): the tab locks, the skip-its, the bank tab and
  // the inventory's panel.
  void OnQZInitFinished();
  bool sdkReady = false;  // OnQZInitFinished has run in this scene
  void SwitchTab(TabButton& tab);
  void SwitchToHomeTab();
  void ShowDrawLayer();
  void ShowSettings();
  void HideSettings();
  // The offer read from the features, the record and the host.
  FightOffer CurrentOffer() const;
  void AllowFight() { AllowFight(CurrentOffer()); }
  void AllowFight(const FightOffer& offer);
  void DisallowFight();
  // The ink ran out: until a drawing can fight, the erase button is the only way to get the ink back.
  void OfferErase();
  void HideTabs();
  void OnStartFight();
  void SetEnemyWidget(const std::string& name, int flag, bool isBoss);
  TabButton* GetTab(const engine::scene::Object* screen) const;

  // Result screens and currencies.
  bool RankUp() const;
  void OnWin();
  void OnLose();
  void MultReward(float mult);
  void DelayedReward();
  void UpdateCoinsVisual(int amount);
  void UpdateSkipitsVisual(int amount);
  void Splash(int type, int amount = 0);  // 0 coins, 1 skipits, 2 stars
  void NotEnoughMoneyPopup();
  // After a coin purchase fell short: the video offer when a video is ready, else the pop-up again.
  void NotEnoughMoneyDialog();
  void ShowRVForMoney();
  void ActivateNextButton();
  void DisplayWinRVButtons();

  // Controls.
  void OnRevenge();
  void OnGiveUp();
  void SubmitName(const std::string& text);
  // The settings' links, each in the system's browser or mail program; nothing without its address.
  void OpenDiscord();
  void OpenTOS();
  void OpenEmail();

 private:
  void Begin();
  engine::scene::Routine BeginWhenReady();
  engine::scene::Routine WinRoutine(int wins, int reward, bool held);
  engine::scene::Routine LoseRoutine();
  engine::scene::Routine PayHeld();
  void ShowFightButtons(const FightButtonsShown& shown);
  static void ShowLeaguePoints(LeaguePointsWidgets& widgets, const ShellHost::LeagueWin& league);
  static int TabUnlockLevel(const TabButton& tab);
  void HideLesson(const char* id);
  void TrackTabUnlocked(const TabButton& tab, int level, int wins);
  // A tab's own panel in place of the drawing: the menu state, the first-open event, the panel's extras.
  void ShowPanel(const TabButton& tab, engine::scene::Object& panel);
  void LoadPlayerName();
  static std::string NewPlayerName();
  void ShowTopAndTabs(bool shown);
  void SetTabsTappable(bool tappable);
  void Slide(engine::scene::Object* from, engine::scene::Object* to, bool rightward);
  static void SetActive(const ObjectRef& o, bool active);
};

}  // namespace core::ui

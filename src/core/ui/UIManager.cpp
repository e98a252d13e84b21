/*
 * Runs the interface shell: which layer shows, the tab bar, the fight buttons, the result screens
 * and the counters. Start waits for the host's record; Begin then lays out the first screen,
 * subscribes to the host's events and passes on to OnStartGame, and the tabs get their locks
 * checked once the SDK is ready. SwitchTab changes the host's state, slides the panels and
 * remembers the tab in prevTab. A win settles its reward first and shows its screen from a routine
 * after a delay. A held reward stays in the record until PayHeld moves it into the balances.
 */
#include "core/ui/UIManager.h"

#include "core/services/OrvanePellix.h"

#include "core/config/FeatureManager.h"
#include "core/config/RemoteConfigsLoader.h"
#include "core/save/Amounts.h"
#include "core/save/SaveGame.h"
#include "core/services/AnalyticsController.h"
#include "core/services/AudioManager.h"
#include "core/services/Taptic.h"
#include "core/ui/ResultRules.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "platform/links/UrlOpener.h"
#include "platform/prefs/Preferences.h"

namespace core::ui {

namespace {
using engine::scene::Seconds;
using State = ShellHost::State;
constexpr const char* kFirstUpgradeLesson = "upgradeFirstTime_1";  // the hand over the upgrades tab

void OpenLink(const std::string& url) {
  // An address left empty in the settings opens nothing.
  if (!url.empty()) platform::links::UrlOpener::Get().Open(url);
}

const config::FeatureConfiguration& Flags() {
  // Static, so the reference handed out stays valid after the call.
  static const config::FeatureConfiguration fallback;
  if (auto* c = config::FeatureManager::Config()) return *c;
  return fallback;
}
void PlaySound(std::string_view name) {
  if (auto* audio = services::AudioManager::instance.Get()) audio->PlayUI(name);
}
void Text(const LabelRef& label, std::string text) {
  if (label) label->text = std::move(text);
}
void Replay(const ObjectRef& o) {
  // Switching off and on gives the object its enable step again even if it is already showing.
  if (!o) return;
  o->SetActive(false);
  o->SetActive(true);
}
}  // namespace

void UIManager::SetActive(const ObjectRef& o, bool active) {
  if (o) o->SetActive(active);
}

void UIManager::Awake() {
  // The first instance stays registered; a later one destroys its own object.
  if (inst && inst.Get() != this) {
    object().Destroy();
    return;
  }
  inst = engine::scene::Ref<UIManager>(this);
}

void UIManager::OnDestroy() {
  // A destroyed duplicate must not clear the registration of the instance that stays.
  if (inst.Get() == this) inst.Reset();
}

void UIManager::Start() {
  if (!host) {
    engine::base::Log::Error("UIManager: no game host; the shell stays idle");
    return;
  }
  if (host->Ready()) {
    Begin();
  } else {
    StartRoutine(BeginWhenReady());
  }
}

engine::scene::Routine UIManager::BeginWhenReady() {
  auto ready = [this] { return host->Ready(); };  // named: see Until
  co_await engine::scene::Until{ready};
  Begin();
}

void UIManager::Begin() {
  const auto& record = host->Record();
  const int wins = record.gamesWin;
  for (const ObjectRef* layer : {&layers.gameover, &layers.win, &layers.rankUp, &layers.gameplay,
                                 &layers.welcome, &layers.upgrades, &layers.settings, &layers.language})
    SetActive(*layer, false);
  // The top panel and the tab bar appear from the first win on.
  ShowTopAndTabs(wins > 0);
  if (wins == 0) {
    // The very first game has no tab bar: the fight row sits lower, the redraw button with it so that
    // the row stays whole (the drawing's camera rises to match, see the game scene).
    for (const ObjectRef* button : {&draw.fightBtnHasRV, &draw.fightBtnNoRV, &draw.restartBtn})
      if (auto* rect = *button ? (*button)->Get<engine::ui::Rect>() : nullptr)
        rect->position.y += kFirstGameDrop;
  }
  SetActive(layers.draw, true);
  ShowFightButtons(FightButtonsShown::Erased());
  if (services::OrvanePellix::GetPlayerCohortName() == "rv_OnlyCannon")
    for (auto& button : draw.rvButtons) SetActive(button, true);
  SetActive(draw.bossBanner, host->BossFightCondition());
  SetActive(play.bossBanner, host->BossFightCondition());
  LoadPlayerName();
  if (upg.progress) {
    // The floor of 1 keeps the remainder below from dividing by zero. With 5 games to a boss, 7
    // wins fill 2 of 5.
    const int perRank = std::max(host->GamesToBoss(), 1);
    upg.progress->max = static_cast<float>(perRank);
    upg.progress->Set(static_cast<float>(wins % perRank), false);
  }
  // The events below report later changes, so the counters are drawn once by hand here.
  UpdateCoinsVisual(host->Coins());
  UpdateSkipitsVisual(host->Skipits());
  Listen(host->OnWin, [this] { OnWin(); });
  Listen(host->OnLose, [this] { OnLose(); });
  Listen(host->OnFightStart, [this] { OnStartFight(); });
  Listen(host->OnCoinsChanged, [this] { UpdateCoinsVisual(host->Coins()); });
  Listen(host->OnSkipitsChanged, [this] { UpdateSkipitsVisual(host->Skipits()); });
  // DelayedReward returns at once when nothing is held, so the call needs no check of its own.
  if (!Flags().AnimatedTransition)
    engine::tween::Tweens::Of(scene()).DelayedCall(*this, kHeldOnLoadDelay, [this] { DelayedReward(); });
  OnStartGame();
}

int UIManager::TabUnlockLevel(const TabButton& tab) {
  const auto& f = Flags();
  if (tab.analyticsId == "quests") return f.unlockQuestTabAtLevelX;
  if (tab.analyticsId == "league") return f.unlockLeagueTabAtLevelX;
  if (tab.analyticsId == "upgrades") return f.unlockUpgradesTabAtLevelX;
  if (tab.analyticsId == "bank") return f.unlockBankTabAtLevelX;
  if (tab.analyticsId == "shop") return f.unlockShopTabAtLevelX;
  // An id without a level counts as open from the start: CheckLock finds no win count below 0.
  return 0;
}

// Sent once per tab and install, on the win that opens it; a tab open from the start sends nothing.
void UIManager::TrackTabUnlocked(const TabButton& tab, int level, int wins) {
  // A tab with level 4 passes at exactly 4 wins, not at 3 or 5. The activeSelf test leaves out a
  // bank tab that was hidden because in-app items are off.
  if (tab.isLocked || !tab.object().activeSelf() || level <= 0 || level != wins) return;
  services::AnalyticsController::Instance().TabUnlocked(tab.analyticsId, level);
}

void UIManager::ShowPanel(const TabButton& tab, engine::scene::Object& panel) {
  host->SetState(State::menu);
  SetActive(layers.draw, false);
  const std::string& id = tab.analyticsId;
  if (id == "shop" || id == "quests" || id == "bank")
    services::AnalyticsController::Instance().TabFirstOpen(id);
  panel.SetActive(true);
  if (&panel == layers.settings.Get()) ShowSettings();
  if (&panel == layers.upgrades.Get()) {
    // The argument is a lesson id despite its call-like spelling; Tutorial::Show ignores an id
    // that no lesson has.
    if (tutorial) tutorial->Show("ShowUpgrades()");
    HideLesson(kFirstUpgradeLesson);
    host->Record().lastGameUpgradeOpened = host->Record().gamesPlayed;
  }
}

std::string UIManager::NewPlayerName() {
  return "Player" + std::to_string(engine::base::Random::Cosmetic().Range(111, 999));
}

void UIManager::LoadPlayerName() {
  auto& prefs = platform::prefs::Preferences::Get();
  const auto stored = prefs.GetString("name");
  // An empty stored name counts as none. The generated one is stored, so the next start finds the
  // same name.
  if (stored && !stored->empty()) {
    playerName = *stored;
  } else {
    playerName = NewPlayerName();
    prefs.SetString("name", playerName);
  }
}

void UIManager::OnStartGame() {
  engine::audio::AudioSystem::Get().mixer().SetFloat(kBreaksVolume, 0);
  SetActive(layers.welcome, false);
  SetActive(layers.settings, false);
  SetActive(layers.win, false);
  SetActive(layers.gameover, false);
  SetActive(layers.gameplay, false);
  SetActive(draw.invPanel, false);
  // With prevTab still empty, a switch made through this tap slides nothing. The ShowDrawLayer
  // below also covers a missing start tab or one without a callback.
  if (startTab) startTab->Activate();
  ShowDrawLayer();
  // Until the SDK is ready every tab with a screen stays locked, as each locked itself when made.
  Own(host->SubscribeSdkReady([self = engine::scene::Ref<UIManager>(this)] {
    if (self) self->OnQZInitFinished();
  }));
}

void UIManager::OnQZInitFinished() {
  if (!host || !host->Ready()) return;
  // DisallowFight reads this too, to decide whether the inventory panel may stay.
  sdkReady = true;
  const int wins = host->Record().gamesWin;
  // Skip-its are bought in the bank and spent only with in-app items on: without them neither shows.
  const bool inapps = Flags().inappsEnabled;
  // The bank tab is shown or hidden before the loop over locks, because TrackTabUnlocked skips a
  // tab that is switched off.
  SetActive(overlay.skipitsPanel, inapps);
  for (auto& tab : tabs)
    if (tab && tab->analyticsId == "bank") tab->object().SetActive(inapps);
  // The inventory's parts can be placed before the first stroke.
  if (inventoryShown && inventoryShown()) SetActive(draw.invPanel, true);
  for (auto& tab : tabs)
    if (tab) {
      const int level = TabUnlockLevel(*tab);
      // A tab without a panel, such as home, has no lock to check.
      if (!tab->panel) continue;
      tab->CheckLock(wins, level);
      // Must follow CheckLock, which sets the isLocked that this reads.
      TrackTabUnlocked(*tab, level, wins);
    }
}

void UIManager::ShowTopAndTabs(bool shown) {
  SetActive(overlay.topPanel, shown);
  SetActive(overlay.tabsPanel, shown);
  // Undoes the block that HideTabs puts on the bar. Hiding leaves the flag as it is.
  if (shown) SetTabsTappable(true);
}

void UIManager::SetTabsTappable(bool tappable) {
  if (!overlay.tabsPanel) return;
  auto* group = overlay.tabsPanel->Get<engine::ui::Group>();
  // The Group is added on first use, so one flag covers the whole bar.
  if (!group) group = &overlay.tabsPanel->Add<engine::ui::Group>();
  group->interactable = tappable;
}

TabButton* UIManager::GetTab(const engine::scene::Object* screen) const {
  for (const auto& tab : tabs)
    if (tab && screen && tab->panel.Get() == screen) return tab.Get();
  return nullptr;
}

// As a tap on the home tab, so the bar shows it chosen too.
void UIManager::SwitchToHomeTab() {
  if (!startTab) return;
  // Activate reaches SwitchTab through the callback; without one it would change the tab's look
  // and leave the screen as it was.
  if (startTab->onActivate)
    startTab->Activate();
  else
    SwitchTab(*startTab);
}

void UIManager::SwitchTab(TabButton& tab) {
  if (!host) return;
  const bool isStart = startTab.Get() == &tab;
  const bool again = prevTab.Get() == &tab;
  // Home from the map is the drawing again, never the base's toggle.
  if (hideMap && hideMap() && isStart && again) return;
  // A second tap on home toggles the base and leaves the tabs and prevTab untouched.
  if (isStart && again && Flags().baseEnabled && onHomeAgain) {
    onHomeAgain();
    return;
  }
  // Any other tab leaves the base first, so its camera and layer never stay over the next screen.
  if (host->GetState() == State::basebuild) host->SwitchBase(false);
  // Set after the check above, which needs the state being left. A repeated tap still gets this
  // far, so it restores the state without sliding or reopening anything.
  host->SetState(isStart ? State::draw : State::menu);
  if (again) return;
  if (!isStart) {
    HideLesson(kFirstUpgradeLesson);
    SetActive(overlay.upgradeReminder, false);
  }
  // Coming home from another tab shows and pays what is held. At the first activation prevTab is
  // empty and this is skipped.
  if (isStart && prevTab) DelayedReward();
  for (auto& other : tabs)
    if (other && other.Get() != &tab) other->Deactivate();
  // A tab without a panel gives null here, and Slide then moves only the other panel.
  engine::scene::Object* from = prevTab ? prevTab->panel.Get() : nullptr;
  engine::scene::Object* to = tab.panel.Get();
  if (prevTab) {
    const float oldX = prevTab->transform().localPosition.x;
    const auto* oldRect = prevTab->object().Get<engine::ui::Rect>();
    const auto* newRect = tab.object().Get<engine::ui::Rect>();
    // The tabs' places in the bar set the direction: going to a tab further right brings its panel
    // in from the right. Local positions stand in when either tab has no Rect.
    const bool rightward = oldRect && newRect ? newRect->box().min.x > oldRect->box().min.x
                                              : tab.transform().localPosition.x > oldX;
    Slide(from, to, rightward);
  }
  // A tab without a panel leads to the drawing, just as one whose panel is the draw layer does.
  if (!to || to == layers.draw.Get()) {
    ShowDrawLayer();
    // The count waits until the drawing is back, then is passed on once and cleared.
    if (inkUpgraded > 0) {
      if (upgradeInkpots) upgradeInkpots(inkUpgraded);
      inkUpgraded = 0;
    }
  } else {
    ShowPanel(tab, *to);
  }
  // Comes last, because the steps above still need the tab being left.
  prevTab = engine::scene::Ref<TabButton>(&tab);
}

void UIManager::Slide(engine::scene::Object* from, engine::scene::Object* to, bool rightward) {
  auto& tweens = engine::tween::Tweens::Of(scene());
  // A screen wider than 9:16 widens the canvas: slide by its width so the panel comes from off screen.
  const auto* canvas = object().Get<engine::ui::Canvas>();
  const float kWidth = canvas ? canvas->designSize().x : 1080.0f;
  auto move = [&tweens](engine::scene::Object* o, float fromX, float toX, bool hideAtEnd) {
    auto* rect = o ? o->Get<engine::ui::Rect>() : nullptr;
    if (!rect) return;
    engine::scene::Ref<engine::ui::Rect> ref(rect);
    // A panel still sliding out from the last switch would otherwise be moved by two tweens at
    // once, and be hidden when the older one ended.
    tweens.Kill(*rect);
    // Placed at once, so the panel does not wait at its old offset for the tween's first step.
    rect->offset.x = fromX;
    auto t = tweens.FromTo<float>(
        [ref](float x) {
          if (ref) ref->offset.x = x;
        },
        fromX, toX, kSlide);
    t.SetEase(engine::tween::Ease::inOutQuad).SetTarget(*rect);
    if (hideAtEnd)
      t.OnComplete([ref] {
        if (!ref) return;
        // Back to its resting place while leaving, so a later show without a slide does not open
        // off screen.
        ref->offset.x = 0;
        ref->object().SetActive(false);
      });
  };
  // On a 1080 wide canvas, going rightward moves the old panel from 0 to -1080 and the new one
  // from 1080 to 0.
  if (from && from != to) move(from, 0, rightward ? -kWidth : kWidth, true);
  if (to && from != to) move(to, rightward ? kWidth : -kWidth, 0, false);
}

void UIManager::ShowDrawLayer() {
  if (host) host->SetState(State::draw);
  PlaySound("uiTransition2");
  SetActive(layers.draw, true);
  SetActive(layers.upgrades, false);
  SetActive(layers.settings, false);
}

void UIManager::ShowSettings() {
  if (!host) return;
  // ShowPanel has already set the menu state when it calls this, so settings opened from a tab go
  // back to menu.
  prevState = host->GetState();
  SetActive(layers.settings, true);
}

void UIManager::HideSettings() {
  if (!host) return;
  SetActive(layers.settings, false);
  host->SetState(prevState);
  prevState = State::menu;
  // Writes out what the toggles changed in the record while the screen was open.
  host->Save();
}

FightOffer UIManager::CurrentOffer() const {
  FightOffer offer;
  if (!host) return offer;
  const auto& f = Flags();
  const int after = config::RemoteConfigsLoader::Get<config::WeaponBoostConfig>().EnableAfterLevel;
  // Counts games played, not wins, so losses bring the boost closer too.
  offer.weaponBoostEnabled = f.WeaponBoostButton && host->Record().gamesPlayed >= after;
  offer.videoOrSkipit = host->RewardedVideoAvailable() || host->Skipits() > 0;
  offer.intrusive = f.WeaponBoostIntrusive;
  offer.cartCustomizer = f.CartCustomizerEnabled;
  offer.inventoryShown = inventoryShown && inventoryShown();
  return offer;
}

void UIManager::ShowFightButtons(const FightButtonsShown& shown) {
  SetActive(draw.fightBtnNoRV, shown.noRV);
  SetActive(draw.fightBtnHasRV, shown.hasRV);
  SetActive(draw.fightBtnRVIntrusive, shown.rvIntrusive);
  SetActive(draw.fightBtnInv, shown.inv);
  SetActive(draw.invPanel, shown.invPanel);
  SetActive(draw.restartBtn, shown.restart);
  SetActive(draw.upgradePanel, shown.upgradePanel);
  // This can switch the starter button off but not bring it back.
  if (shown.starterHidden) SetActive(draw.starterButton, false);
}

void UIManager::AllowFight(const FightOffer& offer) {
  // The first call after an erase fixes the buttons. Later calls change nothing, even with another
  // offer, until DisallowFight lowers the flag.
  if (fightEnabled) return;
  fightEnabled = true;
  ShowFightButtons(FightButtonsShown::Allowed(offer));
}

void UIManager::DisallowFight() {
  ShowFightButtons(FightButtonsShown::Erased());
  // The inventory stays for the next drawing; its fight button went with the erased stroke.
  if (sdkReady && inventoryShown && inventoryShown()) SetActive(draw.invPanel, true);
  fightEnabled = false;
}

void UIManager::OfferErase() {
  // Once a fight is allowed, the offer has already decided whether this button shows.
  if (!fightEnabled) SetActive(draw.restartBtn, true);
}

void UIManager::HideLesson(const char* id) {
  if (tutorial) tutorial->Hide(id);
}

void UIManager::HideTabs() {
  HideLesson(kFirstUpgradeLesson);
  // A tab tapped while the bar slides away would open its screen over the fight, with no bar to leave by.
  SetTabsTappable(false);
  auto* rect = overlay.tabsPanel ? overlay.tabsPanel->Get<engine::ui::Rect>() : nullptr;
  if (!rect) return;
  engine::scene::Ref<engine::ui::Rect> ref(rect);
  engine::tween::Tweens::Of(scene())
      .FromTo<float>(
          [ref](float y) {
            if (ref) ref->offset.y = y;
          },
          0, 500, 0.5f)
      .SetTarget(*rect)
      .OnComplete([ref] {
        if (!ref) return;
        // The offset is reset so the bar stands in place when shown again; it stays untappable
        // until ShowTopAndTabs(true).
        ref->offset.y = 0;
        ref->object().SetActive(false);
      });
}

void UIManager::OnStartFight() {
  // A fight started without the fight button (a revenge, a script) still clears the tab bar.
  auto* tabsRect = overlay.tabsPanel ? overlay.tabsPanel->Get<engine::ui::Rect>() : nullptr;
  // If the bar is already sliding away, a second HideTabs would start the slide over from 0.
  if (tabsRect && overlay.tabsPanel->activeSelf() &&
      !engine::tween::Tweens::Of(scene()).IsTweening(*tabsRect))
    HideTabs();
  SetActive(layers.draw, false);
  SetActive(layers.welcome, true);
  SetActive(layers.gameplay, true);
  if (auto* rect = overlay.topPanel ? overlay.topPanel->Get<engine::ui::Rect>() : nullptr) {
    engine::scene::Ref<engine::ui::Rect> ref(rect);
    const float height = rect->size.y;
    engine::tween::Tweens::Of(scene())
        .FromTo<float>(
            [ref](float y) {
              if (ref) ref->offset.y = y;
            },
            0, -height, 0.5f)
        .SetTarget(*rect)
        .OnComplete([ref] {
          if (!ref) return;
          ref->offset.y = 0;
          ref->object().SetActive(false);
        });
  }
  // For an empty name or this marker, the widget keeps the text it has.
  if (!playerName.empty() && playerName != "NO_NAME") Text(play.playerName, playerName);
  // The opponent keeps the rank the drawing screen showed.
  if (play.enemyRank && draw.enemyRank && draw.enemyRank->alreadySet)
    play.enemyRank->Set(draw.enemyRank->wins());
  SetActive(play.restartBtn, false);
  engine::tween::Tweens::Of(scene()).DelayedCall(*this, kRestartBtnDelay, [this] {
    // A round that ends within the delay has already hidden the gameplay layer, and its restart
    // button must then stay off.
    if (layers.gameplay && layers.gameplay->ActiveInHierarchy()) SetActive(play.restartBtn, true);
  });
}

void UIManager::SetEnemyWidget(const std::string& name, int flag, bool /*isBoss*/) {
  auto show = [flag](std::vector<ObjectRef>& flags) {
    // Flags above 5 share the picture at index 5, so 8 shows that one. A negative flag matches no
    // index and hides them all.
    const int shown = std::min(flag, 5);
    for (size_t i = 0; i < flags.size(); ++i) SetActive(flags[i], static_cast<int>(i) == shown);
  };
  show(play.enemyFlags);
  show(draw.enemyFlags);
  Text(play.enemyName, name);
  Text(draw.enemyName, name);
}

void UIManager::SubmitName(const std::string& text) {
  auto& prefs = platform::prefs::Preferences::Get();
  if (!text.empty()) {
    playerName = text;
    prefs.SetString("name", text);
    Text(play.playerName, text);
  } else {
    prefs.SetString("name", NewPlayerName());
  }
  OnNameChanged.Raise();
  // A name submitted in another state leaves that state alone.
  if (host && host->GetState() == State::menu) host->SetState(State::draw);
}

void UIManager::OpenDiscord() { OpenLink(links.discordInviteUrl); }
void UIManager::OpenTOS() { OpenLink(links.tosLink); }
void UIManager::OpenEmail() { OpenLink(links.SupportMail()); }

bool UIManager::RankUp() const { return host && IsRankUp(host->Record().gamesWin, host->GamesToBoss()); }

// The reward is credited (or held) at once, so a restart before the screen shows keeps it.
void UIManager::OnWin() {
  if (!host) return;
  SetActive(layers.welcome, false);
  const int reward = host->WinRewardAmount();
  const bool held = Flags().DelayedReward;
  const ShellHost::LeagueWin league = host->LeaguePointsOfWin();
  // A held reward goes into the record and leaves both balances as they are until PayHeld runs.
  if (held) {
    HoldReward(host->Record(), reward, league.points);
  } else {
    host->SetCoins(save::AddAmount(host->Coins(), reward));
    host->SetStars(save::AddAmount(host->Stars(), league.points));
  }
  // Both screens are filled in, because WinRoutine decides which of them shows only after its
  // delay.
  ShowLeaguePoints(win, league);
  ShowLeaguePoints(rankUp, league);
  // Saved before the routine starts, so credited and held rewards alike are written before its
  // wait.
  host->Save();
  // The win count and reward travel as values, so the screen shows this win whatever the record
  // holds after the wait.
  StartRoutine(WinRoutine(host->Record().gamesWin, reward, held));
}

// A win's points, and beside them what the booster adds to them (0 without one, and then hidden).
void UIManager::ShowLeaguePoints(LeaguePointsWidgets& widgets, const ShellHost::LeagueWin& league) {
  // The two labels add up to the total: a boosted 30 shows +15 and +15, and a boosted 31 shows +16
  // and +15, as the division drops the half.
  const int extra = league.boosted ? league.points / 2 : 0;
  SetActive(widgets.xpReward, league.shown);
  SetActive(widgets.xpExtra, league.shown && league.boosted);
  Text(widgets.xpAmount, "+" + std::to_string(league.points - extra));
  Text(widgets.xpExtraAmount, "+" + std::to_string(extra));
}

engine::scene::Routine UIManager::WinRoutine(int wins, int reward, bool held) {
  co_await Seconds{kWinDelay};
  const bool up = IsRankUp(wins, host->GamesToBoss());
  // Exactly one of the two layers is switched on.
  SetActive(layers.win, !up);
  SetActive(layers.rankUp, up);
  SetActive(layers.gameplay, false);
  engine::audio::AudioSystem::Get().mixer().SetFloat(kBreaksVolume, kBreaksOnWinDb);
  ShowTopAndTabs(false);
  Text(win.extraMoneyCaption, std::to_string(reward));
  Text(rankUp.extraMoneyCaption, std::to_string(reward));
  // No coins have reached the balance yet, so the coin effects stay off.
  if (held) {
    SetActive(win.coinsPS, false);
    SetActive(rankUp.coinsPS, false);
  }
  // Both next buttons stay hidden until the end of the routine, so the screen cannot be left while
  // the bar waits to fill.
  SetActive(win.nextButton, false);
  SetActive(rankUp.nextButton, false);
  if (up) {
    if (rankUp.rank) rankUp.rank->Set(wins);
    SetActive(rankUp.rewards, false);
    SetActive(rankUp.rvButton, false);
    PlaySound(Flags().newWinLoseRank ? "newRankUp" : "fanfare");
  } else {
    const RankProgress bar = RankProgressOf(wins, host->GamesToBoss());
    if (win.progress) {
      win.progress->max = static_cast<float>(bar.max);
      // The bar starts at its old value and jumps to the new one after kBarDelay, which makes the
      // gain visible.
      win.progress->Set(static_cast<float>(bar.from), false);
    }
    if (win.leftRank) win.leftRank->Set(bar.left);
    if (win.rightRank) win.rightRank->Set(bar.right);
    PlaySound("victory");
  }
  OnResultShown.Raise();
  // A rank-up has no bar to fill, so its next button follows without the extra wait.
  if (!up) {
    co_await Seconds{kBarDelay};
    const RankProgress bar = RankProgressOf(wins, host->GamesToBoss());
    if (win.progress) win.progress->Set(static_cast<float>(bar.to), false);
    services::Taptic::Medium();
  }
  ActivateNextButton();
}

void UIManager::OnLose() {
  if (!host) return;
  SetActive(layers.welcome, false);
  StartRoutine(LoseRoutine());
}

engine::scene::Routine UIManager::LoseRoutine() {
  co_await Seconds{kLoseDelay};
  SetActive(layers.gameover, true);
  SetActive(layers.gameplay, false);
  ShowTopAndTabs(false);
  const int price = host->RevanchePrice();
  const LoseButtons buttons = LoseButtonsOf(Flags().RevancheEnabled, price, host->Coins());
  SetActive(over.revancheBtn, buttons.revenge);
  SetActive(over.giveupBtn, buttons.giveUp);
  SetActive(over.centeredRestartBtn, buttons.centeredRestart);
  // Being shown and being tappable are separate answers, so a visible revenge button can still
  // refuse taps.
  if (over.revancheBtn)
    if (auto* b = over.revancheBtn->Get<engine::ui::Button>()) b->interactable = buttons.revengeInteractable;
  if (buttons.revenge) {
    auto& loc = engine::ui::Localization::Get();
    Text(over.revanchePrice,
         buttons.free ? (loc.Has("common.free") ? loc.Text("common.free") : "FREE") : std::to_string(price));
    // The coin picture goes when the price reads as free.
    SetActive(over.revancheCoin, !buttons.free);
  }
  PlaySound("defeat");
  OnResultShown.Raise();
  // The save comes after OnResultShown, so what its listeners changed in the record right away is
  // written too.
  co_await Seconds{kLoseSaveDelay};
  host->Save();
}

void UIManager::OnRevenge() {
  if (host) host->PreRestart(true);
}

void UIManager::OnGiveUp() {
  if (host) host->PreRestart(false);
}

void UIManager::MultReward(float mult) {
  if (!host) return;
  const bool up = RankUp();
  // The win's single reward was credited or held in OnWin, so only the surplus is added. With a
  // reward of 100 and mult 3, this adds 200 and the caption counts from 100 to 300.
  const int extra = host->SetExtraCoins(mult - 1);
  const int reward = host->WinRewardAmount();
  LabelRef caption = up ? rankUp.extraMoneyCaption : win.extraMoneyCaption;
  // The label is captured as a Ref, so one destroyed within the quarter second is not reached
  // through a stale pointer.
  engine::tween::Tweens::Of(scene()).DelayedCall(
      *this, 0.25f, [caption, reward, extra] { TweenNumber(caption.Get(), 5, reward + extra, reward, 2); });
  Replay(up ? rankUp.coinsPS : win.coinsPS);
  Splash(0, extra);
}

void UIManager::DelayedReward() {
  if (!host) return;
  const HeldReward held = Held(host->Record());
  if (!held.Any()) return;
  engine::base::Log::Info("Delayed reward (feature enabled: {}): {} coins, {} stars",
                          static_cast<bool>(Flags().DelayedReward), held.coins, held.stars);
  Replay(draw.delayedRewards);
  Text(draw.delayedCoins, "+" + std::to_string(held.coins));
  Text(draw.delayedStars, "+" + std::to_string(held.stars));
  // State 0 leaves the animation's state as it was.
  if (const int state = HeldAnimState(held)) draw.delayedAnimState = state;
  // Only the display is done so far; the balances change in PayHeld.
  StartRoutine(PayHeld());
}

// Pays what is held when the wait ends and clears it then: a reload during the wait keeps it held.
engine::scene::Routine UIManager::PayHeld() {
  co_await Seconds{kHeldPayDelay};
  const HeldReward held = Held(host->Record());
  // If DelayedReward ran twice within the wait, the first routine has paid and the second stops
  // here.
  if (!held.Any()) co_return;
  // Cleared before the credit: SetCoins raises OnCoinsChanged, and a listener that reads or saves
  // the record must not find the coins both held and paid.
  ClearHeld(host->Record());
  if (held.coins > 0) host->SetCoins(save::AddAmount(host->Coins(), held.coins));
  if (held.stars > 0) host->SetStars(save::AddAmount(host->Stars(), held.stars));
  host->Save();
}

void UIManager::UpdateCoinsVisual(int amount) {
  const int from = host ? host->Coins() : amount;
  for (const LabelRef* l : {&overlay.moneyCaption, &win.moneyCaption, &play.moneyCaption}) {
    // The caption's own text is where a running count stands; count from there.
    int shown = from;
    if (*l) {
      try {
        // A caption standing at 140 on its way to 200 goes on from 140 when the amount becomes
        // 250. Text that is empty or not a number makes stoi throw, and the count then starts from
        // the balance.
        shown = std::stoi((*l)->text);
      } catch (...) {
      }
    }
    TweenNumber(l->Get(), 5, amount, shown, 2);
  }
}

void UIManager::UpdateSkipitsVisual(int amount) {
  const int from = host ? host->Skipits() : amount;
  TweenNumber(overlay.skipitsCaption.Get(), 3, amount, from, 2);
}

void UIManager::Splash(int type, int amount) {
  // 0 means coins and 1 skipits; any other type uses the stars splasher.
  const Splasher* s = type == 0   ? &overlay.coinSplasher
                      : type == 1 ? &overlay.skipitSplasher
                                  : &overlay.starsSplasher;
  // Qualified because the member of the same name hides the free function.
  core::ui::Splash(*s, amount);
}

void UIManager::NotEnoughMoneyPopup() { Replay(overlay.noMoney); }

void UIManager::NotEnoughMoneyDialog() {
  // The dialog offers a video, so without one the plain pop-up shows instead.
  if (host && host->RewardedVideoAvailable())
    ShowRVForMoney();
  else
    NotEnoughMoneyPopup();
}

void UIManager::ShowRVForMoney() { SetActive(overlay.noMoneyDialog, true); }

void UIManager::ActivateNextButton() {
  // Both are switched on; the one on the hidden layer stays out of sight with it.
  SetActive(win.nextButton, true);
  SetActive(rankUp.nextButton, true);
}

void UIManager::DisplayWinRVButtons() {
  SetActive(win.rvButtons, true);
  // ActivateNextButton brings this button back.
  SetActive(win.nextButton, false);
}

}  // namespace core::ui

#include "scenes/Shell.h"
#include "core/ui/ScreenParts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/carts/CartBuilder.h"
#include "battle/drawing/Draw.h"
#include "battle/match/LevelManager.h"
#include "battle/weapons/ActivateButton.h"
#include "battle/weapons/Sprint2Controller.h"
#include "core/config/ABTestRefReplacer.h"
#include "core/controller/GameController.h"
#include "core/debug/SaveView.h"
#include "core/save/SaveGame.h"
#include "core/services/AudioManager.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "core/ui/BobAndGlow.h"
#include "core/ui/ControllerShell.h"
#include "core/ui/FadeAway.h"
#include "core/ui/HeldRewardsPill.h"
#include "core/ui/LevelLoader.h"
#include "core/ui/PopToast.h"
#include "core/ui/RefreshOnEnable.h"
#include "core/ui/ShownPoints.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/Tutorial.h"
#include "core/ui/UIManager.h"
#include "core/ui/helpers/ForcePreload.h"
#include "core/ui/helpers/VersionDisplay.h"
#include "engine/anim/Animator.h"
#include "engine/base/Watch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ParticleImages.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stack.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/kit/Kit.h"
#include "meta/inventory/CartPart.h"
#include "meta/offers/OfferService.h"
#include "meta/shop/ShopService.h"
#include "meta/upgrades/UpgradeService.h"
#include "meta/upgrades/UpgradeTicker.h"
#include "progression/quests/QuestService.h"
#include "scenes/BankScreen.h"
#include "scenes/BaseScreen.h"
#include "scenes/BrowserPromotion.h"
#include "scenes/ChestroomScreen.h"
#include "scenes/DebugPanel.h"
#include "scenes/DrawScreen.h"
#include "scenes/LanguageScreen.h"
#include "scenes/LeaderboardScreen.h"
#include "scenes/LeagueScreen.h"
#include "scenes/MapScreen.h"
#include "scenes/MultiplierPanel.h"
#include "scenes/NoMoneyDialog.h"
#include "scenes/Offerwall.h"
#include "scenes/OfflineEarningsPanel.h"
#include "scenes/OfflinePopup.h"
#include "scenes/PaidButton.h"
#include "scenes/Panels.h"
#include "scenes/Quests.h"
#include "scenes/RankingScreen.h"
#include "scenes/RepairOffer.h"
#include "scenes/RewardBubble.h"
#include "scenes/SaveNotice.h"
#include "scenes/SeasonalEntry.h"
#include "scenes/ShopScreen.h"
#include "scenes/SideColumn.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using core::ui::BobAndGlow;
using core::ui::FadeAway;
using core::ui::HeldRewardsPill;
using core::ui::LabelRef;
using core::ui::ObjectRef;
using core::ui::PopToast;
using core::ui::RefreshOnEnable;
using core::ui::ShellHost;
using core::ui::ShownPoints;
using core::ui::UIManager;
using engine::scene::Object;
using engine::scene::Ref;
using engine::scene::Scene;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using meta::upgrades::UpgradeTicker;

constexpr const char* kSecondUpgradeLesson = "upgradeFirstTime_2";  // the hand on a garage button
constexpr int kFlagCount = 6;   // an opponent's flag index is shown capped at the last one
constexpr int kRankCount = 10;  // badges from wood to the crowned gem; later ranks keep the last

std::string FlagIcon(int index) { return "icons/flag-" + std::to_string(index) + ".svg"; }

Image& Pill(Object& o, Color color, float radius) {
  auto& image = o.Add<Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.outlineWidth = 6;
  image.outlineColor = pal::outline;
  image.raycastTarget = false;
  return image;
}

// A rank badge of `size` design units: the rank's image, with the wins on a dark tag across its foot.
core::ui::RankWidget& RankBadge(Object& parent, std::string name, UIManager& ui, float size, glm::vec2 anchor,
                                glm::vec2 position = {}, bool isEnemy = false) {
  Object& o = Place(parent, std::move(name), anchor, {size, size}, position);
  auto& badge = o.Add<core::ui::RankWidget>();
  badge.ui = Ref<UIManager>(&ui);
  badge.isEnemy = isEnemy;
  badge.img = Ref<Image>(&Picture(o, ui.rankSprites.front()));
  // The rank's number stays readable on a small badge: 30 design units at least.
  const float digits = std::max(30.0f, size * 0.22f);
  Object& tag = Place(o, "Tag", {0.5f, 1}, {digits * 2.3f, digits * 1.3f}, {0, size * 0.1f});
  Pill(tag, pal::night, digits * 0.65f).outlineWidth = std::max(3.0f, size * 0.03f);
  Label& wins = Caption(tag, "Wins", "0", digits, {0.5f, 0.5f}, {digits * 2.1f, digits * 1.22f});
  wins.minFontSize = 30;
  badge.caption = LabelRef(&wins);
  return badge;
}

ObjectRef R(Object& o) { return ObjectRef(&o); }

LabelRef R(Label& l) { return LabelRef(&l); }

// A hand that taps `target` with its fingertip about 25 units above `at` (from the target's centre),
// for a lesson of the tutorial; hidden until it is shown.
ObjectRef TapHand(Object& target, glm::vec2 at, float bob) {
  Object& hand = Place(target, "LessonHand", {0.5f, 0.5f}, {110, 110}, at + glm::vec2(4, 20));
  Picture(hand, "icons/hand.svg");
  auto& motion = hand.Add<BobAndGlow>();
  motion.bob = bob;
  motion.pointer = Ref<Rect>(hand.Get<Rect>());
  hand.SetActive(false);
  return R(hand);
}

void AddLesson(Object& inScene, const char* id, ObjectRef hint) {
  if (auto* tutorial = inScene.scene().FindComponent<core::ui::Tutorial>(true))
    tutorial->lessons.push_back({.lessonID = id, .objects = {hint}});
}

void BuildDrawScreen(Object& canvas, UIManager& ui, ShellHost& host) {
  Object& screen = kit::Screen(canvas, "DrawLayer");
  ui.layers.draw = R(screen);

  BuildEnemyPreview(screen, ui);
  if (Object* pill = ui.draw.enemyPreview.Get())
    ui.draw.enemyRank = &RankBadge(*pill, "EnemyRank", ui, 140, {0, 1}, {150, -16}, true);
  // Under the preview, between the left edge and the side column: the boss banner, the held rewards and
  // the quest widget stack in that order, whichever of them shows.
  Object& centre = Place(screen, "CentreColumn", {0.5f, 0}, {640, 700}, {-10, kPreviewBottom + 16});
  auto& stack = centre.Add<engine::ui::Column>();
  stack.spacing = 16;
  Object& boss = Place(centre, "BossBanner", {0.5f, 0}, {420, 100});
  Pill(boss, pal::enemy, 50);
  Caption(boss, "Text", "BOSS FIGHT", 60, {0.5f, 0.5f}, {380, 90}).key = "fight.boss";
  ui.draw.bossBanner = R(boss);

  // Held rewards, paid when the player is home again: the coins, and the stars when there are any.
  Object& held = Place(centre, "DelayedRewards", {0.5f, 0}, {560, 110});
  Pill(held, pal::night, 55);
  Picture(Place(held, "Coin", {0, 0.5f}, {90, 90}, {14, 0}), "icons/coin.svg");
  ui.draw.delayedCoins = R(Caption(held, "Coins", "+0", 60, {0, 0.5f}, {200, 90}, {110, 0}));
  Object& stars = Place(held, "StarsPart", {1, 0.5f}, {230, 100}, {-14, 0});
  Picture(Place(stars, "Star", {0, 0.5f}, {80, 80}), "icons/star.svg");
  ui.draw.delayedStars = R(Caption(stars, "Stars", "+0", 60, {1, 0.5f}, {140, 90}));
  auto& fade = held.Add<FadeAway>();
  fade.label = ui.draw.delayedCoins;
  fade.hold = HeldRewardsPill::kStay;
  auto& pill = held.Add<HeldRewardsPill>();
  pill.ui = Ref<UIManager>(&ui);
  pill.stars = R(stars);
  held.SetActive(false);
  ui.draw.delayedRewards = R(held);

  const InkPotWidgets pots = BuildInkPots(screen);
  ui.draw.inkPots = pots.pots;
  ui.draw.noInkAnim = pots.noInk;
  ui.draw.inkAttractor = pots.attractor;
  ui.draw.inkStream = pots.stream;

  // Settings from a plain button: it works before any tab unlocks.
  auto& settings =
      kit::Button(SideSlot(screen, "SettingsSlot", {140, 140}), "SettingsButton", "", kit::Style::night,
                  [&ui] { ui.ShowSettings(); }, {{140, 140}, 40, "icons/settings.svg"});
  (void)settings;
  BuildSeasonalEntryButton(screen);

  // The first drawing's hint.
  Object& hint = Place(screen, "UpgradePanel", {0.5f, 1}, {900, 160}, {0, -300});
  Caption(hint, "Hint", "DRAW A CART WITH YOUR FINGER", 64, {0.5f, 0.5f}, {880, 140}).key = "draw.hint";
  ui.draw.upgradePanel = R(hint);

  // Fight buttons along the bottom, above the tab bar; one shows once the drawing can fight.
  Object& bottom = Place(screen, "FightRow", {0.5f, 1}, {1040, 200}, {0, -250});
  // The boost button is the drawing's only fight button while the boost is offered, so once paid it
  // starts the boosted fight at once.
  // The boost is paid (a video or a skip-it), so a plain fight stands beside it: no fight is ever paid.
  auto fight = [&](const char* name, const char* key, kit::Style style, const char* icon, bool boost) {
    Object& holder = boost ? Place(bottom, std::string(name) + "Row", {0.5f, 0.5f}, {1040, 200}) : bottom;
    std::function<void()> plain;
    if (!boost) plain = [&host] { host.StartFight(false); };
    auto& b = kit::Button(holder, name, "", style, plain, {{600, 190}, 80, icon});
    b.object().GetInChildren<Label>()->key = key;
    if (!boost) {
      b.object().Get<Rect>()->At({0.5f, 0.5f}, {600, 190}, {40, 0});  // clear of the redraw button
      b.object().SetActive(false);
      return R(b.object());
    }
    auto& pay = PayFirst(b, host, "WeaponBoost");
    pay.Own(pay.OnReward.Subscribe([p = Ref<core::ui::SkipitButton>(&pay)] {
      if (auto* sprint = battle::weapons::Sprint2Controller::Instance())
        sprint->StartFightWithRV(p && p->paid == core::ui::PayWith::skipit);
    }));
    b.object().Get<Rect>()->At({0, 0.5f}, {480, 190}, {260, 0});  // clear of the worded redraw button
    auto& free = kit::Button(
        holder, std::string(name) == "FightBoostButton" ? "FightFreeButton" : "FightFreeIntrusiveButton", "",
        kit::Style::go, [&host] { host.StartFight(false); }, {{280, 190}, 64, ""});
    free.object().GetInChildren<Label>()->key = "draw.fight";
    free.object().Get<Rect>()->At({1, 0.5f}, {280, 190}, {-10, 0});
    holder.SetActive(false);
    return R(holder);
  };
  ui.draw.fightBtnNoRV = fight("FightButton", "draw.fight", kit::Style::go, "icons/sword.svg", false);
  ui.draw.fightBtnHasRV = fight("FightBoostButton", "draw.boost", kit::Style::video, "icons/video.svg", true);
  ui.draw.fightBtnRVIntrusive =
      fight("FightBoostIntrusiveButton", "draw.powerUp", kit::Style::video, "icons/video.svg", true);
  ui.draw.fightBtnInv = fight("FightInventoryButton", "draw.fight", kit::Style::go, "icons/sword.svg", false);
  auto& erase = kit::Button(bottom, "EraseButton", "", kit::Style::paper, [&host] { host.EraseDrawing(); },
                            {{170, 170}, 40, "icons/erase.svg"});
  erase.object().Get<Rect>()->At({0, 0.5f}, {170, 170}, {10, 0});
  erase.object().SetActive(false);
  ui.draw.restartBtn = R(erase.object());
  // With the remote switch RedrawButton on, the worded button stands in for the erase icon: the replacer
  // points the shell's reference at it when the scene is made.
  auto& redraw = Keyed(kit::Button(bottom, "RedrawButton", "REDRAW", kit::Style::paper,
                                   [&host] { host.EraseDrawing(); }, {{240, 150}, 44, {}}),
                       "draw.redraw");
  redraw.object().Get<Rect>()->At({0, 0.5f}, {240, 150}, {10, 0});
  redraw.object().SetActive(false);
  Object& variants = screen.CreateChild("Variants");
  variants.SetActive(false);
  variants.Add<core::config::ABTestRefReplacer>().abTestRefs.push_back(
      {"RedrawButton", {{R(erase.object()), R(redraw.object())}}});
  variants.SetActive(true);
}

// The fight buttons, one per cart-part type that a press works, in a row above the restart button; a
// part of that type on the player's cart shows its button. The first time, a hint says to hold them.
void BuildActivateButtons(Object& screen, UIManager& ui) {
  using meta::inventory::CartPartType;
  constexpr std::array<std::pair<CartPartType, const char*>, 10> kButtons{{
      {CartPartType::Jet, "icons/parts/Jet.svg"},
      {CartPartType::Propeller, "icons/parts/Propeller.svg"},
      {CartPartType::Cannon, "icons/parts/Cannon.svg"},
      {CartPartType::Machinegun, "icons/parts/Machinegun.svg"},
      {CartPartType::Pistol, "icons/parts/Pistol.svg"},
      {CartPartType::RocketLauncher, "icons/parts/RocketLauncher.svg"},
      {CartPartType::GrenadeLauncher, "icons/parts/GrenadeLauncher.svg"},
      {CartPartType::Mortar, "icons/parts/Mortar.svg"},
      {CartPartType::Rocket, "icons/parts/Rocket.svg"},
      {CartPartType::Harpoon, "icons/parts/Harpoon.svg"},
  }};
  Object& row = Place(screen, "ActivateButtons", {0.5f, 1}, {1040, 230}, {0, -230});
  auto& stack = row.Add<engine::ui::Row>();
  stack.spacing = 24;
  stack.along = engine::ui::Align::center;
  for (auto& [type, icon] : kButtons) {
    const std::string name = std::string("Activate") + meta::inventory::NameOf(type) + "Button";
    auto& b = kit::Button(row, name, "", kit::Style::ink, {}, {{200, 200}, 40, {}});
    Picture(Place(b.object(), "Icon", {0.5f, 0.5f}, {150, 150}, {0, -6}), icon);
    b.object().Add<battle::weapons::ActivateButton>().type = type;
    b.object().SetActive(false);
    ui.play.activateBtns.push_back(R(b.object()));
  }
  Object& hint = Place(screen, "HoldToFireHint", {0.5f, 1}, {900, 110}, {0, -470});
  Caption(hint, "Text", "HOLD TO FIRE!", 70, {0.5f, 0.5f}, {880, 100}).key = "fight.holdToFire";
  hint.SetActive(false);
  if (auto* tutorial = screen.scene().FindComponent<core::ui::Tutorial>(true))
    tutorial->lessons.push_back({.lessonID = battle::weapons::ActivateButton::kLesson, .objects = {R(hint)}});
}

void BuildFightScreen(Object& canvas, UIManager& ui, ShellHost& host) {
  Object& screen = kit::Screen(canvas, "GameplayLayer");
  ui.layers.gameplay = R(screen);
  Object& names = Place(screen, "Names", {0.5f, 0}, {1040, 150}, {0, 30});
  // Both riders' names at one size, though the rival's pill leaves room for a flag.
  names.Add<engine::ui::FitGroup>("riderName");
  // Each rider's pill: its rank badge, then the name, which takes two lines when it is long.
  Object& me = Place(names, "Player", {0, 0.5f}, {440, 120});
  Pill(me, pal::ink, 60);
  RankBadge(me, "PlayerRank", ui, 110, {0, 0.5f}, {8, -6});
  Label& myName =
      Caption(me, "Name", Tr("common.you"), 56, {0, 0.5f}, {296, 104}, {126, 0}, pal::white, true);
  myName.fitGroup = "riderName";
  ui.play.playerName = R(myName);
  Object& vs = Place(names, "Vs", {0.5f, 0.5f}, {140, 140});
  Pill(vs, pal::coin, 70);
  Keyed(Caption(vs, "Text", "VS", 60, {0.5f, 0.5f}, {120, 100}), "fight.vs");
  Object& them = Place(names, "Enemy", {1, 0.5f}, {440, 120});
  Pill(them, pal::enemy, 60);
  ui.play.enemyRank = &RankBadge(them, "EnemyRank", ui, 110, {0, 0.5f}, {8, -6}, true);
  Label& rivalName =
      Caption(them, "Name", Tr("fight.rival"), 56, {0, 0.5f}, {192, 104}, {126, 0}, pal::white, true);
  rivalName.fitGroup = "riderName";
  ui.play.enemyName = R(rivalName);
  for (int i = 0; i < kFlagCount; ++i) {
    Object& flag = Place(them, "Flag" + std::to_string(i), {1, 0.5f}, {100, 76}, {-18, 0});
    Picture(flag, FlagIcon(i));
    flag.SetActive(i == 0);
    ui.play.enemyFlags.push_back(R(flag));
  }
  // Below the stars and coins row, which fills the width at the top.
  Object& boss = Place(screen, "BossBanner", {0.5f, 0}, {420, 100}, {0, 330});
  Pill(boss, pal::enemy, 50);
  Caption(boss, "Text", "BOSS FIGHT", 60, {0.5f, 0.5f}, {380, 90}).key = "fight.boss";
  ui.play.bossBanner = R(boss);
  ui.play.moneyCaption = R(kit::Amount(Place(screen, "CoinsSlot", {1, 0}, {320, 110}, {-30, 200}), "Coins",
                                       "icons/coin.svg", "0"));
  auto& restart = kit::Button(screen, "FightRestartButton", "RESTART", kit::Style::night,
                              [&host] { host.RestartRound(); }, {{360, 140}, 56, {}});
  restart.object().GetInChildren<Label>()->key = "fight.restart";
  restart.object().Get<Rect>()->At({0.5f, 1}, {360, 140}, {0, -60});
  ui.play.restartBtn = R(restart.object());
  BuildRepairOffer(screen, host);
  BuildActivateButtons(screen, ui);

  Object& welcome = kit::Screen(canvas, "WelcomeLayer");
  Label& go = Keyed(Caption(welcome, "Go", "FIGHT!", 190, {0.5f, 0.3f}, {900, 260}), "draw.fight");
  welcome.Add<FadeAway>().label = Ref<Label>(&go);
  ui.layers.welcome = R(welcome);
}

// The league points of a win on its pill, and the booster's extra on a pill of its own beside it; the
// row shows while the leagues are unlocked, the extra while a booster runs.
void LeaguePointsRow(Object& card, core::ui::LeaguePointsWidgets& widgets, const char* readout) {
  Object& row = card.CreateChild("LeaguePoints");
  row.Add<Rect>().size = {800, 110};
  auto& layout = row.Add<engine::ui::Row>();
  layout.spacing = 60;
  layout.along = engine::ui::Align::center;
  const kit::AmountDef pill{.size = {260, 100}, .fontSize = 64};
  widgets.xpAmount = R(kit::Amount(row, "Points", "icons/star.svg", "+1", pill));
  widgets.xpExtraAmount = R(kit::Amount(row, "BoostExtra", "icons/xp-boost.svg", "+0", pill));
  widgets.xpExtra = R(*row.Find("BoostExtra"));
  widgets.xpExtra->SetActive(false);
  auto& shown = row.Add<ShownPoints>();
  shown.name = readout;
  shown.amount = widgets.xpAmount;
  shown.Register();
  row.SetActive(false);
  widgets.xpReward = R(row);
}

void BuildWinScreens(Object& canvas, UIManager& ui, ShellHost& host) {
  Object& win = kit::Screen(canvas, "WinLayer");
  Dim(win);
  Object& card = kit::Card(win, "WinCard", {.position = {0, 50}});  // under the streak pill and its tag
  Keyed(kit::Title(card, "VICTORY!", {150, 190}), "win.title");
  Object& coins = card.CreateChild("Reward");
  coins.Add<Rect>().size = {800, 150};
  Picture(Place(coins, "Coin", {0.5f, 0.5f}, {130, 130}, {-150, 0}), "icons/coin.svg");
  ui.win.extraMoneyCaption = R(Caption(coins, "Amount", "0", 110, {0.5f, 0.5f}, {300, 140}, {90, 0}));
  LeaguePointsRow(card, ui.win, "win.leaguePoints");
  Object& rank = card.CreateChild("Rank");
  rank.Add<Rect>().size = {800, 190};
  ui.win.leftRank = &RankBadge(rank, "LeftRank", ui, 170, {0, 0.5f}, {0, -10});
  auto& bar = ValueBar(rank, "RankBar", {420, 60}, pal::go);
  bar.object().Get<Rect>()->At({0.5f, 0.5f}, {420, 60});
  ui.win.progress = Ref<engine::ui::Slider>(&bar);
  ui.win.rightRank = &RankBadge(rank, "RightRank", ui, 170, {1, 0.5f}, {0, -10});
  Keyed(kit::Text(card, "WINS TO THE NEXT RANK", {52, 80, 0, pal::night, 0, true}), "win.toNextRank");
  auto& next =
      Keyed(kit::Button(card, "NextButton", "NEXT", kit::Style::go, [&host] { host.PreNextLevel(); }),
            "common.next");
  ui.win.nextButton = R(next.object());
  ui.win.moneyCaption =
      R(kit::Amount(Place(win, "CoinsSlot", {1, 0}, {320, 110}, {-30, 40}), "Coins", "icons/coin.svg", "0"));
  ui.layers.win = R(win);

  Object& up = kit::Screen(canvas, "RankUpLayer");
  Dim(up);
  // Tighter and a little lower than the others: the tallest card keeps clear of the streak above it.
  Object& upCard = kit::Card(up, "RankUpCard", {.position = {0, 165}, .spacing = 20});
  Keyed(kit::Title(upCard, "RANK UP!", {140, 165}), "win.rankUp");
  // As wide as the card's content: the rank left behind stands at its left, beside the new one.
  Object& badge = upCard.CreateChild("Badge");
  badge.Add<Rect>().size = {800, 310};
  ui.rankUp.rank = &RankBadge(badge, "Rank", ui, 290, {0.5f, 0.5f}, {0, -15});
  Object& upCoins = upCard.CreateChild("Reward");
  upCoins.Add<Rect>().size = {800, 140};
  Picture(Place(upCoins, "Coin", {0.5f, 0.5f}, {130, 130}, {-150, 0}), "icons/coin.svg");
  ui.rankUp.extraMoneyCaption = R(Caption(upCoins, "Amount", "0", 110, {0.5f, 0.5f}, {300, 140}, {90, 0}));
  LeaguePointsRow(upCard, ui.rankUp, "rankUp.leaguePoints");
  auto& upNext =
      Keyed(kit::Button(upCard, "RankUpNextButton", "NEXT", kit::Style::go, [&host] { host.PreNextLevel(); }),
            "common.next");
  ui.rankUp.nextButton = R(upNext.object());
  ui.layers.rankUp = R(up);
}

void BuildGameOverScreen(Object& canvas, UIManager& ui) {
  Object& over = kit::Screen(canvas, "GameoverLayer");
  Dim(over);
  Object& card = kit::Card(over, "GameoverCard", {.style = kit::Style::paper});
  Keyed(kit::Title(card, "DEFEAT", {150, 190, 0, pal::enemy, 9, true}), "lose.title");
  Keyed(kit::Text(card, "YOUR RIDER WAS KNOCKED OUT", {56, 150, 0, pal::night, 0, true}), "lose.knockedOut");
  auto& revenge = kit::Button(card, "RevengeButton", "REVENGE", kit::Style::coin, [&ui] { ui.OnRevenge(); },
                              {{620, 180}, 72});
  Keyed(revenge, "lose.revenge");
  ui.over.revancheBtn = R(revenge.object());
  // The price as a badge astride the button's top edge at its right end, clear of the caption: a coin and
  // the coins it costs, or FREE alone.
  Object& tag = Place(revenge.object(), "PriceTag", {1, 0}, {200, 76}, {16, -38});
  tag.Get<Rect>()->overlay = true;
  Pill(tag, pal::night, 38);
  auto& tagRow = tag.Add<engine::ui::Row>();  // the coin and the price, or FREE alone, in the middle
  tagRow.spacing = 6;
  tagRow.along = engine::ui::Align::center;
  Object& coin = Place(tag, "Coin", {0, 0.5f}, {56, 56});
  Picture(coin, "icons/coin.svg");
  ui.over.revancheCoin = R(coin);
  ui.over.revanchePrice = R(Caption(tag, "Price", "", 50, {0, 0.5f}, {124, 70}));
  ui.over.giveupBtn =
      R(Keyed(kit::Button(card, "GiveUpButton", "NO, THANKS", kit::Style::paper, [&ui] { ui.OnGiveUp(); }),
              "common.noThanks")
            .object());
  ui.over.centeredRestartBtn =
      R(Keyed(kit::Button(card, "TryAgainButton", "TRY AGAIN", kit::Style::go, [&ui] { ui.OnGiveUp(); }),
              "common.tryAgain")
            .object());
  ui.layers.gameover = R(over);
}

// The community, terms and support links and the privacy choice: a square button each, its caption under
// it, side by side. A link without an address has no button; the privacy choice is always there.
void BuildLinkButtons(Object& card, UIManager& ui, ShellHost& host) {
  struct Link {
    const char* name;
    const char* icon;
    const char* key;
    bool shown;
    std::function<void()> open;
  };
  const Link links[] = {
      {"CommunityButton", "icons/community.svg", "settings.community", !ui.links.discordInviteUrl.empty(),
       [&ui] { ui.OpenDiscord(); }},
      {"TermsButton", "icons/terms.svg", "settings.terms", !ui.links.tosLink.empty(),
       [&ui] { ui.OpenTOS(); }},
      {"SupportButton", "icons/support.svg", "settings.support", !ui.links.supportEmail.empty(),
       [&ui] { ui.OpenEmail(); }},
      {"PrivacyButton", "icons/shield.svg", "settings.privacy", true, [&host] { host.ShowGDPR(); }},
  };
  // Four cells reach 40 units into the card's side padding, so that each language's longest caption
  // still reads at the row's one size.
  constexpr glm::vec2 kCell{228, 196}, kButton{150, 140};
  Object& row = card.CreateChild("LinksRow");
  row.Add<Rect>().size = {920, kCell.y};
  auto& layout = row.Add<engine::ui::Row>();
  layout.spacing = 0;
  layout.along = engine::ui::Align::center;
  row.Add<engine::ui::FitGroup>("linkCaption");
  for (const Link& link : links) {
    Object& cell = row.CreateChild(std::string(link.name) + "Cell");
    cell.Add<Rect>().size = kCell;
    auto& b = kit::Button(cell, link.name, "", kit::Style::ink, link.open, {kButton, 40, {}});
    b.object().Get<Rect>()->At({0.5f, 0}, kButton);
    Picture(Place(b.object(), "Icon", {0.5f, 0.5f}, {84, 84}, {0, -8}), link.icon);
    Label& caption =
        Keyed(Caption(cell, "Caption", "", 36, {0.5f, 1}, {kCell.x, 50}, {}, pal::night), link.key);
    caption.fitGroup = "linkCaption";
    cell.SetActive(link.shown);
  }
}

void BuildSettingsScreen(Object& canvas, UIManager& ui, ShellHost& host) {
  Object& settings = kit::Screen(canvas, "SettingsLayer");
  Dim(settings);
  Object& card =
      kit::Card(settings, "SettingsCard", {.size = {960, 0}, .spacing = 24, .padding = {60, 40, 60, 60}});
  kit::Title(card, "SETTINGS", {130, 150}).key = "settings.title";
  auto& rows = settings.Add<RefreshOnEnable>();
  auto toggle = [&](const char* name, const std::string& key, const std::function<bool()>& on,
                    const std::function<void(bool)>& set) {
    auto& b = kit::Button(card, name, "", kit::Style::ink, {}, {{620, 150}, 68, {}});
    Label* caption = b.object().GetInChildren<Label>();
    // A key for each state, so that a change of language shows at once.
    auto refresh = [caption, key, on, &host] {
      if (caption && host.Ready()) caption->key = key + (on() ? "On" : "Off");
    };
    rows.refresh.push_back(refresh);
    b.Own(b.onClick.Subscribe([refresh, on, set, &host] {
      if (!host.Ready()) return;
      set(!on());
      refresh();
    }));
  };
  toggle(
      "SoundButton", "settings.sound", [&host] { return !host.Record().muted; },
      [&host](bool on) { host.Mute(!on); });
  toggle(
      "VibrationButton", "settings.vibration", [&host] { return !host.Record().noVibro; },
      [&host](bool on) { host.MuteVibro(!on); });
  Object& name = card.CreateChild("NameField");
  name.Add<Rect>().size = {620, 140};
  Pill(name, pal::white, 40).raycastTarget = true;
  Label& nameLabel = Caption(name, "Text", "", 60, {0.5f, 0.5f}, {560, 110}, {}, pal::night);
  auto& input = name.Add<engine::ui::TextInput>();
  input.label = Ref<Label>(&nameLabel);
  rows.refresh.push_back([in = Ref<engine::ui::TextInput>(&input), &ui] {
    if (in) in->placeholder = engine::ui::Localization::Get().Text("settings.namePlaceholder");
    if (in && !ui.playerName.empty() && ui.playerName != "NO_NAME") in->SetText(ui.playerName);
  });
  input.Own(input.onSubmit.Subscribe([&ui](const std::string& text) { ui.SubmitName(text); }));
  auto& language = kit::Button(card, "LanguageButton", "", kit::Style::ink,
                               [&ui] {
                                 if (ui.layers.language) ui.layers.language->SetActive(true);
                               },
                               {{620, 150}, 68, {}});
  language.object().GetInChildren<Label>()->key = "settings.language";
  // The testers' panel opens from the drawing screen's hidden spot, never from the player's settings.
  BuildDebugPanel(canvas);
  kit::Button(card, "SavePanelButton", "", kit::Style::ink,
              [c = R(canvas)] {
                if (auto* view = c ? c->GetInChildren<core::debug::SaveView>(true) : nullptr) view->Show();
              },
              {{620, 150}, 60, {}})
      .object()
      .GetInChildren<Label>()
      ->key = "settings.transferSave";
  BuildLinkButtons(card, ui, host);
  kit::Button(card, "CloseSettingsButton", "CLOSE", kit::Style::go, [&ui] { ui.HideSettings(); },
              {{620, 160}, 72, {}})
      .object()
      .GetInChildren<Label>()
      ->key = "common.close";
  auto& version = kit::Text(card, "", {36, 50, 0, engine::ui::Darker(pal::paper, 0.4f), 0, false});
  card.Add<core::ui::helpers::VersionDisplay>().versionText = Ref<Label>(&version);
  ui.layers.settings = R(settings);
  ui.layers.language = R(BuildLanguageScreen(canvas));
}

// A face over a garage button's own, the same shape: the look of a button that pays with a video or
// a skip-it, or cannot pay yet.
Object& ButtonFace(Object& button, const char* name, Color color) {
  Object& o = button.CreateChild(name);
  o.Add<Rect>().Fill();
  auto& face = o.Add<Image>();
  face.color = color;
  face.cornerRadius = 44;
  face.edgeDepth = 16;
  face.edgeColor = {0, 0, 0, 0.28f};
  face.outlineWidth = 6;
  face.outlineColor = pal::outline;
  face.raycastTarget = false;
  return o;
}

// Sparks that burst from a garage button when its track goes up a level.
engine::render::ParticleSystem& UpgradeSparks(Object& button) {
  Object& o = Place(button, "Sparks", {0.5f, 0.5f}, {10, 10});
  auto& ps = o.Add<engine::render::ParticleSystem>();
  auto& s = ps.settings;  // design units and seconds
  s.burst = 22;
  s.loop = false;
  s.lifetime = {0.45f, 0.8f};
  s.speed = {420, 900};
  s.size = {18, 34};
  s.gravity = {0, -1400, 0};
  s.drag = 1.5f;
  s.startColor = {1, 0.77f, 0.15f, 1};  // coin gold
  s.endColor = {1, 1, 1, 0};
  o.Add<engine::ui::ParticleImages>();
  return ps;
}

// One track's button: the coin price when the coins cover it, else a video or a skip-it look that pays
// for the level, or a greyed price while neither can.
meta::upgrades::UpgradeButton& BuildUpgradeButton(Object& row, int t, Label& level, Label& value,
                                                  ShellHost& host) {
  auto& button =
      kit::Button(row, "UpgradeButton" + std::to_string(t), "", kit::Style::go, {}, {{330, 140}, 60, ""});
  Object& o = button.object();
  o.Get<Rect>()->At({1, 0.5f}, {330, 140}, {-16, -4});
  auto& upgrade = o.Add<meta::upgrades::UpgradeButton>();
  upgrade.track = t;
  upgrade.levelCaption = R(level);
  upgrade.valueCaption = R(value);
  Object& rewarded = ButtonFace(o, "RewardedBG", pal::video);
  Picture(Place(rewarded, "Arrow", {1, 0.5f}, {96, 96}, {-34, -8}), "icons/arrow-up.svg");
  upgrade.rewardedBG = R(rewarded);
  upgrade.inactiveBG = R(ButtonFace(o, "InactiveBG", engine::ui::Darker(pal::paper, 0.32f)));
  Object& shine = Place(o, "Shine", {0.5f, 0}, {270, 34}, {0, 14});
  auto& gloss = Backing(shine, pal::white, 17);
  auto& glow = shine.Add<engine::anim::Animator>(engine::anim::Controller::Load("anims/shine.json"));
  glow.Bind("alpha", [g = Ref<Image>(&gloss)](glm::vec4 v) {
    if (g) g->color.a = v.x;
  });
  auto& reward = o.Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&button);
  reward.shine = R(shine);
  reward.def = {.oneShot = false,
                .tryIngameCurrency = true,
                .rewardId = std::string(meta::upgrades::UpgradeManager::TrackEventName(t))};
  constexpr glm::vec2 kIcon{92, 92};
  constexpr glm::vec2 kIconAt{30, -8};  // the icon slot, left of the price; the edge is below
  Object& coin = Place(o, "CoinLook", {0, 0.5f}, kIcon, kIconAt);
  Picture(coin, "icons/coin.svg");
  reward.ingameCurrencyObject = R(coin);
  Object& video = Place(o, "VideoLook", {0, 0.5f}, kIcon, kIconAt);
  Picture(video, "icons/video.svg");
  Object& skipit = Place(o, "SkipitLook", {0, 0.5f}, kIcon, kIconAt);
  Object& skipitIcon = Place(skipit, "Icon", {0.5f, 0.5f}, kIcon);
  Picture(skipitIcon, "icons/skipit.svg");
  auto& spend =
      skipitIcon.Add<engine::anim::Animator>(engine::anim::Controller::Load("anims/skipit-spend.json"));
  spend.Bind("zoom", [r = Ref<Rect>(skipitIcon.Get<Rect>())](glm::vec4 v) {
    if (r) r->zoom = std::max(v.x, 0.0f);
  });
  reward.skipitOrRV.push_back({R(video), R(skipit)});
  Label& price = Caption(o, "Price", "0", 60, {1, 0.5f}, {190, 90}, {-26, -8});
  upgrade.priceCaption = R(price);
  reward.ingameCurrencyText = R(price);
  upgrade.psToPlay.emplace_back(&UpgradeSparks(o));
  reward.Own(reward.OnReward.Subscribe([t] {
    if (auto* service = meta::upgrades::UpgradeService::inst.Get()) service->Upgrade(t);
  }));
  return upgrade;
}

// The garage's own rider, in the card's top corner beside the title: it reacts to every level bought as
// the cart's riders do.
engine::anim::Animator& BuildGarageRider(Object& card) {
  Object& rider = Place(card, "GarageRider", {1, 0}, {170, 170}, {-110, 200});
  rider.Add<engine::ui::LayoutElement>();  // out of the card's column
  rider.Get<Rect>()->pivot = {0.5f, 1};    // squashes and stretches on its feet
  Picture(rider, "icons/character.svg");
  auto& animator =
      rider.Add<engine::anim::Animator>(engine::anim::Controller::Load(battle::carts::kRiderAnimations));
  const Ref<Rect> rect(rider.Get<Rect>());
  // The interface neither scales nor turns: a stretch shows as a zoom, a turn as a lean to the side.
  animator.Bind("scale", [rect](glm::vec4 v) {
    if (rect) rect->zoom = v.y;
  });
  animator.Bind("angle", [rect](glm::vec4 v) {
    if (rect) rect->offset.x = -3 * v.x;
  });
  return animator;
}

void BuildUpgradesScreen(Object& canvas, UIManager& ui, ShellHost& host) {
  Object& screen = kit::Screen(canvas, "UpgradesLayer");
  auto& bg = screen.Add<Image>();
  bg.color = pal::paper;
  Object& card =
      kit::Card(screen, "UpgradesCard", {.size = {1000, 0}, .anchor = {0.5f, 0.45f}, .spacing = 26});
  kit::Title(card, "GARAGE", {130, 170}).key = "garage.title";
  auto& boss = ValueBar(card, "BossBar", {760, 50}, pal::enemy);
  ui.upg.progress = Ref<engine::ui::Slider>(&boss);
  kit::Text(card, "WINS TO THE NEXT BOSS", {48, 70, 0, pal::night, 0, true}).key = "garage.winsToBoss";
  auto& rows = screen.Add<RefreshOnEnable>();
  auto* upgrades = meta::upgrades::UpgradeService::inst.Get();  // null in a scene without the tracks
  struct Track {
    const char* name;
    const char* icon;
    const char* key;
  };
  const std::array<Track, 4> tracks{{{"OFFLINE", "icons/clock.svg", "garage.offline"},
                                     {"INK", "icons/inkpot.svg", "garage.ink"},
                                     {"ARMOUR", "icons/shield.svg", "garage.armour"},
                                     {"ATTACK", "icons/bolt.svg", "garage.attack"}}};
  ui.upg.values.emplace_back();  // track 0 keeps its slot, so a caption stands at its track's index
  // The garage sells ink, armour and attack. Offline earnings are the level an older record carries,
  // which no purchase raises, so track 0 gets no button.
  for (int t = 1; t < 4; ++t) {
    Object& row = card.CreateChild(std::string("Upgrade") + tracks[t].name);
    row.Add<Rect>().size = {880, 170};
    Pill(row, engine::ui::Darker(pal::paper, 0.06f), 40).outlineWidth = 0;
    Picture(Place(row, "Icon", {0, 0.5f}, {120, 120}, {20, 0}), tracks[t].icon);
    Keyed(Caption(row, "Name", tracks[t].name, 54, {0, 0.5f}, {270, 70}, {160, -34}, pal::night),
          tracks[t].key);
    Label& level = Caption(row, "Level", Tr("garage.level", {{"level", "1"}}), 44, {0, 0.5f}, {150, 60},
                           {160, 36}, pal::night);
    Label& value = Caption(row, "Value", "+0%", 60, {0, 0.5f}, {170, 80}, {320, 36}, pal::ink);
    value.outlineWidth = 0;
    ui.upg.values.push_back(R(value));
    const Ref<meta::upgrades::UpgradeButton> button(&BuildUpgradeButton(row, t, level, value, host));
    if (upgrades) upgrades->buttons[static_cast<size_t>(t)] = button;
    rows.refresh.push_back([button] {
      if (button) button->Refresh();
    });
    // The first lesson's second hand waits on the cheapest track.
    if (t == meta::upgrades::UpgradeManager::ink)
      AddLesson(screen, kSecondUpgradeLesson, TapHand(button->object(), {-64, 10}, 16));
  }
  auto& rider = BuildGarageRider(card);
  if (upgrades) upgrades->animatedCharacters.emplace_back(&rider);
  ui.layers.upgrades = R(screen);
}

// A locked tab's tap shows when it opens, above the bar's middle (a far tab's would run off the
// screen); the unlock shows once on the tab itself.
void BuildTabPopups(Object& overlay, Object& tabObject, core::ui::TabButton& tab) {
  Object& locked = Place(overlay, tabObject.name + "LockedPopup", {0.5f, 1}, {820, 130}, {0, -430});
  Pill(locked, pal::night, 65);
  locked.Get<Rect>()->overlay = true;  // a toast for a second, over whatever the screen shows there
  Picture(Place(locked, "Lock", {0, 0.5f}, {90, 90}, {30, 0}), "icons/lock.svg");
  tab.lockedPopupText = R(Caption(locked, "Text", "", 52, {0.5f, 0.5f}, {640, 100}, {50, 0}));
  locked.Add<PopToast>();
  locked.SetActive(false);
  tab.lockedPopup = R(locked);
  Object& unlocked = Place(tabObject, "UnlockedPopup", {0.5f, 0}, {170, 76}, {0, -80});
  Pill(unlocked, pal::go, 38);
  Keyed(Caption(unlocked, "Text", "NEW!", 46, {0.5f, 0.5f}, {156, 64}), "tabs.new");
  unlocked.Add<PopToast>().hold = 3;
  unlocked.SetActive(false);
  tab.unlockedPopup = R(unlocked);
}

void BuildUpgradeReminder(Object& garage, UIManager& ui) {
  Object& reminder = garage.CreateChild("UpgradeReminder");
  reminder.Add<Rect>().Fill(-8, -8, -8, -8);
  auto& glow = reminder.Add<Image>();
  glow.color = {pal::coin.r, pal::coin.g, pal::coin.b, 0};
  glow.cornerRadius = 44;
  glow.outlineWidth = 10;
  glow.outlineColor = pal::coin;
  glow.raycastTarget = false;
  Object& arrow = Place(reminder, "Arrow", {0, 0}, {84, 84}, {2, -40});
  Picture(arrow, "icons/arrow-up.svg").color = pal::go;
  auto& motion = reminder.Add<BobAndGlow>();
  motion.glow = Ref<Image>(&glow);
  motion.pointer = Ref<Rect>(arrow.Get<Rect>());
  reminder.SetActive(false);
  ui.overlay.upgradeReminder = R(reminder);
}

void BuildOverlay(Object& canvas, UIManager& ui, Object& quests, Object& shop, Object& bank,
                  Object& leaguePanel) {
  Object& screen = kit::Screen(canvas, "Overlay");
  Object& top = kit::TopPanel(screen, {{"Coins", "icons/coin.svg", "0"},
                                       {"Gems", "icons/gem.svg", "0"},
                                       {"Skipits", "icons/skipit.svg", "0"}});
  ui.overlay.topPanel = R(top);
  ui.overlay.moneyCaption = R(*top.FindDeep("Coins")->GetInChildren<Label>());
  ui.overlay.gemsCaption = R(*top.FindDeep("Gems")->GetInChildren<Label>());
  ui.overlay.skipitsPanel = R(*top.FindDeep("Skipits"));
  ui.overlay.skipitsCaption = R(*top.FindDeep("Skipits")->GetInChildren<Label>());
  Object& bar = kit::TabBar(screen, {{"HomeTab", "icons/home.svg", "HOME", {}, "tabs.home"},
                                     {"UpgradesTab", "icons/upgrade.svg", "GARAGE", {}, "tabs.garage"},
                                     {"QuestsTab", "icons/quests.svg", "MISSIONS", {}, "tabs.quests"},
                                     {"ShopTab", "icons/shop.svg", "SHOP", {}, "tabs.shop"},
                                     {"BankTab", "icons/bank.svg", "BANK", {}, "tabs.bank"},
                                     {"LeagueTab", "icons/league.svg", "LEAGUE", {}, "tabs.league"}});
  ui.overlay.tabsPanel = R(bar);
  const std::array<ObjectRef, 6> panels{ObjectRef{}, ui.layers.upgrades, R(quests), R(shop),
                                        R(bank),     R(leaguePanel)};
  const std::array<const char*, 6> ids{"", "upgrades", "quests", "shop", "bank", "league"};
  for (size_t i = 0; i < bar.children().size() && i < panels.size(); ++i) {
    Object& tabObject = *bar.children()[i];
    auto& tab = tabObject.Add<core::ui::TabButton>();
    tab.panel = panels[i];
    tab.analyticsId = ids[i];
    Object& lock = Place(tabObject, "Lock", {0.5f, 0.5f}, {120, 120});
    Picture(lock, "icons/lock.svg");
    lock.SetActive(false);
    tab.lockedPanel = R(lock);
    if (Object* caption = tabObject.Find("Caption")) tab.caption = R(*caption);
    // Over the tab's own caption while locked, which it would otherwise overlap.
    Object& tag = Place(lock, "LockTag", {0.5f, 1}, {186, 70}, {0, 24});
    Pill(tag, engine::ui::Darker(pal::ink, 0.35f), 30).outlineWidth = 0;
    tab.lockedText = R(Caption(tag, "LockText", "", 36, {0.5f, 0.5f}, {180, 50}));
    if (tab.panel) BuildTabPopups(screen, tabObject, tab);
    if (tab.panel) tab.Lock(0);
    tab.face = Ref<Image>(tabObject.Get<Image>());
    tab.activeColor = pal::coin;
    tab.inactiveColor = kit::InactiveTabColor();
    tab.onActivate = [&ui](core::ui::TabButton& b) { ui.SwitchTab(b); };
    if (auto* button = tabObject.Get<engine::ui::Button>())
      button->Own(button->onClick.Subscribe([t = Ref<core::ui::TabButton>(&tab)] {
        if (t) t->Activate();
      }));
    ui.tabs.emplace_back(&tab);
  }
  ui.startTab = ui.tabs.front();

  // The count of upgrades the coins cover, on the garage tab.
  Object& garage = *bar.children()[1];
  Object& ticker = Place(garage, "Ticker", {1, 0}, {84, 84}, {-6, -20});
  ticker.Get<Rect>()->overlay = true;  // stands on the tab's corner
  Pill(ticker, pal::enemy, 42);
  Label& count = Caption(ticker, "Count", "0", 48, {0.5f, 0.5f}, {70, 70});
  auto& tick = garage.Add<UpgradeTicker>();
  tick.ui = Ref<UIManager>(&ui);
  tick.ticker = R(ticker);
  tick.count = R(count);
  BuildUpgradeReminder(garage, ui);
  // Until the first upgrade is bought, a hand taps the garage tab instead: from above, turned over, its
  // fingertip on the icon, so the caption stays in view; the count stands on it.
  const ObjectRef hand = TapHand(garage, {-12, 0}, 10);
  if (hand) {
    hand->Get<Rect>()->At({0.5f, 0}, {110, 110}, {-12, -44});
    hand->Get<Image>()->rotation = 180;
    hand->SetSiblingIndex(ticker.SiblingIndex());
  }
  AddLesson(garage, meta::upgrades::UpgradeService::kFirstUpgradeLesson, hand);
  BuildQuestBadge(*bar.children()[2]);
  AddShopTicker(*bar.children()[3]);

  // A splash under the top panel when a reward lands: coins, skip-its or stars, each on its own pill and
  // row, so that two landing together (a pack of coins and skip-its) stand one under the other.
  auto splasher = [&screen](const char* name, engine::ui::Color color, const char* icon, float y) {
    Object& splash = Place(screen, name, {0.5f, 0}, {340, 120}, {0, y});
    Pill(splash, color, 60);
    Picture(Place(splash, "Icon", {0, 0.5f}, {90, 90}, {16, 0}), icon);
    Label& amount = Caption(splash, "Amount", "", 70, {1, 0.5f}, {220, 100}, {-16, 0});
    splash.Add<FadeAway>().label = Ref<Label>(&amount);
    splash.SetActive(false);
    return core::ui::Splasher{R(splash), R(amount)};
  };
  ui.overlay.coinSplasher = splasher("CoinSplash", pal::coin, "icons/coin.svg", 170);
  ui.overlay.skipitSplasher = splasher("SkipitSplash", pal::video, "icons/skipit.svg", 310);
  ui.overlay.starsSplasher = splasher("StarsSplash", pal::ink, "icons/star.svg", 450);
  auto notEnough = [&screen](const char* name, const char* text, const char* key) {
    Object& pop = Place(screen, name, {0.5f, 0.4f}, {760, 150});
    Pill(pop, pal::enemy, 50);
    Label& label = Keyed(Caption(pop, "Text", text, 64, {0.5f, 0.5f}, {720, 120}), key);
    pop.Add<FadeAway>().label = Ref<Label>(&label);
    pop.SetActive(false);
    return R(pop);
  };
  ui.overlay.noMoney = notEnough("NotEnoughCoins", "NOT ENOUGH COINS", "common.noCoins");
  ui.overlay.noGems = notEnough("NotEnoughGems", "NOT ENOUGH GEMS", "common.noGems");
}

Object& NewCanvas(Scene& scene, const char* name, int order) {
  Object& o = scene.Create(name);
  o.Add<engine::ui::Canvas>().sortOrder = order;
  return o;
}

}  // namespace

UIManager& BuildShellScreens(Scene& scene, ShellHost& host) {
  Object& canvas = NewCanvas(scene, "ShellCanvas", 10);
  auto& ui = canvas.Add<UIManager>();
  ui.host = &host;
  ui.links = core::ui::SettingsLinks::FromSettings();
  for (int i = 0; i < kRankCount; ++i) ui.rankSprites.push_back("icons/rank-" + std::to_string(i) + ".svg");
  BuildDrawScreen(canvas, ui, host);
  BuildFightScreen(canvas, ui, host);
  BuildUpgradesScreen(canvas, ui, host);
  BuildQuestWidget(*ui.layers.draw, host);
  Object& quests = BuildQuestsScreen(canvas, host);
  Object& shop = BuildShopScreen(canvas, host);
  Object& bank = BuildBankScreen(canvas, host);
  Object& league = BuildLeagueScreen(scene, canvas);
  BuildOverlay(canvas, ui, quests, shop, bank, league);
  BuildWinScreens(canvas, ui, host);
  BuildGameOverScreen(canvas, ui);
  BuildSettingsScreen(canvas, ui, host);
  BuildStatsScreen(canvas);
  BuildNoMoneyDialog(canvas, ui, host);
  // Hidden from the start as the shell's start leaves them: drawn for the first frame, the stacked
  // screens would fill the screen thirty times over and stall the round's first frame.
  for (const ObjectRef* layer : {&ui.layers.gameover, &ui.layers.win, &ui.layers.rankUp, &ui.layers.gameplay,
                                 &ui.layers.welcome, &ui.layers.upgrades, &ui.layers.settings})
    if (*layer) (*layer)->SetActive(false);
  return ui;
}

core::ui::ControllerShell& BuildShell(Scene& scene, core::controller::GameController& gc) {
  auto& upgrades = scene.Create("UpgradeService").Add<meta::upgrades::UpgradeService>();
  upgrades.gc = Ref<core::controller::GameController>(&gc);
  gc.hooks.upgrades.Bind(upgrades);
  gc.hooks.shop.Bind(scene.Create("ShopService").Add<meta::shop::ShopService>());
  scene.Create("QuestService").Add<progression::quests::QuestService>().Connect(gc);
  scene.Create("OfferService").Add<meta::offers::OfferService>().Connect(gc);
  auto& link = scene.Create("ShellLink").Add<core::ui::ControllerShell>();
  UIManager& ui = BuildShellScreens(scene, link);
  link.Connect(gc, ui);
  if (auto* level = scene.FindComponent<battle::match::LevelManager>()) BindEnemyThumb(scene, ui, *level);
  if (auto* tutorial = gc.tutorialManager.Get()) BuildLessonHints(ui, *tutorial);
  BindOffers(scene, gc, ui);
  BindMultiplier(gc, ui, link);
  BindRewardBubble(gc, ui);
  if (Object* leagueTab = ui.overlay.tabsPanel ? ui.overlay.tabsPanel->Find("LeagueTab") : nullptr)
    BindLeague(scene, gc, ui, *leagueTab);
  if (ui.layers.win && ui.layers.gameover)
    BuildStreakCounter(*ui.layers.win, *ui.layers.gameover, ui.layers.rankUp.Get(), gc);
  BuildStreakChest(*ui.layers.win->parent(), gc);
  BuildMaps(scene, gc, ui);
  BuildBase(scene, gc, ui);
  BindChestroom(scene, gc, ui, link);
  BuildRanking(scene, gc, ui);
  // The ranking and the streak chest come after the result card: each takes the whole screen from it.
  for (const char* name : {"RankingLayer", "ChestLayer"})
    if (Object* panel = ui.layers.win ? ui.layers.win->parent()->Find(name) : nullptr)
      HideWhenShown(*panel, {ui.layers.win.Get(), ui.layers.rankUp.Get()});
  BuildLeaderboard(gc, ui);
  BindOfflineGate(scene, gc);
  BindOfflineEarnings(scene, gc, ui);
  BindBrowserPromotion(scene, gc, ui);
  BindOfferwall(scene, gc, ui);
  BindSaveNotice(scene);
  link.transition = Ref<core::ui::TransitionManager>(&BuildTransition(scene));
  link.erase = [&scene] {
    for (auto* draw : scene.FindComponents<battle::drawing::Draw>()) draw->ClrScr();
  };
  // The level is chosen at the controller's first frame; its opponent then shows on the preview.
  link.Listen(gc.OnInitialized, [g = Ref<core::controller::GameController>(&gc), u = Ref<UIManager>(&ui)] {
    if (!g || !u) return;
    const auto fight = g->hooks.level->Fight();
    if (!fight.enemyName.empty()) u->SetEnemyWidget(fight.enemyName, fight.enemyFlag, fight.enemyIsBoss);
  });
  // The tracks are built over the record once the controller has loaded it.
  upgrades.Listen(gc.OnDataLoaded, [&gc, u = Ref<meta::upgrades::UpgradeService>(&upgrades)] {
    if (!u) return;
    u->record = &gc.data();
    u->Build();
  });
  upgrades.reminder = ui.overlay.upgradeReminder;
  upgrades.tutorial = gc.tutorialManager;
  upgrades.coins = [g = Ref<core::controller::GameController>(&gc)] { return g ? g->Coins() : 0; };
  return link;
}

core::ui::TransitionManager& BuildTransition(Scene& scene) {
  Object& canvas = NewCanvas(scene, "TransitionCanvas", 100);
  Object& cover = kit::Screen(canvas, "Transition");
  auto& transition = canvas.Add<core::ui::TransitionManager>();
  transition.transitionObject = R(cover);
  constexpr int kStripes = 6;
  for (int i = 0; i < kStripes; ++i) {
    Object& stripe = cover.CreateChild("Stripe" + std::to_string(i));
    auto& rect = stripe.Add<Rect>();
    rect.anchorMin = {i / float(kStripes), -0.05f};
    rect.anchorMax = {(i + 1) / float(kStripes), 1.05f};
    rect.size = {2, 0};
    auto& image = stripe.Add<Image>();
    image.color = i % 2 ? pal::ink : engine::ui::Darker(pal::ink, 0.15f);
    transition.transitionStripes.push_back(R(stripe));
  }
  return transition;
}

void BuildPreloader(Scene& scene, const char* next) {
  Object& canvas = NewCanvas(scene, "PreloaderCanvas", 0);
  canvas.Add<core::ui::helpers::ForcePreload>();  // a marker of the scene that loads the game
  Object& screen = kit::Screen(canvas, "Preloader");
  auto& bg = screen.Add<Image>();
  bg.color = pal::paper;
  kit::Title(Place(screen, "TitleSlot", {0.5f, 0.38f}, {900, 260}), "INKCART",
             {200, 260, 900, pal::ink, 12, false});
  Picture(Place(screen, "Pot", {0.5f, 0.56f}, {240, 240}), "icons/inkpot.svg");
  auto& bar = ValueBar(screen, "ProgressBar", {760, 70}, pal::go);
  bar.object().Get<Rect>()->At({0.5f, 0.75f}, {760, 70});
  Keyed(Caption(screen, "Loading", "LOADING...", 60, {0.5f, 0.8f}, {600, 90}, {}, pal::night),
        "common.loading");
  auto& loader = canvas.Add<core::ui::LevelLoader>();
  loader.slider = Ref<engine::ui::Slider>(&bar);
  loader.sceneName = next;
}

}  // namespace scenes

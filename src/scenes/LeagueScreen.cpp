/*
 * Builds the league tab's layer and connects it to the league and booster managers.
 * BuildLeagueScreen creates both managers and the layer, with the table at the back and the
 * finished, result, locked, closed and information screens over it, and stores in league.ui a Ref
 * to what the league has to change. BindLeague comes after it and gives the managers their
 * callbacks for videos, saving, names and tabs. In the standings, BuildRow makes the children of a
 * row by name and BindRow finds them by the same names, so both must change together.
 */
#include "scenes/LeagueScreen.h"
#include "battle/carts/LookFace.h"
#include "core/ui/ScreenParts.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "battle/carts/SkinCatalog.h"
#include "battle/match/LevelManager.h"
#include "core/controller/GameController.h"
#include "core/save/SaveGame.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/Tutorial.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/kit/Kit.h"
#include "progression/boosters/BoostersManager.h"
#include "progression/leaderboard/LeaderboardView.h"
#include "progression/leagues/LeagueManager.h"
#include "progression/leagues/LeagueRules.h"
#include "progression/leagues/OpenOnEnable.h"
#include "progression/leagues/RowMover.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using progression::leagues::LeagueManager;
using progression::leagues::LeagueRow;
using progression::leagues::OpenOnEnable;
using progression::leagues::RowMover;
using LeagueRef = Ref<LeagueManager>;

constexpr float kRowHeight = 132;
// Also places the zone lines: BuildRow moves them by half of this plus 5, which at 10 fills the
// gap between two rows exactly.
constexpr float kRowSpacing = 10;
// Used for the medals of the table's first three rows and again for the top three on the promotion
// card, so the two match.
constexpr Color kGold = engine::ui::Hex(0xFFC425), kSilver = engine::ui::Hex(0xC9D3E0),
                kBronze = engine::ui::Hex(0xD8894A);
constexpr Color kUpZone = engine::ui::Hex(0xE3F7DF), kDownZone = engine::ui::Hex(0xFBE1DF);

// The dim is a child of its own with negative insets, so it reaches 200 past the sides of the
// screen and 400 past its top and bottom. Call it before adding the card, which must lie over it.
void Dim(Object& screen) {
  auto& o = screen.CreateChild("Dim");
  o.Add<Rect>().Fill(-200, -400, -200, -400);
  auto& image = o.Add<Image>();
  image.color = pal::night;
  image.color.a = 0.72f;
}

// A picture slot inside a stacking card.
Image& CardIcon(Object& card, std::string name, glm::vec2 size) {
  // The slot starts without a picture; the Image is returned so that the caller can store it in
  // league.ui.
  Object& o = card.CreateChild(std::move(name));
  o.Add<Rect>().size = size;
  return Picture(o, "");
}

// A row's look, as the shop draws it; flag 0 is no flag.
void ShowRowLook(Object& face, Object& flag, progression::leagues::FlagFace look) {
  ShowLook(face, battle::carts::SkinType::character, look.face);
  // A flag of 0 or below goes on as -1, while a positive one passes unchanged: 3 stays 3.
  ShowLook(flag, battle::carts::SkinType::flag, look.flag > 0 ? look.flag : -1);
}

// Builds the fixed shape of a row, with placeholder texts that BindRow replaces. Body must stay
// the first child of the row, because BindRow takes it by position; what lies inside Body is found
// by name.
void BuildRow(Object& row) {
  Object& body = row.CreateChild("Body");
  body.Add<Rect>().Fill();
  Backing(body, pal::white, 34, 5).raycastTarget = true;  // a drag on a row scrolls the list
  // The top places' rows wear a medal over the plain disc; the number stays on top.
  Object& badge = Place(body, "Badge", {0, 0.5f}, {96, 96}, {18, 0});
  Backing(badge, pal::night, 48, 5);
  const Color medals[] = {kGold, kSilver, kBronze};
  // The names count from 0 like the row index, so Medal0 belongs to the first place. The place
  // number is created after the medals, which is what keeps it above them.
  for (size_t i = 0; i < std::size(medals); ++i) {
    Object& medal = badge.CreateChild("Medal" + std::to_string(i));
    medal.Add<Rect>().Fill();
    Backing(medal, medals[i], 48, 5);
  }
  Caption(badge, "Place", "1", 50, {0.5f, 0.5f}, {84, 70});
  Place(body, "Face", {0, 0.5f}, {100, 100}, {128, 0});
  Place(body, "Flag", {0, 1}, {66, 48}, {178, -8});
  Caption(body, "Name", "", 52, {0, 0.5f}, {420, 80}, {250, 0}, pal::night).horizontal =
      engine::ui::Align::start;
  Picture(Place(body, "Star", {1, 0.5f}, {66, 66}, {-190, 0}), "icons/star.svg");
  Caption(body, "Score", "0", 58, {1, 0.5f}, {160, 80}, {-20, 0}, pal::night).horizontal =
      engine::ui::Align::end;
  // The line is 10 thick and its offset is 10 / 2 + 5 = 10, so it lies wholly in the gap below the
  // row. DemoteLine uses the same offset upwards and fills the gap above its row.
  Object& up = Place(body, "PromoteLine", {0.5f, 1}, {900, 10}, {0, kRowSpacing / 2 + 5});
  Backing(up, pal::go, 5, 0);
  Object& down = Place(body, "DemoteLine", {0.5f, 0}, {900, 10}, {0, -kRowSpacing / 2 - 5});
  Backing(down, pal::enemy, 5, 0);
}

// Fills a row from the standing at this index. The same row object can be bound to another index
// later, so colours, outlines, medals and lines are set both ways, not just switched on.
void BindRow(const LeagueManager& league, Object& row, int index) {
  const auto& shown = league.Shown();
  // An index outside the standings, or a row without its body, leaves the row as it was.
  if (index < 0 || index >= static_cast<int>(shown.size()) || row.children().empty()) return;
  const LeagueRow& r = shown[static_cast<size_t>(index)];
  Object& body = *row.children().front();
  const int promote = league.PromotePos(), demote = league.DemotePos();
  // Both limits count from 0: with PromotePos 3 and DemotePos 15, indices 0 to 2 go up and those
  // from 15 on go down.
  const bool up = index < promote, down = index >= demote;
  // The order of the tests matters: the player's row keeps its ink in either zone, and the zones
  // are told apart only for the others.
  if (auto* bg = body.Get<Image>())
    bg->color = r.isPlayer ? pal::ink : up ? kUpZone : down ? kDownZone : pal::white;
  if (auto* badge = body.Find("Badge")) {
    badge->Find("Place")->Get<Label>()->text = std::to_string(index + 1);
    // A medal that is not found is skipped, so ui.badges may be larger than the three that
    // BuildRow makes. The zoom goes back to 1, so a medal scaled earlier does not keep its size
    // under a new place.
    for (int b = 0; b < league.ui.badges; ++b)
      if (Object* medal = badge->Find("Medal" + std::to_string(b))) {
        medal->SetActive(b == index);
        medal->Get<Rect>()->zoom = 1;
      }
  }
  Object* face = body.Find("Face");
  Object* flag = body.Find("Flag");
  if (face && flag) ShowRowLook(*face, *flag, league.LookOf(r));
  if (auto* n = body.Find("Name")) {
    // The player's row has a dark background, so its name and score turn white with an outline;
    // the other rows use dark text without one.
    auto* label = n->Get<Label>();
    label->text = r.name;
    label->color = r.isPlayer ? pal::white : pal::night;
    label->outlineWidth = r.isPlayer ? 6 : 0;
  }
  if (auto* s = body.Find("Score")) {
    auto* label = s->Get<Label>();
    label->text = std::to_string(r.score);
    label->color = r.isPlayer ? pal::white : pal::night;
    label->outlineWidth = r.isPlayer ? 6 : 0;
  }
  // The promote line hangs below the last row that goes up and the demote line stands above the
  // first that goes down. With 20 rows, PromotePos 3 and DemotePos 15, they show on indices 2 and
  // 15. The extra tests ask for a row on the far side of each line, so none is drawn at the very
  // top or bottom of the table.
  const int rows = static_cast<int>(shown.size());
  if (auto* l = body.Find("PromoteLine"))
    l->SetActive(promote > 0 && index + 1 == promote && index + 1 < rows);
  if (auto* l = body.Find("DemoteLine")) l->SetActive(demote > 0 && demote < rows && index == demote);
}

// Lays out the header from the league strip at the top down to the booster at its foot. It appends
// to stripIcons and stripLocks without clearing them, so it must run once for a league manager.
void BuildHeader(Object& table, LeagueManager& league) {
  auto& ui = league.ui;
  Object& header = Place(table, "Header", {0.5f, 0}, {1040, 560}, {0, 150});
  Backing(header, pal::night, 48, 6);
  // The strip of every league, the player's one large in the middle. The pitch shows two whole leagues on
  // each side of it and the next ones wholly outside the view, so none is cut by the strip's ends.
  Object& stripView = Place(header, "LeagueStrip", {0.5f, 0}, {1000, 190}, {0, 14});
  auto& strip = stripView.Add<engine::ui::ScrollView>();
  strip.vertical = false;
  strip.horizontal = true;
  Object& content = stripView.CreateChild("Content");
  auto& contentRect = content.Add<Rect>();
  const auto& leagues = progression::leagues::LeagueTable::Packaged().leagues;
  constexpr float kPitch = 200;  // design units, for icons of 176 (the player's) and 112 across
  contentRect.anchorMin = contentRect.anchorMax = {0, 0};
  contentRect.pivot = {0, 0};
  // The extra 1000 is the width of the view. It leaves 500 before the first icon's centre and 500
  // after the last one's, so the end leagues can also be scrolled to the middle.
  contentRect.size = {kPitch * static_cast<float>(leagues.size() - 1) + 1000, 190};
  strip.content = Ref<Rect>(&contentRect);
  for (size_t i = 0; i < leagues.size(); ++i) {
    // The 65 is half the icon's box, so icon i has its centre at 500 + 200 × i and a scroll offset
    // of 200 × i brings it to the middle. An icon of 112 two leagues away then ends 456 from the
    // middle, inside the half view of 500; one three leagues away begins at 544, outside it.
    Object& icon = Place(content, "League" + std::to_string(i), {0, 0.5f}, {130, 130},
                         {500 - 65 + kPitch * static_cast<float>(i), 0});
    Picture(icon, leagues[i].icon);
    Object& lock = Place(icon, "Lock", {0.5f, 0.5f}, {70, 70});
    Picture(lock, "icons/lock.svg");
    // Both vectors are filled in the order of the league table, so entry i of each belongs to
    // league i.
    ui.stripIcons.emplace_back(&icon);
    ui.stripLocks.emplace_back(&lock);
  }
  ui.strip = Ref<engine::ui::ScrollView>(&strip);

  // The league's name and time left under the strip, whose large icon is the league's own.
  ui.leagueName = Ref<Label>(&Caption(header, "LeagueName", "", 96, {0, 0}, {760, 110}, {40, 224}));
  ui.leagueName->horizontal = engine::ui::Align::start;
  Object& timer = Place(header, "Timer", {0, 0}, {440, 76}, {40, 334});
  Backing(timer, engine::ui::Darker(pal::night, 0.35f), 38, 0);
  ui.timerRemaining = Ref<Label>(&Caption(timer, "Text", "", 44, {0.5f, 0.5f}, {410, 64}));
  auto& info = kit::Button(Place(header, "InfoSlot", {1, 0}, {130, 130}, {-24, 226}), "LeagueInfoButton", "?",
                           kit::Style::ink,
                           [l = LeagueRef(&league)] {
                             if (l) l->ShowInformationScreen(true);
                           },
                           {{130, 130}, 80, {}});
  (void)info;
  // The world's star list, beside the league's own.
  kit::Button(Place(header, "WorldStarsSlot", {1, 0}, {130, 130}, {-24, 372}), "LeagueWorldStarsButton", "",
              kit::Style::ink,
              [] {
                // Looked up at the press and not while building, so the leaderboard may be built
                // later. Without it, or without its open callback, the press does nothing.
                auto* world = progression::leaderboard::LeaderboardView::inst.Get();
                if (world && world->open) world->open();
              },
              {{130, 130}, 40, "icons/world.svg"});
  // The XP booster: a video for doubled points, or its countdown while it runs.
  Object& boostSlot = Place(header, "BoosterSlot", {0.5f, 1}, {980, 140}, {0, -18});
  auto& boost = Keyed(kit::Button(boostSlot, "LeagueBoosterButton", "", kit::Style::video,
                                  [l = LeagueRef(&league)] {
                                    if (l) l->BoosterForRV();
                                  },
                                  {{620, 130}, 64, "icons/video.svg"}),
                      "leagues.doubleStars");
  boost.object().Get<Rect>()->At({0.5f, 0.5f}, {620, 130});
  ui.btnDoubleXP = Ref<Object>(&boost.object());
  // How long the booster runs, beside the button.
  Object& length = Place(boost.object(), "Length", {0, 0.5f}, {180, 76}, {-196, 0});
  // The tag hangs off the button's left edge: moved by 196 and 180 wide, it ends 16 short of the
  // button. As a child of the button it is hidden along with it.
  Backing(length, pal::night, 38, 5);
  Picture(Place(length, "Clock", {0, 0.5f}, {54, 54}, {12, 0}), "icons/clock.svg");
  ui.boosterLength = Ref<Label>(&Caption(length, "Time", "15:00", 44, {1, 0.5f}, {100, 64}, {-10, 0}));
  // It has the same centre and width as the button, so the two have to take turns in the slot; at
  // first the button shows and the countdown is hidden.
  Object& running = Place(boostSlot, "BoosterRunning", {0.5f, 0.5f}, {620, 120});
  Backing(running, pal::video, 60, 6);
  Picture(Place(running, "Icon", {0, 0.5f}, {96, 96}, {16, 0}), "icons/xp-boost.svg");
  ui.timerDoubleXP = Ref<Label>(&Caption(running, "Timer", "2X XP", 58, {0.5f, 0.5f}, {440, 90}, {40, 0}));
  running.SetActive(false);
  ui.boosterRunning = Ref<Object>(&running);
}

// Builds the header and the standings under one object, ui.table, so that they can be switched
// together.
void BuildTable(Object& layer, LeagueManager& league) {
  Object& table = layer.CreateChild("Table");
  table.Add<Rect>().Fill();
  league.ui.table = Ref<Object>(&table);
  BuildHeader(table, league);
  Object& listObject = table.CreateChild("Standings");
  // The header starts at 150 and is 560 high, so it ends at 710; the top inset of 730 leaves 20
  // between it and the list. A change to the header's height or place must be carried over here.
  listObject.Add<Rect>().Fill(20, 730, 20, 230);
  auto& list = listObject.Add<engine::ui::ListView>();
  list.itemHeight = kRowHeight;
  list.spacing = kRowSpacing;
  list.build = [](Object& row) { BuildRow(row); };
  // The standings are read at the time of the call, so a row shows the current order when it is
  // bound. With the league gone the row keeps what it had.
  list.bind = [l = LeagueRef(&league)](Object& row, int index) {
    if (l) BindRow(*l, row, index);
  };
  league.ui.list = Ref<engine::ui::ListView>(&list);
  // Comes after ui.list is set, because the mover copies its list Ref from there.
  auto& motion = table.Add<RowMover>();
  motion.league = LeagueRef(&league);
  motion.list = league.ui.list;
}

// A dimmed card over the panel.
Object& Dialog(Object& layer, std::string name, const std::string& title, std::string titleKey,
               kit::Style style = kit::Style::paper, float spacing = 28) {
  // The screen is what gets shown and hidden, while the card is what callers fill. Only the card
  // is returned, so callers reach the screen as card.parent().
  Object& screen = layer.CreateChild(name + "Screen");
  screen.Add<Rect>().Fill();
  Dim(screen);
  Object& card = kit::Card(screen, std::move(name), {.style = style, .spacing = spacing});
  Keyed(kit::Title(card, title, {120, 150}), std::move(titleKey));
  screen.SetActive(false);
  return card;
}

// Builds the card for one of the three ends of a league: direction 1 is promotion, -1 demotion and
// 0 staying. A move shows the old icon, an arrow and the new icon; staying shows one icon, kept in
// newIcon, and leaves oldIcon unset. The top three, the reward and the doubling button belong to
// promotion alone and go into league.ui, not into the returned ResultCard.
progression::leagues::ResultCard BuildResult(Object& layer, LeagueManager& league, const std::string& name,
                                             const std::string& title, std::string titleKey, int direction) {
  const bool promotion = direction > 0;
  // The promotion's card carries the top three and the reward too: tighter, so that it stands between
  // the currency bar and the tab bar.
  Object& card = Dialog(layer, name, title, std::move(titleKey), kit::Style::paper, promotion ? 16 : 28);
  // At 0.75 the icon row is 172.5 high in place of 230, with the old icon at 135 and the new one
  // at 172.5. The arrow stays at 120, which fits both heights.
  const float k = promotion ? 0.75f : 1.0f;  // the icons' scale
  progression::leagues::ResultCard out;
  // The root is the whole dimmed screen and not the card, so that switching it takes the dim
  // along.
  out.root = Ref<Object>(card.parent());
  out.finishPos = Ref<Label>(&kit::Text(card, "", {70, 100, 0, pal::night, 0, false}));
  Object& icons = card.CreateChild("Icons");
  icons.Add<Rect>().size = {760, 230 * k};
  if (direction == 0) {
    out.newIcon = Ref<Image>(&Picture(Place(icons, "Icon", {0.5f, 0.5f}, {230, 230}), ""));
  } else {
    out.oldIcon = Ref<Image>(&Picture(Place(icons, "Old", {0, 0.5f}, glm::vec2(180 * k), {40, 0}), ""));
    Object& arrow = Place(icons, "Arrow", {0.5f, 0.5f}, {120, 120});
    Backing(arrow, direction > 0 ? pal::go : pal::enemy, 60, 6);
    Picture(Place(arrow, "Icon", {0.5f, 0.5f}, {80, 80}),
            direction > 0 ? "icons/arrow-up.svg" : "icons/arrow-down.svg");
    out.newIcon = Ref<Image>(&Picture(Place(icons, "New", {1, 0.5f}, glm::vec2(230 * k), {-20, 0}), ""));
  }
  out.leagueName = Ref<Label>(&kit::Title(card, "", {90, 120, 0, pal::white, 8, false}));
  if (promotion) {
    auto& ui = league.ui;
    // These vectors are only appended to, so the promotion card may be built just once for a
    // league. Entry i of each belongs to place i + 1.
    for (int i = 0; i < 3; ++i) {
      Object& row = card.CreateChild("Top" + std::to_string(i + 1));
      row.Add<Rect>().size = {780, 88};
      Backing(row, engine::ui::Darker(pal::paper, 0.06f), 30, 0);
      Object& badge = Place(row, "Badge", {0, 0.5f}, {76, 76}, {12, 0});
      Backing(badge, i == 0 ? kGold : i == 1 ? kSilver : kBronze, 38, 4);
      Caption(badge, "Place", std::to_string(i + 1), 44, {0.5f, 0.5f}, {64, 60});
      ui.topFaces.emplace_back(&Place(row, "Face", {0, 0.5f}, {80, 80}, {98, 0}));
      ui.topFlags.emplace_back(&Place(row, "Flag", {0, 1}, {54, 40}, {134, -4}));
      Label& n = Caption(row, "Name", "", 48, {0, 0.5f}, {360, 70}, {200, 0}, pal::night);
      n.horizontal = engine::ui::Align::start;
      ui.topNames.emplace_back(&n);
      Picture(Place(row, "Coin", {1, 0.5f}, {60, 60}, {-150, 0}), "icons/coin.svg");
      ui.topRewards.emplace_back(
          &Caption(row, "Reward", "0", 48, {1, 0.5f}, {130, 70}, {-16, 0}, pal::night));
      ui.topRows.emplace_back(&row);
    }
    Object& reward = card.CreateChild("Reward");
    reward.Add<Rect>().size = {760, 112};
    Picture(Place(reward, "Coin", {0.5f, 0.5f}, {110, 110}, {-130, 0}), "icons/coin.svg");
    ui.reward = Ref<Label>(&Caption(reward, "Amount", "0", 100, {0.5f, 0.5f}, {260, 120}, {70, 0}));
    auto& twice = Keyed(kit::Button(card, "LeagueDoubleRewardButton", "", kit::Style::video,
                                    [l = LeagueRef(&league)] {
                                      if (l) l->DoubleRewardRV();
                                    },
                                    {{620, 150}, 64, "icons/video.svg"}),
                        "leagues.doubleReward");
    twice.object().Add<engine::ui::Group>();  // faded by the league while no video is ready
    ui.reward2x = Ref<Object>(&twice.object());
  }
  // The label follows the card: promotion claims, the others just confirm. All of them close
  // through CloseResult, and the card does not hide itself.
  kit::Button(card, "League" + name + "CloseButton", Tr(promotion ? "quests.claim" : "common.ok"),
              kit::Style::go,
              [l = LeagueRef(&league)] {
                if (l) l->CloseResult();
              },
              {{560, 150}, 70, {}});
  return out;
}

// Builds the screens that can lie over the table, each of them hidden at first. Children made
// later lie over earlier ones, so the order of the blocks decides which screen covers which.
void BuildScreens(Object& layer, LeagueManager& league) {
  auto& ui = league.ui;
  // Under the result cards: a card left open shows over it when the screen opens again.
  Object& finished = layer.CreateChild("FinishedScreen");
  finished.Add<Rect>().Fill();
  Object& fcard = kit::Card(finished, "FinishedCard", {.style = kit::Style::night, .spacing = 30});
  Keyed(kit::Title(fcard, "NEW LEAGUE", {110, 140}), "leagues.new");
  ui.finishedIcon = Ref<Image>(&CardIcon(fcard, "Icon", {300, 300}));
  ui.finishedName = Ref<Label>(&kit::Title(fcard, "", {100, 130, 0, pal::white, 8, false}));
  Keyed(kit::Text(fcard, "YOUR NEW LEAGUE STARTS WITH THE NEXT ROUND. WIN FIGHTS TO EARN STARS!",
                  {52, 200, 0, pal::white, 0, true}),
        "leagues.newAbout");
  Keyed(kit::Button(fcard, "LeagueFinishedPlayButton", "", kit::Style::go,
                    [l = LeagueRef(&league)] {
                      // showHome is set only by BindLeague, so it is tested along with the league;
                      // calling an empty function would throw.
                      if (l && l->showHome) l->showHome();
                    }),
        "leagues.play");
  finished.SetActive(false);
  ui.finishedScreen = Ref<Object>(&finished);

  // The name also forms the object names: "Promotion" gives "PromotionScreen" and
  // "LeaguePromotionCloseButton". Renaming a card renames both.
  ui.promotion = BuildResult(layer, league, "Promotion", "PROMOTED!", "leagues.promoted", 1);
  ui.demotion = BuildResult(layer, league, "Demotion", "DEMOTED", "leagues.demoted", -1);
  ui.remain = BuildResult(layer, league, "Remain", "LEAGUE OVER", "leagues.over", 0);

  Object& locked = layer.CreateChild("LockedScreen");
  locked.Add<Rect>().Fill();
  Object& lcard = kit::Card(locked, "LockedCard", {.spacing = 30});
  Picture(lcard.CreateChild("Lock").Add<Rect>().object(), "icons/lock.svg").object().Get<Rect>()->size = {
      220, 220};
  ui.lockedMessage = Ref<Label>(&kit::Text(lcard, "", {64, 260, 0, pal::night, 0, true}));
  locked.SetActive(false);
  ui.lockedScreen = Ref<Object>(&locked);

  Object& na = layer.CreateChild("NotAvailableScreen");
  na.Add<Rect>().Fill();
  Object& ncard = kit::Card(na, "NotAvailableCard", {.spacing = 30});
  Keyed(kit::Title(ncard, "LEAGUES", {120, 150, 0, pal::night, 0, false}), "leagues.title");
  Keyed(kit::Text(ncard, "LEAGUES ARE CLOSED FOR NOW. COME BACK SOON!", {60, 200, 0, pal::night, 0, true}),
        "leagues.closed");
  na.SetActive(false);
  ui.NAScreen = Ref<Object>(&na);

  // One handler for both information cards, the rules and the unlock message: either way the
  // league is told to close its information screen, and it decides what to hide.
  auto closeInfo = [l = LeagueRef(&league)] {
    if (l) l->ShowInformationScreen(false);
  };
  Object& about = Dialog(layer, "LeagueInfo", "LEAGUES", "leagues.title");
  // The days value is itself a translated phrase, made from "common.days" with 3, so a language
  // can word the number and its noun together. The label is kept in ui.aboutText so that the
  // league can reach it.
  ui.aboutText =
      Ref<Label>(&Keyed(kit::Text(about,
                                  "WIN FIGHTS TO EARN STARS. AFTER 3 DAYS THE TOP 3 MOVE UP A LEAGUE "
                                  "AND WIN COINS; THE LOWEST PLACES MOVE DOWN. AN XP BOOSTER "
                                  "DOUBLES YOUR STARS.",
                                  {52, 360, 0, pal::night, 0, true}),
                        "leagues.about", {{"top", "3"}, {"days", Tr("common.days", {{"days", "3"}})}}));
  Keyed(kit::Button(about, "LeagueInfoCloseButton", "", kit::Style::go, closeInfo), "common.gotIt");
  ui.infoAbout = Ref<Object>(about.parent());
  Object& unlocked = Dialog(layer, "LeagueUnlocked", "LEAGUES OPEN!", "leagues.open");
  ui.unlockedText =
      Ref<Label>(&Keyed(kit::Text(unlocked, "RACE 20 RIVALS FOR THE TOP OF YOUR LEAGUE. EVERY WIN IS A STAR.",
                                  {56, 240, 0, pal::night, 0, true}),
                        "leagues.openAbout", {{"rivals", "20"}}));
  Keyed(kit::Button(unlocked, "LeagueUnlockedCloseButton", "", kit::Style::go, closeInfo), "leagues.letsGo");
  ui.infoUnlocked = Ref<Object>(unlocked.parent());
}

}  // namespace

// Creates the managers before the layer, because the screens take Refs to the league while they
// are built. The layer is returned hidden, and the callbacks that need the controller or the shell
// stay empty until BindLeague.
Object& BuildLeagueScreen(engine::scene::Scene& scene, Object& canvas) {
  auto& boosters = scene.Create("BoostersManager").Add<progression::boosters::BoostersManager>();
  boosters.boosters = progression::boosters::BoostersManager::DefaultBoosters();
  auto& league = scene.Create("LeagueManager").Add<LeagueManager>();
  league.boosters = Ref<progression::boosters::BoostersManager>(&boosters);
  Object& layer = kit::Screen(canvas, "LeagueLayer");
  auto& bg = layer.Add<Image>();
  bg.color = pal::paper;
  league.ui.layer = Ref<Object>(&layer);
  // The league gets the very function the rows use, so a face or flag it draws elsewhere looks the
  // same as in the table.
  league.ui.showLook = ShowRowLook;
  // Counted from the catalogue, so the number follows it when characters are added or removed.
  league.characterCount = battle::carts::SkinCatalog::Get().Count(battle::carts::SkinType::character);
  BuildTable(layer, league);
  BuildScreens(layer, league);
  layer.Add<OpenOnEnable>().league = LeagueRef(&league);
  layer.SetActive(false);
  return layer;
}

// Needs both managers in the scene, so BuildLeagueScreen has to come first; if either is missing,
// nothing is bound. The controller and the UI are held as Refs because the callbacks stay with the
// managers after this returns.
void BindLeague(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui,
                Object& leagueTab) {
  auto* league = scene.FindComponent<LeagueManager>();
  auto* boosters = scene.FindComponent<progression::boosters::BoostersManager>();
  if (!league || !boosters) return;
  using GcRef = Ref<core::controller::GameController>;
  const GcRef g(&gc);
  const Ref<core::ui::UIManager> u(&ui);
  gc.hooks.leagues.Bind(*league);
  // The one path to a rewarded purchase for both managers. The boosters have no failure callback
  // to give, so they pass an empty one; the league passes its own.
  auto buy = [g](std::function<void()> ok, const std::string& id, std::function<void()> fail) {
    if (g) g->BuyWithRV(std::move(ok), id, std::move(fail));
  };
  boosters->buyWithRV = [buy](std::function<void()> ok, const std::string& id) {
    buy(std::move(ok), id, {});
  };
  league->buyWithRV = buy;
  auto save = [g] {
    if (g) g->Save();
  };
  boosters->save = save;
  league->save = save;
  // The level manager is searched for at each call, so it need not exist yet; without one the name
  // is empty. The scene is held by plain reference and must outlive this callback.
  league->randomName = [&scene] {
    auto* level = scene.FindComponent<battle::match::LevelManager>();
    return level ? level->RandomName() : std::string();
  };
  league->playerName = [u] { return u ? u->playerName : std::string(); };
  league->beforeFight = [g] {
    using core::controller::States;
    // True only in the draw and menu states; with the controller gone the answer is false.
    return g && (g->State() == States::draw || g->State() == States::menu);
  };
  league->winReward = [g] { return g ? g->GetWinRewardAmount(-1) : 0; };
  // A tab without a TabButton gives an empty Ref, and the call then does nothing.
  league->showLeagueTab = [t = Ref<core::ui::TabButton>(leagueTab.Get<core::ui::TabButton>())] {
    if (t) t->Activate();
  };
  league->showHome = [u] {
    if (u) u->SwitchToHomeTab();
  };
  league->subscribeVideoLoaded = [](const std::function<void(bool)>& loaded) {
    return core::services::OrvanePellix::SubscribeOnRewardedVideoLoaded(loaded);
  };
  league->showLesson = [g](const std::string& lesson) {
    if (g && g->tutorialManager) g->tutorialManager->Show(lesson);
  };
  // The tab shows the league's icon, and badges when the player stands to go up or down.
  if (auto* icon = leagueTab.Find("Icon")) league->ui.tabIcon = Ref<Image>(icon->Get<Image>());
  // The two tickers have the same corner, size and offset, so showing both would stack one on the
  // other. Both start hidden.
  Object& up = Place(leagueTab, "TickerUp", {1, 0}, {70, 70}, {-4, -18});
  Backing(up, pal::go, 35, 5);
  Picture(Place(up, "Arrow", {0.5f, 0.5f}, {46, 46}), "icons/arrow-up.svg");
  up.SetActive(false);
  Object& down = Place(leagueTab, "TickerDown", {1, 0}, {70, 70}, {-4, -18});
  Backing(down, pal::enemy, 35, 5);
  Picture(Place(down, "Arrow", {0.5f, 0.5f}, {46, 46}), "icons/arrow-down.svg");
  down.SetActive(false);
  league->ui.tickerUp = Ref<Object>(&up);
  league->ui.tickerDown = Ref<Object>(&down);
  // The managers point at the controller's own data and do not copy it, so they and the controller
  // work on one record. The pointers are set when the data has loaded, and again at each later
  // load, so neither manager has a record from here before the first one.
  league->Listen(gc.OnDataLoaded,
                 [g, l = LeagueRef(league), b = Ref<progression::boosters::BoostersManager>(boosters)] {
                   if (!g) return;
                   if (l) l->record = &g->data();
                   if (b) b->record = &g->data();
                 });
  // Passes a new name on at once; the playerName callback above lets the league ask for the
  // current one by itself.
  league->Listen(ui.OnNameChanged, [u, l = LeagueRef(league)] {
    if (u && l) l->SetPlayerName(u->playerName);
  });
}

}  // namespace scenes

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
constexpr float kRowSpacing = 10;
constexpr Color kGold = engine::ui::Hex(0xFFC425), kSilver = engine::ui::Hex(0xC9D3E0),
                kBronze = engine::ui::Hex(0xD8894A);
constexpr Color kUpZone = engine::ui::Hex(0xE3F7DF), kDownZone = engine::ui::Hex(0xFBE1DF);

void Dim(Object& screen) {
  auto& o = screen.CreateChild("Dim");
  o.Add<Rect>().Fill(-200, -400, -200, -400);
  auto& image = o.Add<Image>();
  image.color = pal::night;
  image.color.a = 0.72f;
}

// A picture slot inside a stacking card.
Image& CardIcon(Object& card, std::string name, glm::vec2 size) {
  Object& o = card.CreateChild(std::move(name));
  o.Add<Rect>().size = size;
  return Picture(o, "");
}

// A row's look, as the shop draws it; flag 0 is no flag.
void ShowRowLook(Object& face, Object& flag, progression::leagues::FlagFace look) {
  ShowLook(face, battle::carts::SkinType::character, look.face);
  ShowLook(flag, battle::carts::SkinType::flag, look.flag > 0 ? look.flag : -1);
}

void BuildRow(Object& row) {
  Object& body = row.CreateChild("Body");
  body.Add<Rect>().Fill();
  Backing(body, pal::white, 34, 5).raycastTarget = true;  // a drag on a row scrolls the list
  // The top places' rows wear a medal over the plain disc; the number stays on top.
  Object& badge = Place(body, {.name = "Badge", .anchor = {0, 0.5f}, .size = {96, 96}, .position = {18, 0}});
  Backing(badge, pal::night, 48, 5);
  const Color medals[] = {kGold, kSilver, kBronze};
  for (size_t i = 0; i < std::size(medals); ++i) {
    Object& medal = badge.CreateChild("Medal" + std::to_string(i));
    medal.Add<Rect>().Fill();
    Backing(medal, medals[i], 48, 5);
  }
  Caption(badge, {.name = "Place", .text = "1", .size = 50, .box = {84, 70}});
  Place(body, {.name = "Face", .anchor = {0, 0.5f}, .size = {100, 100}, .position = {128, 0}});
  Place(body, {.name = "Flag", .anchor = {0, 1}, .size = {66, 48}, .position = {178, -8}});
  Caption(body, {.name = "Name",
                 .size = 52,
                 .anchor = {0, 0.5f},
                 .box = {420, 80},
                 .position = {250, 0},
                 .color = pal::night})
      .horizontal = engine::ui::Align::start;
  Picture(Place(body, {.name = "Star", .anchor = {1, 0.5f}, .size = {66, 66}, .position = {-190, 0}}),
          "icons/star.svg");
  Caption(body, {.name = "Score",
                 .text = "0",
                 .size = 58,
                 .anchor = {1, 0.5f},
                 .box = {160, 80},
                 .position = {-20, 0},
                 .color = pal::night})
      .horizontal = engine::ui::Align::end;
  Object& up = Place(
      body,
      {.name = "PromoteLine", .anchor = {0.5f, 1}, .size = {900, 10}, .position = {0, kRowSpacing / 2 + 5}});
  Backing(up, pal::go, 5, 0);
  Object& down = Place(
      body,
      {.name = "DemoteLine", .anchor = {0.5f, 0}, .size = {900, 10}, .position = {0, -kRowSpacing / 2 - 5}});
  Backing(down, pal::enemy, 5, 0);
}

void BindRow(const LeagueManager& league, Object& row, int index) {
  const auto& shown = league.Shown();
  if (index < 0 || index >= static_cast<int>(shown.size()) || row.children().empty()) return;
  const LeagueRow& r = shown[static_cast<size_t>(index)];
  Object& body = *row.children().front();
  const int promote = league.PromotePos(), demote = league.DemotePos();
  const bool up = index < promote, down = index >= demote;
  if (auto* bg = body.Get<Image>())
    bg->color = r.isPlayer ? pal::ink : up ? kUpZone : down ? kDownZone : pal::white;
  if (auto* badge = body.Find("Badge")) {
    badge->Find("Place")->Get<Label>()->text = std::to_string(index + 1);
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
  const int rows = static_cast<int>(shown.size());
  if (auto* l = body.Find("PromoteLine"))
    l->SetActive(promote > 0 && index + 1 == promote && index + 1 < rows);
  if (auto* l = body.Find("DemoteLine")) l->SetActive(demote > 0 && demote < rows && index == demote);
}

void BuildHeader(Object& table, LeagueManager& league) {
  auto& ui = league.ui;
  Object& header =
      Place(table, {.name = "Header", .anchor = {0.5f, 0}, .size = {1040, 560}, .position = {0, 150}});
  Backing(header, pal::night, 48, 6);
  // The strip of every league, the player's one large in the middle. The pitch shows two whole leagues on
  // each side of it and the next ones wholly outside the view, so none is cut by the strip's ends.
  Object& stripView =
      Place(header, {.name = "LeagueStrip", .anchor = {0.5f, 0}, .size = {1000, 190}, .position = {0, 14}});
  auto& strip = stripView.Add<engine::ui::ScrollView>();
  strip.vertical = false;
  strip.horizontal = true;
  Object& content = stripView.CreateChild("Content");
  auto& contentRect = content.Add<Rect>();
  const auto& leagues = progression::leagues::LeagueTable::Packaged().leagues;
  constexpr float kPitch = 200;  // design units, for icons of 176 (the player's) and 112 across
  contentRect.anchorMin = contentRect.anchorMax = {0, 0};
  contentRect.pivot = {0, 0};
  contentRect.size = {kPitch * static_cast<float>(leagues.size() - 1) + 1000, 190};
  strip.content = Ref<Rect>(&contentRect);
  for (size_t i = 0; i < leagues.size(); ++i) {
    Object& icon = Place(content, {.name = "League" + std::to_string(i),
                                   .anchor = {0, 0.5f},
                                   .size = {130, 130},
                                   .position = {500 - 65 + kPitch * static_cast<float>(i), 0}});
    Picture(icon, leagues[i].icon);
    Object& lock = Place(icon, {.name = "Lock", .size = {70, 70}});
    Picture(lock, "icons/lock.svg");
    ui.stripIcons.emplace_back(&icon);
    ui.stripLocks.emplace_back(&lock);
  }
  ui.strip = Ref<engine::ui::ScrollView>(&strip);

  // The league's name and time left under the strip, whose large icon is the league's own.
  ui.leagueName = Ref<Label>(&Caption(
      header,
      {.name = "LeagueName", .size = 96, .anchor = {0, 0}, .box = {760, 110}, .position = {40, 224}}));
  ui.leagueName->horizontal = engine::ui::Align::start;
  Object& timer =
      Place(header, {.name = "Timer", .anchor = {0, 0}, .size = {440, 76}, .position = {40, 334}});
  Backing(timer, engine::ui::Darker(pal::night, 0.35f), 38, 0);
  ui.timerRemaining = Ref<Label>(&Caption(timer, {.name = "Text", .size = 44, .box = {410, 64}}));
  auto& info = kit::Button(
      Place(header, {.name = "InfoSlot", .anchor = {1, 0}, .size = {130, 130}, .position = {-24, 226}}),
      {.name = "LeagueInfoButton",
       .text = "?",
       .style = kit::Style::ink,
       .onClick =
           [l = LeagueRef(&league)] {
             if (l) l->ShowInformationScreen(true);
           },
       .size = {130, 130},
       .fontSize = 80});
  (void)info;
  // The world's star list, beside the league's own.
  kit::Button(
      Place(header, {.name = "WorldStarsSlot", .anchor = {1, 0}, .size = {130, 130}, .position = {-24, 372}}),
      {.name = "LeagueWorldStarsButton",
       .style = kit::Style::ink,
       .onClick =
           [] {
             auto* world = progression::leaderboard::LeaderboardView::inst.Get();
             if (world && world->open) world->open();
           },
       .size = {130, 130},
       .fontSize = 40,
       .icon = "icons/world.svg"});
  // The XP booster: a video for doubled points, or its countdown while it runs.
  Object& boostSlot =
      Place(header, {.name = "BoosterSlot", .anchor = {0.5f, 1}, .size = {980, 140}, .position = {0, -18}});
  auto& boost = kit::Button(boostSlot, {.name = "LeagueBoosterButton",
                                        .key = "leagues.doubleStars",
                                        .style = kit::Style::video,
                                        .onClick =
                                            [l = LeagueRef(&league)] {
                                              if (l) l->BoosterForRV();
                                            },
                                        .size = {620, 130},
                                        .fontSize = 64,
                                        .icon = "icons/video.svg"});
  boost.object().Get<Rect>()->At({0.5f, 0.5f}, {620, 130});
  ui.btnDoubleXP = Ref<Object>(&boost.object());
  // How long the booster runs, beside the button.
  Object& length = Place(boost.object(),
                         {.name = "Length", .anchor = {0, 0.5f}, .size = {180, 76}, .position = {-196, 0}});
  Backing(length, pal::night, 38, 5);
  Picture(Place(length, {.name = "Clock", .anchor = {0, 0.5f}, .size = {54, 54}, .position = {12, 0}}),
          "icons/clock.svg");
  ui.boosterLength = Ref<Label>(&Caption(length, {.name = "Time",
                                                  .text = "15:00",
                                                  .size = 44,
                                                  .anchor = {1, 0.5f},
                                                  .box = {100, 64},
                                                  .position = {-10, 0}}));
  Object& running = Place(boostSlot, {.name = "BoosterRunning", .size = {620, 120}});
  Backing(running, pal::video, 60, 6);
  Picture(Place(running, {.name = "Icon", .anchor = {0, 0.5f}, .size = {96, 96}, .position = {16, 0}}),
          "icons/xp-boost.svg");
  ui.timerDoubleXP = Ref<Label>(&Caption(
      running, {.name = "Timer", .text = "2X XP", .size = 58, .box = {440, 90}, .position = {40, 0}}));
  running.SetActive(false);
  ui.boosterRunning = Ref<Object>(&running);
}

void BuildTable(Object& layer, LeagueManager& league) {
  Object& table = layer.CreateChild("Table");
  table.Add<Rect>().Fill();
  league.ui.table = Ref<Object>(&table);
  BuildHeader(table, league);
  Object& listObject = table.CreateChild("Standings");
  listObject.Add<Rect>().Fill(20, 730, 20, 230);
  auto& list = listObject.Add<engine::ui::ListView>();
  list.itemHeight = kRowHeight;
  list.spacing = kRowSpacing;
  list.build = [](Object& row) { BuildRow(row); };
  list.bind = [l = LeagueRef(&league)](Object& row, int index) {
    if (l) BindRow(*l, row, index);
  };
  league.ui.list = Ref<engine::ui::ListView>(&list);
  auto& motion = table.Add<RowMover>();
  motion.league = LeagueRef(&league);
  motion.list = league.ui.list;
}

// A dimmed card over the panel, titled with the text of `titleKey`.
Object& Dialog(Object& layer, std::string name, std::string titleKey, kit::Style style = kit::Style::paper,
               float spacing = 28) {
  Object& screen = layer.CreateChild(name + "Screen");
  screen.Add<Rect>().Fill();
  Dim(screen);
  Object& card = kit::Card(screen, {.name = std::move(name), .style = style, .spacing = spacing});
  kit::Title(card, {.key = std::move(titleKey), .size = 120});
  screen.SetActive(false);
  return card;
}

progression::leagues::ResultCard BuildResult(Object& layer, LeagueManager& league, const std::string& name,
                                             std::string titleKey, int direction) {
  const bool promotion = direction > 0;
  // The promotion's card carries the top three and the reward too: tighter, so that it stands between
  // the currency bar and the tab bar.
  Object& card = Dialog(layer, name, std::move(titleKey), kit::Style::paper, promotion ? 16 : 28);
  const float k = promotion ? 0.75f : 1.0f;  // the icons' scale
  progression::leagues::ResultCard out;
  out.root = Ref<Object>(card.parent());
  out.finishPos = Ref<Label>(&kit::Text(card, {.size = 70, .height = 100, .wrap = false}));
  Object& icons = card.CreateChild("Icons");
  icons.Add<Rect>().size = {760, 230 * k};
  if (direction == 0) {
    out.newIcon = Ref<Image>(&Picture(Place(icons, {.name = "Icon", .size = {230, 230}}), ""));
  } else {
    out.oldIcon = Ref<Image>(&Picture(
        Place(icons, {.name = "Old", .anchor = {0, 0.5f}, .size = glm::vec2(180 * k), .position = {40, 0}}),
        ""));
    Object& arrow = Place(icons, {.name = "Arrow", .size = {120, 120}});
    Backing(arrow, direction > 0 ? pal::go : pal::enemy, 60, 6);
    Picture(Place(arrow, {.name = "Icon", .size = {80, 80}}),
            direction > 0 ? "icons/arrow-up.svg" : "icons/arrow-down.svg");
    out.newIcon = Ref<Image>(&Picture(
        Place(icons, {.name = "New", .anchor = {1, 0.5f}, .size = glm::vec2(230 * k), .position = {-20, 0}}),
        ""));
  }
  out.leagueName = Ref<Label>(&kit::Title(card, {.size = 90, .height = 120, .outline = 8, .wrap = false}));
  if (promotion) {
    auto& ui = league.ui;
    for (int i = 0; i < 3; ++i) {
      Object& row = card.CreateChild("Top" + std::to_string(i + 1));
      row.Add<Rect>().size = {780, 88};
      Backing(row, engine::ui::Darker(pal::paper, 0.06f), 30, 0);
      Object& badge =
          Place(row, {.name = "Badge", .anchor = {0, 0.5f}, .size = {76, 76}, .position = {12, 0}});
      Backing(badge, i == 0 ? kGold : i == 1 ? kSilver : kBronze, 38, 4);
      Caption(badge, {.name = "Place", .text = std::to_string(i + 1), .size = 44, .box = {64, 60}});
      ui.topFaces.emplace_back(
          &Place(row, {.name = "Face", .anchor = {0, 0.5f}, .size = {80, 80}, .position = {98, 0}}));
      ui.topFlags.emplace_back(
          &Place(row, {.name = "Flag", .anchor = {0, 1}, .size = {54, 40}, .position = {134, -4}}));
      Label& n = Caption(row, {.name = "Name",
                               .size = 48,
                               .anchor = {0, 0.5f},
                               .box = {360, 70},
                               .position = {200, 0},
                               .color = pal::night});
      n.horizontal = engine::ui::Align::start;
      ui.topNames.emplace_back(&n);
      Picture(Place(row, {.name = "Coin", .anchor = {1, 0.5f}, .size = {60, 60}, .position = {-150, 0}}),
              "icons/coin.svg");
      ui.topRewards.emplace_back(&Caption(row, {.name = "Reward",
                                                .text = "0",
                                                .size = 48,
                                                .anchor = {1, 0.5f},
                                                .box = {130, 70},
                                                .position = {-16, 0},
                                                .color = pal::night}));
      ui.topRows.emplace_back(&row);
    }
    Object& reward = card.CreateChild("Reward");
    reward.Add<Rect>().size = {760, 112};
    Picture(Place(reward, {.name = "Coin", .size = {110, 110}, .position = {-130, 0}}), "icons/coin.svg");
    ui.reward = Ref<Label>(&Caption(
        reward, {.name = "Amount", .text = "0", .size = 100, .box = {260, 120}, .position = {70, 0}}));
    auto& twice = kit::Button(card, {.name = "LeagueDoubleRewardButton",
                                     .key = "leagues.doubleReward",
                                     .style = kit::Style::video,
                                     .onClick =
                                         [l = LeagueRef(&league)] {
                                           if (l) l->DoubleRewardRV();
                                         },
                                     .size = {620, 150},
                                     .fontSize = 64,
                                     .icon = "icons/video.svg"});
    twice.object().Add<engine::ui::Group>();  // faded by the league while no video is ready
    ui.reward2x = Ref<Object>(&twice.object());
  }
  kit::Button(card, {.name = "League" + name + "CloseButton",
                     .text = Tr(promotion ? "quests.claim" : "common.ok"),
                     .style = kit::Style::go,
                     .onClick =
                         [l = LeagueRef(&league)] {
                           if (l) l->CloseResult();
                         },
                     .size = {560, 150},
                     .fontSize = 70});
  return out;
}

void BuildScreens(Object& layer, LeagueManager& league) {
  auto& ui = league.ui;
  // Under the result cards: a card left open shows over it when the screen opens again.
  Object& finished = layer.CreateChild("FinishedScreen");
  finished.Add<Rect>().Fill();
  Object& fcard = kit::Card(finished, {.name = "FinishedCard", .style = kit::Style::night, .spacing = 30});
  kit::Title(fcard, {.key = "leagues.new", .height = 140});
  ui.finishedIcon = Ref<Image>(&CardIcon(fcard, "Icon", {300, 300}));
  ui.finishedName = Ref<Label>(&kit::Title(fcard, {.size = 100, .height = 130, .outline = 8, .wrap = false}));
  kit::Text(fcard, {.key = "leagues.newAbout", .size = 52, .height = 200, .color = pal::white});
  kit::Button(fcard, {.name = "LeagueFinishedPlayButton",
                      .key = "leagues.play",
                      .style = kit::Style::go,
                      .onClick = [l = LeagueRef(&league)] {
                        if (l && l->showHome) l->showHome();
                      }});
  finished.SetActive(false);
  ui.finishedScreen = Ref<Object>(&finished);

  ui.promotion = BuildResult(layer, league, "Promotion", "leagues.promoted", 1);
  ui.demotion = BuildResult(layer, league, "Demotion", "leagues.demoted", -1);
  ui.remain = BuildResult(layer, league, "Remain", "leagues.over", 0);

  Object& locked = layer.CreateChild("LockedScreen");
  locked.Add<Rect>().Fill();
  Object& lcard = kit::Card(locked, {.name = "LockedCard", .spacing = 30});
  Picture(lcard.CreateChild("Lock").Add<Rect>().object(), "icons/lock.svg").object().Get<Rect>()->size = {
      220, 220};
  ui.lockedMessage = Ref<Label>(&kit::Text(lcard, {.size = 64, .height = 260}));
  locked.SetActive(false);
  ui.lockedScreen = Ref<Object>(&locked);

  Object& na = layer.CreateChild("NotAvailableScreen");
  na.Add<Rect>().Fill();
  Object& ncard = kit::Card(na, {.name = "NotAvailableCard", .spacing = 30});
  kit::Title(ncard, {.key = "leagues.title", .size = 120, .color = pal::night, .outline = 0, .wrap = false});
  kit::Text(ncard, {.key = "leagues.closed", .height = 200});
  na.SetActive(false);
  ui.NAScreen = Ref<Object>(&na);

  auto closeInfo = [l = LeagueRef(&league)] {
    if (l) l->ShowInformationScreen(false);
  };
  Object& about = Dialog(layer, "LeagueInfo", "leagues.title");
  ui.aboutText =
      Ref<Label>(&kit::Text(about, {.key = "leagues.about",
                                    .tokens = {{"top", "3"}, {"days", Tr("common.days", {{"days", "3"}})}},
                                    .size = 52,
                                    .height = 360}));
  kit::Button(about, {.name = "LeagueInfoCloseButton",
                      .key = "common.gotIt",
                      .style = kit::Style::go,
                      .onClick = closeInfo});
  ui.infoAbout = Ref<Object>(about.parent());
  Object& unlocked = Dialog(layer, "LeagueUnlocked", "leagues.open");
  ui.unlockedText = Ref<Label>(&kit::Text(
      unlocked, {.key = "leagues.openAbout", .tokens = {{"rivals", "20"}}, .size = 56, .height = 240}));
  kit::Button(unlocked, {.name = "LeagueUnlockedCloseButton",
                         .key = "leagues.letsGo",
                         .style = kit::Style::go,
                         .onClick = closeInfo});
  ui.infoUnlocked = Ref<Object>(unlocked.parent());
}

}  // namespace

Object& BuildLeagueScreen(engine::scene::Scene& scene, Object& canvas) {
  auto& boosters = scene.Create("BoostersManager").Add<progression::boosters::BoostersManager>();
  boosters.boosters = progression::boosters::BoostersManager::DefaultBoosters();
  auto& league = scene.Create("LeagueManager").Add<LeagueManager>();
  league.boosters = Ref<progression::boosters::BoostersManager>(&boosters);
  Object& layer = kit::Screen(canvas, "LeagueLayer");
  auto& bg = layer.Add<Image>();
  bg.color = pal::paper;
  league.ui.layer = Ref<Object>(&layer);
  league.ui.showLook = ShowRowLook;
  league.characterCount = battle::carts::SkinCatalog::Get().Count(battle::carts::SkinType::character);
  BuildTable(layer, league);
  BuildScreens(layer, league);
  layer.Add<OpenOnEnable>().league = LeagueRef(&league);
  layer.SetActive(false);
  return layer;
}

void BindLeague(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui,
                Object& leagueTab) {
  auto* league = scene.FindComponent<LeagueManager>();
  auto* boosters = scene.FindComponent<progression::boosters::BoostersManager>();
  if (!league || !boosters) return;
  using GcRef = Ref<core::controller::GameController>;
  const GcRef g(&gc);
  const Ref<core::ui::UIManager> u(&ui);
  gc.hooks.leagues.Bind(*league);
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
  league->randomName = [&scene] {
    auto* level = scene.FindComponent<battle::match::LevelManager>();
    return level ? level->RandomName() : std::string();
  };
  league->playerName = [u] { return u ? u->playerName : std::string(); };
  league->beforeFight = [g] {
    using core::controller::States;
    return g && (g->State() == States::draw || g->State() == States::menu);
  };
  league->winReward = [g] { return g ? g->GetWinRewardAmount(-1) : 0; };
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
  Object& up =
      Place(leagueTab, {.name = "TickerUp", .anchor = {1, 0}, .size = {70, 70}, .position = {-4, -18}});
  Backing(up, pal::go, 35, 5);
  Picture(Place(up, {.name = "Arrow", .size = {46, 46}}), "icons/arrow-up.svg");
  up.SetActive(false);
  Object& down =
      Place(leagueTab, {.name = "TickerDown", .anchor = {1, 0}, .size = {70, 70}, .position = {-4, -18}});
  Backing(down, pal::enemy, 35, 5);
  Picture(Place(down, {.name = "Arrow", .size = {46, 46}}), "icons/arrow-down.svg");
  down.SetActive(false);
  league->ui.tickerUp = Ref<Object>(&up);
  league->ui.tickerDown = Ref<Object>(&down);
  league->Listen(gc.OnDataLoaded,
                 [g, l = LeagueRef(league), b = Ref<progression::boosters::BoostersManager>(boosters)] {
                   if (!g) return;
                   if (l) l->record = &g->data();
                   if (b) b->record = &g->data();
                 });
  league->Listen(ui.OnNameChanged, [u, l = LeagueRef(league)] {
    if (u && l) l->SetPlayerName(u->playerName);
  });
}

}  // namespace scenes

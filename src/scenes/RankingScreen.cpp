/*
 * Builds the world ranking screen and the fight's damage score, and hands them to two controllers.
 * BuildRanking is the entry: it creates the DamageController with its pill, points the fight's
 * damagePoints hook at it, then adds the ScrollerController to the canvas and has
 * BuildRankingScreen lay out the list, player bar and buttons. The builders pass on their results
 * by filling ranking.ui and callbacks such as coinBurst, so Connect has to come after them.
 * Callbacks that reach back to a controller or a layer hold a Ref and test it first.
 */
#include "scenes/RankingScreen.h"
#include "core/ui/Confetti.h"
#include "core/ui/ScreenParts.h"

#include <string>

#include "battle/carts/FightContext.h"
#include "battle/match/OpponentNames.h"
#include "core/controller/GameController.h"
#include "core/services/PrivacyUtils.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "progression/ranking/CountryCodes.h"
#include "progression/ranking/DamageController.h"
#include "progression/ranking/FloatingPoint.h"
#include "progression/ranking/FlyingCoin.h"
#include "progression/ranking/ScrollerController.h"

namespace scenes {

using core::ui::Confetti;

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using core::controller::GameController;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using progression::ranking::CountryCodes;
using progression::ranking::DamageController;
using progression::ranking::FloatingPoint;
using progression::ranking::FlyingCoin;
using progression::ranking::ScrollerController;

// A row and its gap take 172 units, so the 900 of the list show a little over five rows at once.
constexpr float kRowHeight = 160, kRowSpacing = 12, kListHeight = 900;
constexpr Color kLight = engine::ui::Hex(0xFFF4D6), kDark = engine::ui::Hex(0xFFD86B);

// The design point of a world point on the screen, for a canvas that keeps the 1080 width.

void BuildScorePill(Object& gameplay, DamageController& damage) {
  Object& pill = Place(gameplay, "DamageScore", {0, 0}, {300, 110}, {30, 200});
  Backing(pill, pal::night, 55, 6);
  Picture(Place(pill, "Star", {0, 0.5f}, {84, 84}, {16, 0}), "icons/star.svg");
  damage.damageTexts.push_back(Ref<Label>(&Caption(pill, "Points", "0", 60, {1, 0.5f}, {170, 90}, {-24, 0})));
  damage.damageObjects.push_back(Ref<Object>(&pill));
  Object& layer = Place(gameplay, "DamagePopups", {0, 0}, {1080, 1920});
  layer.Get<Rect>()->pivot = {0, 0};
  // Runs once for each points text: makes a fresh label on the layer and gives its FloatingPoint
  // the world position, scale and drift. The Ref covers a layer destroyed while the controller
  // still holds this callback.
  damage.showPoint = [layer = Ref<Object>(&layer)](int points, glm::vec3 at, float scale) {
    if (!layer) return;
    Object& o = layer->CreateChild("DamagePoint");
    // A point floats up over whatever it passes for a second, the bubbles and pills included.
    o.Add<Rect>().At({0, 0}, {260, 120}).overlay = true;
    o.Add<engine::ui::Group>();
    auto& label = o.Add<Label>("+" + std::to_string(points), 84);
    label.color = pal::coin;
    label.outlineWidth = 8;
    label.outlineColor = pal::outline;
    auto& motion = o.Add<FloatingPoint>();
    auto& random = engine::base::Random::Cosmetic();
    motion.world = at;
    motion.scale = scale;
    // Up is negative y here. The sideways drift lies between -120 and 120 and the rise between 90
    // and 210, so texts from one spot spread apart.
    motion.drift = {random.Range(-4.0f, 4.0f) * 30, -random.Range(3.0f, 7.0f) * 30};
    // Runs the motion once with no time passed. It has to follow the fields above, which it would
    // otherwise find at their defaults.
    motion.Update(0);
  };
}

// Scatters coins from start and sends them on to target. One coin is made for each direction
// BurstDirections returns, and each FlyingCoin gets its whole path up front, so nothing here has
// to track the coins afterwards.
void CoinBurst(Object& layer, int count, glm::vec2 start, glm::vec2 target) {
  auto& random = engine::base::Random::Cosmetic();
  for (const auto& [cx, cy] : progression::ranking::RankingRules::BurstDirections(count)) {
    Object& coin = Place(layer, "Coin", {0, 0}, {80, 80}, start);
    Picture(coin, "icons/star.svg");
    auto& fly = coin.Add<FlyingCoin>();
    const float k = static_cast<float>(random.Range(100, 500));
    // cy is negated because the layer counts y downwards. From start (540, 960), direction (0, 1)
    // with k at 300 gives (540, 660), which is 300 above the start.
    fly.burstTo = start + glm::vec2(cx, -cy) * k;
    fly.burstTime = random.Range(0.5f, 0.9f);
    fly.target = target;
  }
}

// Makes one empty row; BindRow fills it later. The two share names, not pointers: BindRow takes
// the row's first child as the body and looks up Rank, Flag, Name, Points and Value, so a renamed
// part or a child put before Body would no longer be updated.
void BuildRow(Object& row) {
  Object& body = row.CreateChild("Body");
  body.Add<Rect>().Fill();
  Backing(body, kLight, 36, 5).raycastTarget = true;  // a drag on a row scrolls the list
  Caption(body, "Rank", "#1", 56, {0, 0.5f}, {230, 110}, {20, 0}, pal::night);
  Caption(body, "Flag", "", 80, {0, 0.5f}, {110, 110}, {260, 0}, pal::night).outlineWidth = 0;
  Caption(body, "Name", "", 52, {0, 0.5f}, {330, 100}, {380, 0}, pal::night);
  Object& pts = Place(body, "Points", {1, 0.5f}, {230, 110}, {-20, 0});
  Picture(Place(pts, "Star", {0, 0.5f}, {64, 64}), "icons/star.svg");
  Caption(pts, "Value", "0", 50, {1, 0.5f}, {160, 90}, {}, pal::night);
}

// Writes one ranking entry into a row made by BuildRow. An index below zero or past the last
// entry, or a row with no children, leaves the row as it was. Each bind sets the texts and the
// tint again, so a row can take another index without being cleared first.
void BindRow(const ScrollerController& ranking, Object& row, int index) {
  const auto& rows = ranking.Rows();
  if (index < 0 || index >= static_cast<int>(rows.size()) || row.children().empty()) return;
  const auto& d = rows[static_cast<size_t>(index)];
  Object& body = *row.children().front();
  auto set = [&body](const char* name, const std::string& text) {
    if (Object* o = body.Find(name))
      if (auto* l = o->GetInChildren<Label>(true)) l->text = text;
  };
  set("Rank", "#" + std::to_string(d.rank));
  set("Flag", CountryCodes::FlagEmoji(d.country));
  set("Name", d.name);
  if (Object* pts = body.Find("Points"))
    if (Object* v = pts->Find("Value")) v->Get<Label>()->text = std::to_string(d.points);
  // shade moves the tint from kLight at 0 to kDark at 1; 0.5 gives the colour halfway.
  if (auto* image = body.Get<Image>()) image->color = glm::mix(kLight, kDark, d.shade);
}

Object& BuildPlayerBar(Object& card, ScrollerController& ranking) {
  Object& bar = Place(card, "PlayerBar", {0.5f, 0.5f}, {960, 190}, {0, 60});
  bar.Get<Rect>()->overlay = true;  // stands on the list, over the player's own row as it scrolls by
  auto& face = Backing(bar, pal::ink, 44, 8);
  face.edgeDepth = 16;
  ranking.ui.barImage = Ref<Image>(&face);
  // The bar's colours go round every thousand ranks, so the ramps end where they start.
  using engine::ui::Hex;
  // The three ramps share their stops at 0, 0.35, 0.7 and 1, so face, edge and outline change
  // colour in step.
  ranking.ui.ranksGradientLight = {
      {{0, pal::ink}, {0.35f, pal::video}, {0.7f, Hex(0xFF7A59)}, {1, pal::ink}}};
  ranking.ui.ranksGradientDark = {
      {{0, Hex(0x1565C0)}, {0.35f, Hex(0x6D3FC0)}, {0.7f, Hex(0xC4502F)}, {1, Hex(0x1565C0)}}};
  ranking.ui.ranksGradientOutline = {
      {{0, Hex(0x0E2F5E)}, {0.35f, Hex(0x33185F)}, {0.7f, Hex(0x6A2412)}, {1, Hex(0x0E2F5E)}}};
  ranking.ui.playerRankText = Ref<Label>(&Caption(bar, "Rank", "#12000", 64, {0, 0.5f}, {250, 120}, {20, 0}));
  ranking.ui.playerFlagText = Ref<Label>(&Caption(bar, "Flag", "", 90, {0, 0.5f}, {120, 120}, {270, 0}));
  ranking.ui.playerFlagText->outlineWidth = 0;
  ranking.ui.playerNameText =
      Ref<Label>(&Caption(bar, "Name", Tr("common.you"), 60, {0, 0.5f}, {300, 110}, {395, 0}));
  Object& pts = Place(bar, "Points", {1, 0.5f}, {250, 120}, {-20, 0});
  Picture(Place(pts, "Star", {0, 0.5f}, {80, 80}), "icons/star.svg");
  ranking.ui.playerPointsText = Ref<Label>(&Caption(pts, "Value", "0", 60, {1, 0.5f}, {160, 100}));
  ranking.ui.damagePointsText =
      Ref<Label>(&Caption(bar, "LevelPoints", "+0", 70, {1, 0}, {220, 100}, {-20, -80}, pal::coin));
  ranking.ui.playerBar = Ref<Object>(&bar);
  // Reads damagePointsText, so it has to stay after the statement that sets it.
  ranking.ui.coinsFrom = Ref<Object>(&ranking.ui.damagePointsText->object());
  return bar;
}

void BuildList(Object& card, ScrollerController& ranking) {
  Object& viewObject = Place(card, "RankingList", {0.5f, 0.5f}, {980, kListHeight}, {0, 60});
  auto& list = viewObject.Add<engine::ui::ListView>();
  list.itemHeight = kRowHeight;
  list.spacing = kRowSpacing;
  list.build = BuildRow;
  list.bind = [r = Ref<ScrollerController>(&ranking)](Object& row, int index) {
    if (r) BindRow(*r, row, index);
  };
  ranking.ui.list = Ref<engine::ui::ListView>(&list);
  ranking.ui.viewHeight = kListHeight;
}

// Adds the video offer and the no-thanks button. Both hang on the screen and not on
// RankingContent, each with a Group of its own, so the content's group does not cover them and the
// controller can treat the three apart.
void BuildButtons(Object& screen, ScrollerController& ranking) {
  // The video offer: its button, and a bubble on its corner with what the video adds.
  // At set distances from the list at the screen's middle (as on a 1920-unit screen).
  Object& offer = Place(screen, "RankingOffer", {0.5f, 1}, {560, 170});
  // On a 1920-unit screen the middle is at 960, so 630 below it is 1590 from the top.
  FromCentre(offer, 630);
  ranking.ui.rvButtonGroup = Ref<engine::ui::Group>(&offer.Add<engine::ui::Group>());
  auto& video = Keyed(kit::Button(offer, "RankingDoubleButton", "", kit::Style::video,
                                  [r = Ref<ScrollerController>(&ranking)] {
                                    if (r) r->ShowRV();
                                  },
                                  {{560, 170}, 72, "icons/video.svg"}),
                      "ranking.double");
  video.object().Get<Rect>()->Fill();
  ranking.ui.rvButton = Ref<Object>(&offer);
  Object& bubble = Place(offer, "DoubleBubble", {1, 0}, {230, 96}, {40, -44});
  Backing(bubble, pal::coin, 48, 6);
  Picture(Place(bubble, "Star", {0, 0.5f}, {64, 64}, {14, 0}), "icons/star.svg");
  ranking.ui.doubledText = Ref<Label>(&Caption(bubble, "Text", "+0", 56, {1, 0.5f}, {140, 80}, {-14, 0}));
  ranking.ui.doubleBubble = Ref<Object>(&bubble);
  auto& next = kit::Button(screen, "RankingContinueButton", Tr("common.noThanks"), kit::Style::night,
                           [r = Ref<ScrollerController>(&ranking)] {
                             if (r) r->Hide();
                           },
                           {{480, 140}, 56, {}});
  next.object().Get<Rect>()->At({0.5f, 1}, {480, 140});
  FromCentre(next.object(), 810);
  ranking.ui.noThanksGroup = Ref<engine::ui::Group>(&next.object().Add<engine::ui::Group>());
  ranking.ui.noThanksText = Ref<Label>(next.object().GetInChildren<Label>(true));
}

// Assembles the ranking screen and leaves it switched off. Dim has to run before its image is
// looked up by name, and BuildPlayerBar before a burst can find its target, the player's points
// label.
void BuildRankingScreen(Object& canvas, ScrollerController& ranking) {
  Object& screen = kit::Screen(canvas, "RankingLayer");
  Dim(screen);
  ranking.ui.bg = Ref<Image>(screen.Find("Dim")->Get<Image>());
  Object& content = screen.CreateChild("RankingContent");
  content.Add<Rect>().Fill();
  ranking.ui.group = Ref<engine::ui::Group>(&content.Add<engine::ui::Group>());
  FromCentre(
      Keyed(Caption(content, "Title", "WORLD RANKING", 110, {0.5f, 0}, {960, 150}), "ranking.title").object(),
      -810);
  Object& card = Place(content, "RankingCard", {0.5f, 0.5f}, {1020, kListHeight + 40}, {0, -130});
  Backing(card, pal::paper, 50, 8);
  BuildList(card, ranking);
  BuildPlayerBar(card, ranking);
  BuildButtons(screen, ranking);
  Object& coins = Place(screen, "Coins", {0, 0}, {1080, 1920});
  coins.Get<Rect>()->pivot = {0, 0};
  // Both positions are read when the burst fires, not when the screen is built, so they match
  // where the label and the source stand by then. If the layer, the controller, the label or
  // either rect is missing, no coins are made.
  ranking.coinBurst = [c = Ref<Object>(&coins), r = Ref<ScrollerController>(&ranking)](int count,
                                                                                       Object& from) {
    if (!c || !r || !r->ui.playerPointsText) return;
    auto* a = from.Get<Rect>();
    auto* b = r->ui.playerPointsText->object().Get<Rect>();
    if (!a || !b) return;
    CoinBurst(*c, count, a->box().Center(), b->box().Center());
  };
  ranking.confetti = [c = Ref<Object>(&coins), r = Ref<ScrollerController>(&ranking)] {
    if (!c || !r || !r->ui.playerBar) return;
    if (auto* bar = r->ui.playerBar->Get<Rect>()) Confetti(*c, bar->box().Center());
  };
  ranking.ui.panel = Ref<Object>(&screen);
  screen.SetActive(false);
}

}  // namespace

// Needs ui.layers.win to be set and to have a parent, as the ranking goes on that parent canvas.
// The gameplay layer may be absent: then there is no pill and no floating text, but the damage
// controller still receives the points and the win event.
void BuildRanking(engine::scene::Scene& scene, GameController& gc, core::ui::UIManager& ui) {
  auto& damage = scene.Create("DamageController").Add<DamageController>();
  if (ui.layers.gameplay) BuildScorePill(*ui.layers.gameplay, damage);
  auto& fight = battle::carts::FightContext::Of(scene);
  fight.damagePoints = [d = Ref<DamageController>(&damage)](int points, glm::vec3 at, float scale) {
    if (d) d->Award(points, at, scale);
  };
  damage.Listen(gc.OnWin, [d = Ref<DamageController>(&damage)] {
    if (d) d->Save();
  });
  Object& canvas = *ui.layers.win->parent();
  auto& ranking = canvas.Add<ScrollerController>();
  ranking.countries = progression::ranking::CountryCodes::Load();
  ranking.playerCountry = core::services::PrivacyUtils::GetLocale();
  // Drawn from the cosmetic generator: the list must not change the game.
  ranking.randomName = [names = battle::match::OpponentNames(battle::match::NameLoader::GetNames())] {
    return names.RandomName(engine::base::Random::Cosmetic());
  };
  BuildRankingScreen(canvas, ranking);
  // Comes last, when the refs in ranking.ui, the callbacks, the country list and the name source
  // are all filled in.
  ranking.Connect(gc);
}

}  // namespace scenes

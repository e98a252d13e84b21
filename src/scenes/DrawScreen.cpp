#include "scenes/DrawScreen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "battle/carts/CartLook.h"
#include "battle/effects/Props.h"
#include "battle/match/LevelManager.h"
#include "core/ui/DrawScreenWatch.h"
#include "core/ui/EnemyThumbPlacer.h"
#include "core/ui/LessonHint.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/TracingHand.h"
#include "core/ui/Tutorial.h"
#include "core/ui/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ParticleImages.h"
#include "engine/ui/Slider.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace pal = engine::ui::kit::palette;
using core::ui::DrawScreenWatch;
using core::ui::EnemyThumbPlacer;
using core::ui::LessonHint;
using core::ui::ObjectRef;
using core::ui::TracingHand;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using engine::ui::Rect;

ObjectRef R(Object& o) { return ObjectRef(&o); }

// A speech card in the kit's look: night blue, outlined, white type; `icon` on its left when given.
Object& SpeechCard(Object& parent, const std::string& name, const std::string& key,
                   const std::string& english, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                   const std::string& icon = {}) {
  Object& card = Place(parent, name, anchor, size, position);
  Backing(card, pal::night, 44, 6);
  const float iconRoom = icon.empty() ? 0 : size.y - 20;
  if (!icon.empty()) Picture(Place(card, "Icon", {0, 0.5f}, {iconRoom - 10, iconRoom - 10}, {16, 0}), icon);
  Keyed(Caption(card, "Text", english, 50, {0.5f, 0.5f}, {size.x - 48 - iconRoom, size.y - 24},
                {iconRoom / 2, 0}, pal::white, true),
        key);
  card.SetActive(false);
  return card;
}

engine::ui::Slider& Pot(Object& parent, const std::string& name, float y) {
  constexpr float kHeight = 64;
  Object& o = Place(parent, name, {0.5f, 0}, {400, kHeight}, {0, y});
  Backing(o, engine::ui::Darker(pal::paper, 0.06f), kHeight / 2, 6);
  Object& fill = o.CreateChild("Fill");
  auto& fillRect = fill.Add<Rect>();
  Backing(fill, pal::ink, kHeight / 2 - 6);
  auto& slider = o.Add<engine::ui::Slider>();
  slider.interactable = false;
  slider.fill = Ref<Rect>(&fillRect);
  return slider;
}

// "BuyMoreInk" pops the card in, holds it and fades it out; the card is the animator's child "Card".
std::shared_ptr<const engine::anim::Controller> NoInkController() {
  using engine::anim::Clip;
  using engine::tween::Ease;
  static const auto controller = [] {
    engine::anim::Controller c;
    Clip idle;
    idle.name = "Idle";
    Clip pop;
    pop.name = "Pop";
    pop.Key("active", 0, 1.0f, Ease::linear, "Card").Key("active", 2.8f, 0.0f, Ease::linear, "Card");
    pop.TrackOf("Card", "active").step = true;
    pop.Key("zoom", 0, 0.3f, Ease::outQuad, "Card")
        .Key("zoom", 0.2f, 1.1f, Ease::inOutQuad, "Card")
        .Key("zoom", 0.35f, 1.0f, Ease::linear, "Card");
    pop.Key("alpha", 0, 1.0f, Ease::linear, "Card")
        .Key("alpha", 2.3f, 1.0f, Ease::inQuad, "Card")
        .Key("alpha", 2.8f, 0.0f, Ease::linear, "Card");
    c.AddClip(idle).AddClip(pop).AddState("Idle", "Idle").AddState("BuyMoreInk", "Pop");
    c.start = "Idle";
    c.AddTransition({.from = "", .to = "BuyMoreInk", .conditions = {{.parameter = "BuyMoreInk"}}});
    c.AddTransition({.from = "BuyMoreInk", .to = "Idle", .atEnd = true});
    return std::make_shared<const engine::anim::Controller>(std::move(c));
  }();
  return controller;
}

bool Shown(const ObjectRef& o) { return o && o->ActiveInHierarchy(); }

}  // namespace

InkPotWidgets BuildInkPots(Object& drawLayer) {
  // Above the fight row and the first drawing's hint, the first pot's icon clear of the fight buttons;
  // below the parts tray and where a cart is drawn. The second pot, which drains first, stands on the
  // first.
  Object& root = Place(drawLayer, "InkPots", {0.5f, 1}, {1000, 150}, {40, -470});
  InkPotWidgets out;
  auto& first = Pot(root, "InkPot1", 82);
  Picture(Place(first.object(), "Icon", {0, 0.5f}, {110, 110}, {-96, -6}), "icons/inkpot.svg");
  Keyed(Caption(first.object(), "InkText", "INK", 46, {0.5f, 0.5f}, {300, 56}), "draw.ink");
  auto& out_ =
      Keyed(Caption(first.object(), "OutInkText", "OUT OF INK!", 46, {0.5f, 0.5f}, {360, 56}, {}, pal::enemy),
            "draw.outOfInk");
  out_.object().SetActive(false);
  auto& second = Pot(root, "InkPot2", 6);
  second.object().SetActive(false);
  out.pots = {Ref<engine::ui::Slider>(&first), Ref<engine::ui::Slider>(&second)};
  // While a stroke is drawn, drops of ink leave the pot's mouth and fly up to the pen.
  Object& follow = drawLayer.CreateChild("InkAttractorLayer");
  follow.Add<Rect>().Fill();
  Object& attractor = Place(follow, "InkAttractor", {0, 0}, {20, 20});
  out.attractor = Ref<Rect>(attractor.Get<Rect>());
  Object& mouth = Place(first.object(), "InkStream", {0, 0.5f}, {10, 10}, {-96, -40});
  auto& stream = mouth.Add<engine::render::ParticleSystem>();
  mouth.Add<engine::ui::ParticleImages>();
  stream.settings = {.lifetime = {0.9f, 1.2f},
                     .speed = {250, 420},
                     .size = {16, 30},
                     .endSize = 0.6f,
                     .startColor = battle::carts::CartLook::kInk,
                     .endColor = glm::vec4(glm::vec3(battle::carts::CartLook::kInk), 0.6f),
                     .gravity = {0, 0, 0},
                     .spread = 40,
                     .rate = 18,
                     .maxParticles = 30};
  auto& pull = mouth.Add<battle::effects::ParticleMover>();
  pull.target = attractor;
  pull.startSpeed = 900;          // design units a second
  pull.attractionThreshold = 60;  // design units
  pull.killDistance = 30;
  out.stream = Ref<engine::render::ParticleSystem>(&stream);

  Object& card = SpeechCard(root, "Card", "draw.moreInk", "GET MORE INK IN THE GARAGE!", {0.5f, 0},
                            {760, 130}, {-40, -150}, "icons/inkpot.svg");
  card.Get<Rect>()->overlay = true;  // a notice of a moment, over the tray and the paper
  auto& fade = card.Add<engine::ui::Group>();
  auto& anim = root.Add<engine::anim::Animator>(NoInkController());
  anim.Bind(
      "zoom",
      [r = Ref<Rect>(card.Get<Rect>())](glm::vec4 v) {
        if (r) r->zoom = v.x;
      },
      "Card");
  anim.Bind(
      "alpha",
      [g = Ref<engine::ui::Group>(&fade)](glm::vec4 v) {
        if (g) g->alpha = v.x;
      },
      "Card");
  out.noInk = Ref<engine::anim::Animator>(&anim);
  return out;
}

void BuildEnemyPreview(Object& drawLayer, core::ui::UIManager& ui) {
  // The picture stands in a frame at the top left, under the top panel; the name pill stands beside it,
  // as tall as the frame, so the VS badge on the pill's left end never covers the picture. The pill's
  // upper half holds the name, the lower half the opponent's rank badge and flag.
  Object& frame = Place(drawLayer, "EnemyThumb", {0, 0}, kThumbSize, {24, kPreviewTop});
  auto& outline = Backing(frame, engine::ui::Hex(0xFFFFFF, 0), 44, 6);
  outline.outlineColor = engine::ui::Darker(pal::paper, 0.3f);
  ui.draw.thumb = R(frame);

  constexpr float kPillX = 24 + kThumbSize.x + 16;
  constexpr float kPillEnd = 820;  // clear of the side column
  Object& pill =
      Place(drawLayer, "EnemyPreview", {0, 0}, {kPillEnd - kPillX, kThumbSize.y}, {kPillX, kPreviewTop});
  Backing(pill, pal::paper, 50, 6);
  Object& vs = Place(pill, "Vs", {0, 0.5f}, {124, 124}, {14, 0});
  Backing(vs, pal::enemy, 62, 6);
  Keyed(Caption(vs, "Text", "VS", 56, {0.5f, 0.5f}, {110, 86}), "fight.vs");
  const float nameWidth = kPillEnd - kPillX - 164;
  Label& loading =
      Caption(pill, "Loading", Tr("draw.previewLoading"), 50, {0, 0}, {nameWidth, 100}, {150, 8}, pal::night);
  loading.horizontal = engine::ui::Align::start;
  Object& name = Place(pill, "OpponentName", {0, 0}, {nameWidth, 100}, {150, 8});
  Label& nameText =
      Caption(name, "Text", Tr("fight.rival"), 52, {0, 0.5f}, {nameWidth, 96}, {0, 0}, pal::night, true);
  nameText.horizontal = engine::ui::Align::start;
  ui.draw.enemyName = core::ui::LabelRef(&nameText);
  // The flag shows with the name; it stands under the name's right end.
  for (int i = 0; i < 6; ++i) {
    Object& flag = Place(name, "Flag" + std::to_string(i), {1, 1}, {100, 76}, {-10, 130});
    Picture(flag, "icons/flag-" + std::to_string(i) + ".svg");
    flag.SetActive(i == 0);
    ui.draw.enemyFlags.push_back(R(flag));
  }
  ui.draw.enemyPreview = R(pill);
}

void BindEnemyThumb(engine::scene::Scene& scene, core::ui::UIManager& ui,
                    battle::match::LevelManager& level) {
  Object* pill = ui.draw.enemyPreview.Get();
  Object* frame = ui.draw.thumb.Get();
  if (!pill || !frame) return;
  Object& thumb = scene.Create("EnemyPicture");
  level.enemyThumb = Ref<Object>(thumb);
  level.enemyThumbCaptions = Ref<Object>(pill);
  auto& placer = ui.object().Add<EnemyThumbPlacer>();
  placer.thumb = Ref<Object>(thumb);
  placer.placeholder = Ref<Rect>(frame->Get<Rect>());
  auto& watch = ui.object().Add<DrawScreenWatch>();
  watch.Watch("draw.enemyPicture", [t = Ref<Object>(thumb)] {
    return t && t->ActiveInHierarchy() && !t->children().empty() ? 1.0 : 0.0;
  });
  watch.Watch("draw.enemyNamed", [n = R(*pill)] {
    Object* name = n ? n->Find("OpponentName") : nullptr;
    return name && name->ActiveInHierarchy() ? 1.0 : 0.0;
  });
  watch.Watch("draw.inkPots", [u = Ref<core::ui::UIManager>(&ui)] {
    double n = 0;
    if (u)
      for (auto& pot : u->draw.inkPots) n += pot && pot->object().ActiveInHierarchy() ? 1 : 0;
    return n;
  });
  watch.Watch("draw.outOfInk", [u = Ref<core::ui::UIManager>(&ui)] {
    Object* caption = u && u->draw.inkPots[0] ? u->draw.inkPots[0]->object().Find("OutInkText") : nullptr;
    return caption && caption->ActiveInHierarchy() ? 1.0 : 0.0;
  });
}

void BuildLessonHints(core::ui::UIManager& ui, core::ui::Tutorial& tutorial) {
  using core::ui::Lesson;
  const Ref<core::ui::Tutorial> lessons(&tutorial);
  auto hint = [&](Object& o, const char* lesson) -> LessonHint& {
    auto& h = o.Add<LessonHint>();
    h.tutorial = lessons;
    h.lesson = lesson;
    return h;
  };
  Object* draw = ui.layers.draw.Get();
  if (draw) {
    // The first drawing: a hand tracing a cart, gone with the first line drawn.
    Object& hand = Place(*draw, "TutorialHand", {0.5f, 0.55f}, {190, 190});
    Picture(hand, "icons/hand.svg");
    hand.Add<TracingHand>().hand = Ref<Rect>(hand.Get<Rect>());
    hand.SetActive(false);
    tutorial.lessons.push_back({.lessonID = "drawHand", .objects = {R(hand)}});

    // With the text tutorial, what the lines are for; it goes once the drawing can fight.
    Object* centre = draw->Find("CentreColumn");
    Object& connect = SpeechCard(centre ? *centre : *draw, "ConnectHint", "tutor.connect",
                                 "JOIN THE WHEELS AND THE SEAT WITH YOUR LINES!", {0.5f, 0}, {620, 170}, {});
    hint(connect, "connectTutor").hideWhen = [u = Ref<core::ui::UIManager>(&ui)] {
      return u && u->fightEnabled;
    };
    tutorial.lessons.push_back({.lessonID = "connectTutor", .objects = {R(connect)}});
  }

  if (Object* garage = ui.layers.upgrades.Get()) {
    // Each of the first three openings says what a level is for, for a few seconds, just under the
    // garage card, clear of its edge.
    Object* garageCard = garage->FindDeep("UpgradesCard");
    Object& card = SpeechCard(garageCard ? *garageCard : *garage, "UpgradesHint", "tutor.upgrades",
                              "EVERY LEVEL MAKES YOUR CART STRONGER!", {0.5f, 1}, {860, 130},
                              {0, garageCard ? 150.0f : -250.0f}, "icons/upgrade.svg");
    card.Add<engine::ui::LayoutElement>();
    hint(card, "ShowUpgrades()").hideAfter = 4;
    tutorial.lessons.push_back({.lessonID = "ShowUpgrades()",
                                .objects = {R(card)},
                                .completeAfter = Lesson::CompleteAfter::show,
                                .showTimes = 3});
  }
  // A booster just received: what it does, for a few seconds, under the booster's button.
  for (auto& tab : ui.tabs)
    if (tab && tab->analyticsId == "league" && tab->panel) {
      Object* slot = tab->panel->FindDeep("BoosterSlot");
      Object& card = SpeechCard(slot ? *slot : *tab->panel, "XpBoosterHint", "tutor.xpBooster",
                                "DOUBLE LEAGUE POINTS FOR 15 MINUTES!", {0.5f, 1}, {860, 130},
                                {0, slot ? 140.0f : -250.0f}, "icons/xp-boost.svg");
      hint(card, "xpBoosterInfo").hideAfter = 4;
      tutorial.lessons.push_back({.lessonID = "xpBoosterInfo", .objects = {R(card)}});
    }
  // "lesson.ID" reads 1 while any of the lesson's objects shows.
  auto& watch = ui.object().Add<DrawScreenWatch>();
  for (const Lesson& lesson : tutorial.lessons)
    watch.Watch("lesson." + lesson.lessonID, [lessons, id = lesson.lessonID] {
      const Lesson* l = lessons ? lessons->GetLesson(id) : nullptr;
      return l && std::any_of(l->objects.begin(), l->objects.end(), Shown) ? 1.0 : 0.0;
    });
}

}  // namespace scenes

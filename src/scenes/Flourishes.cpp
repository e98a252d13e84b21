#include "scenes/Flourishes.h"

#include <functional>
#include <map>
#include <string>

#include "battle/cameras/CameraUtilities.h"
#include "core/config/TurnOffOnAbTest.h"
#include "core/debug/CustomAudioCall.h"
#include "core/ui/Confetti.h"
#include "core/ui/RankReveal.h"
#include "core/ui/RankWidget.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/ShellHost.h"
#include "core/ui/UIManager.h"
#include "core/ui/helpers/TextSync.h"
#include "core/ui/helpers/UpgradeScreenAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/base/Watch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ParticleImages.h"
#include "engine/ui/Stack.h"
#include "meta/widgets/AnimationRelays.h"
#include "meta/widgets/Effects.h"
#include "meta/widgets/MenuWidgets.h"
#include "meta/widgets/RewardFlights.h"
#include "meta/widgets/ShowIfABTest.h"

namespace scenes {

using core::ui::CentreIn;
using core::ui::Confetti;
using core::ui::RankReveal;

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = kit::palette;
using engine::render::ParticleSystem;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;

constexpr float kPulseAfterShow = 0.9f;  // seconds: the result card has settled by then
constexpr int kFlyingCoins = 7;

// Calls by an animation's event names; an event with no entry is left alone.
void Relay(engine::anim::Animator& animator, std::map<std::string, std::function<void()>> calls) {
  animator.Listen(animator.animationEvent, [calls = std::move(calls)](const std::string& name) {
    if (auto it = calls.find(name); it != calls.end()) it->second();
  });
}

// Interface particles at the centre of a new object: design units, y up.
ParticleSystem& UiBurst(Object& parent, const std::string& name, glm::vec2 at, glm::vec4 color, int count,
                        glm::vec2 speed, glm::vec2 size) {
  Object& o = Place(parent, name, {0.5f, 0.5f}, {10, 10}, at);
  o.Get<Rect>()->overlay = true;  // sparks fly over whatever stands near
  auto& ps = o.Add<ParticleSystem>();
  o.Add<engine::ui::ParticleImages>();
  auto& s = ps.settings;
  s.loop = false;
  s.burst = count;
  s.maxParticles = count + 4;
  s.lifetime = {0.5f, 0.9f};
  s.speed = speed;
  s.size = size;
  s.endSize = 0.2f;
  s.startColor = color;
  s.endColor = glm::vec4(glm::vec3(color), 0);
  s.gravity = {0, -600, 0};
  s.drag = 1.8f;
  return ps;
}

// Coins that hop out of the won amount and dive to the balance in the top right corner.
void FlyCoins(Object& layer, const Object& from) {
  const glm::vec2 start = CentreIn(from, layer);
  for (int i = 0; i < kFlyingCoins; ++i) {
    Object& coin = Place(layer, "FlyCoin", {0, 0}, {90, 90}, start);
    coin.Get<Rect>()->pivot = {0.5f, 0.5f};
    coin.Get<Rect>()->overlay = true;  // flies over the card on its way
    Picture(coin, "icons/coin.svg").raycastTarget = false;
    coin.Add<meta::widgets::FlyCoin>().SetParent(*layer.Get<Rect>());
  }
}

// A result layer: each time it shows, its button pulses and flashes once the card has settled, and coins
// may fly to the balance.
void OnShow(Object& layer, Object* button, Object* coinsFrom) {
  if (button) button->Add<meta::widgets::PulseAndBlink>();
  auto& hooks = layer.Add<core::debug::CustomAudioCall>();
  hooks.Listen(hooks.onEnable,
               [l = Ref<Object>(&layer), b = Ref<Object>(button), c = Ref<Object>(coinsFrom)] {
                 if (!l) return;
                 engine::tween::Tweens::Of(l->scene())
                     .DelayedCall(kPulseAfterShow,
                                  [l, b, c] {
                                    if (auto* pulse = b ? b->Get<meta::widgets::PulseAndBlink>() : nullptr)
                                      pulse->PulseAndBlinkObject();
                                    if (l && c && l->ActiveInHierarchy()) FlyCoins(*l, *c);
                                  })
                     .SetTarget(*l);
               });
}

void BuildWinFlourish(core::ui::UIManager& ui) {
  Object* win = ui.layers.win.Get();
  if (!win) return;
  Object* coin = win->FindDeep("Reward") ? win->FindDeep("Reward")->Find("Coin") : nullptr;
  OnShow(*win, ui.win.nextButton.Get(), coin);
  // The best streak below the win streak goes for good when streaks are switched off.
  if (Object* best = win->FindDeep("Best")) {
    auto& gate = best->Add<meta::widgets::ShowIfABTest>();
    gate.featureName = "StreakEnabled";
  }
}

// The rank-up: a white flash that fades as stars and sparks burst behind the badge, turning rays and a
// glow behind the new rank, the rank left behind beside it, and the balance counting with the win
// screen's.
void BuildRankUpFlourish(core::ui::UIManager& ui) {
  Object* up = ui.layers.rankUp.Get();
  if (!up) return;
  OnShow(*up, ui.rankUp.nextButton.Get(), nullptr);
  Object* badge = up->FindDeep("Badge");
  if (badge) {
    // Behind the badge: a slowly turning sunburst and a warm glow, decoration that may cross the card.
    const auto behind = [badge](const char* name, const char* icon, float size) -> Object& {
      Object& o = Place(*badge, name, {0.5f, 0.5f}, {size, size}, {0, -15});
      o.Get<Rect>()->overlay = true;
      Picture(o, icon);
      o.SetSiblingIndex(0);
      return o;
    };
    behind("Glow", "icons/glow.svg", 520);
    Object& rays = behind("Rays", "icons/rays.svg", 640);
    Object& was = Place(*badge, "PreviousRank", {0.5f, 0.5f}, {150, 150}, {-300, -25});
    auto& wasImage = Picture(was, ui.rankSprites.empty() ? "" : ui.rankSprites.front());
    wasImage.color.a = 0.8f;
    Picture(Place(*badge, "RankArrow", {0.5f, 0.5f}, {70, 70}, {-190, -25}), "icons/arrow-up.svg");
    auto& reveal = badge->Add<RankReveal>();
    reveal.ui = Ref<core::ui::UIManager>(&ui);
    reveal.rank = Ref<core::ui::RankWidget>(ui.rankUp.rank.Get());
    reveal.previous = Ref<Image>(&wasImage);
    reveal.rays = Ref<Image>(rays.Get<Image>());
    reveal.layer = Ref<Object>(up);
    // The rank left behind as the reveal drew it: "icons/rank-0.svg".
    reveal.watch = engine::base::Watch::Text(
        "rankUp.previousRank", [p = Ref<Image>(&wasImage)] { return p ? p->texture : std::string(); });
    auto& cues = badge->Add<meta::widgets::ParticleTrigger>();
    cues.bgStar =
        Ref<ParticleSystem>(&UiBurst(*badge, "BgStar", {0, -20}, pal::coin, 18, {500, 900}, {40, 70}));
    cues.bgSparks =
        Ref<ParticleSystem>(&UiBurst(*badge, "BgSparks", {0, -20}, pal::white, 28, {300, 700}, {14, 26}));
    cues.TransitionStar = Ref<ParticleSystem>(
        &UiBurst(*badge, "TransitionStar", {0, -20}, pal::ink, 14, {700, 1100}, {30, 50}));
    cues.objectToShake = Ref<Object>(badge);
    Object& flash = up->CreateChild("RankUpFlash");
    flash.Add<Rect>().Fill(-200, -400, -200, -400);
    auto& white = flash.Add<Image>();
    white.color = {1, 1, 1, 0.85f};
    white.raycastTarget = false;
    auto& off = flash.Add<meta::widgets::DisableItself>();
    auto& anim = flash.Add<engine::anim::Animator>(engine::anim::Controller::Load("anims/rank-up-cues.json"));
    anim.Bind("alpha", [w = Ref<Image>(&white)](glm::vec4 v) {
      if (w) w->color.a = v.x;
    });
    const Ref<meta::widgets::ParticleTrigger> c(&cues);
    Relay(anim, {{"PlayTransition",
                  [c] {
                    if (c) c->PlayTransition();
                  }},
                 {"PlayBGStar",
                  [c] {
                    if (c) c->PlayBGStar();
                  }},
                 {"PlayBGSparks",
                  [c] {
                    if (c) c->PlayBGSparks();
                  }},
                 {"DisableThisObject", [o = Ref<meta::widgets::DisableItself>(&off)] {
                    if (o) o->DisableThisObject();
                  }}});
  }
  if (auto* source = ui.win.moneyCaption.Get()) {
    Label& balance = kit::Amount(Place(*up, "CoinsSlot", {1, 0}, {320, 110}, {-30, 40}), "Coins",
                                 "icons/coin.svg", source->text);
    auto& sync = balance.object().Add<core::ui::helpers::TextSync>();
    sync.uiText = Ref<Label>(source);
    sync.tmpText = Ref<Label>(&balance);
  }
}

// The garage: the track buttons pulse in turn every few seconds; a tap on the rider makes it cheer, and a
// level bought shows the rider holding the track's tool.
void BuildGarageFlourish(core::ui::UIManager& ui) {
  Object* garage = ui.layers.upgrades.Get();
  if (!garage) return;
  auto& pulse = garage->Add<meta::widgets::PulseObjects>();
  for (int t = 0; t < 4; ++t)
    if (Object* b = garage->FindDeep("UpgradeButton" + std::to_string(t)))
      pulse.objectsToPulse.emplace_back(b);
  pulse.pulseScale = 1.08f;
  pulse.delayBetweenPulses = 0.15f;
  Object* rider = garage->FindDeep("GarageRider");
  auto* animator = rider ? rider->Get<engine::anim::Animator>() : nullptr;
  if (!animator) return;
  auto& cheer = rider->Add<core::ui::helpers::UpgradeScreenAnimation>();
  cheer.characterAnimator.emplace_back(animator);
  cheer.Animations = {"Clap", "Cheer", "Wave"};
  if (auto* picture = rider->Get<Image>()) picture->raycastTarget = true;
  auto& tap = rider->Add<engine::ui::Button>();
  tap.Own(tap.onClick.Subscribe([c = Ref<core::ui::helpers::UpgradeScreenAnimation>(&cheer)] {
    if (c) c->AnimateCharacter();
  }));
  auto& props = rider->Add<meta::widgets::AnimationEventsHandler>();
  const auto prop = [rider](const char* name, const char* icon, glm::vec2 at) {
    Object& o = Place(*rider, name, {0.5f, 0.5f}, {110, 110}, at);
    Picture(o, icon).raycastTarget = false;
    return Ref<Object>(&o);
  };
  props.brushObject = prop("Brush", "icons/inkpot.svg", {-90, 20});
  props.shieldObject = prop("Shield", "icons/shield.svg", {-90, 20});
  props.swordObject = prop("Sword", "icons/sword.svg", {-90, 0});
  Object& drops = Place(*props.brushObject, "BrushParticle", {0.5f, 0}, {10, 10});
  auto& ink = drops.Add<ParticleSystem>();
  drops.Add<engine::ui::ParticleImages>();
  ink.settings = {.lifetime = {0.3f, 0.5f},
                  .speed = {120, 260},
                  .size = {12, 22},
                  .startColor = pal::ink,
                  .endColor = glm::vec4(glm::vec3(pal::ink), 0),
                  .gravity = {0, -900, 0},
                  .spread = 40,
                  .rate = 30,
                  .maxParticles = 24};
  ink.playOnStart = true;
  props.brushParticle = Ref<Object>(&drops);
  props.Awake();  // the props were made after the handler: hide them now
  drops.SetActive(false);
  const Ref<meta::widgets::AnimationEventsHandler> h(&props);
  const auto call = [h](void (meta::widgets::AnimationEventsHandler::*fn)()) {
    return [h, fn] {
      if (h) (h.Get()->*fn)();
    };
  };
  using H = meta::widgets::AnimationEventsHandler;
  Relay(*animator, {{"ActivateObject", call(&H::ActivateObject)},
                    {"DeactivateObject", call(&H::DeactivateObject)},
                    {"ActivateShield", call(&H::ActivateShield)},
                    {"DeactivateShield", call(&H::DeactivateShield)},
                    {"ActivateSword", call(&H::ActivateSword)},
                    {"DeactivateSword", call(&H::DeactivateSword)},
                    {"ActivateParticle", call(&H::ActivateParticle)},
                    {"DeactivateParticle", call(&H::DeactivateParticle)}});
}

// The drawing: the ink pot's icon swells with the ink held; the cart parts' panel goes while the cart
// customizer is off.
void BuildDrawFlourish(core::ui::UIManager& ui) {
  if (auto* pot = ui.draw.inkPots[0].Get())
    if (Object* icon = pot->object().Find("Icon")) {
      auto& swell = pot->object().Add<meta::widgets::ScaleAndPositionInterpolator>();
      swell.slider = Ref<engine::ui::Slider>(pot);
      swell.targetObject = Ref<Rect>(icon->Get<Rect>());
      swell.scaleX1 = glm::vec3(0.85f);
      swell.scaleX2 = glm::vec3(1);
      swell.scaleX3 = glm::vec3(1.12f);
    }
  if (auto* panel = ui.draw.invPanel.Get()) panel->Add<core::config::TurnOffOnAbTest>();
}

// The league's running booster: its potion wobbles three times with a puff, then rests.
void BuildPotion(Object& canvas) {
  Object* running = canvas.FindDeep("BoosterRunning");
  Object* icon = running ? running->Find("Icon") : nullptr;
  if (!icon) return;
  auto& anim = icon->Add<engine::anim::Animator>(engine::anim::Controller::Load("anims/potion.json"));
  anim.Bind("zoom", [r = Ref<Rect>(icon->Get<Rect>())](glm::vec4 v) {
    if (r) r->zoom = v.x;
  });
  auto& cycles = icon->Add<meta::widgets::AnimationCycleController>();
  cycles.numberOfCycles = 3;
  auto& potion = icon->Add<meta::widgets::PotionAnimController>();
  potion.puff = Ref<ParticleSystem>(&UiBurst(*icon, "Puff", {0, -40}, pal::video, 12, {150, 320}, {20, 36}));
  const Ref<meta::widgets::PotionAnimController> p(&potion);
  Relay(anim, {{"ActivatePuff",
                [p] {
                  if (p) p->ActivatePuff();
                }},
               {"ActivateParticle2", [p] {
                  if (p) p->ActivateParticle2();
                }}});
}

// A skip-it spent on a garage level: sparks as the icon pops.
void BuildSkipitSparks(Object& canvas) {
  for (int t = 0; t < 4; ++t) {
    Object* button = canvas.FindDeep("UpgradeButton" + std::to_string(t));
    Object* look = button ? button->Find("SkipitLook") : nullptr;
    Object* icon = look ? look->Find("Icon") : nullptr;
    auto* anim = icon ? icon->Get<engine::anim::Animator>() : nullptr;
    if (!anim) continue;
    auto& player = icon->Add<meta::widgets::UIParticlePlayer>();
    player.ps =
        Ref<ParticleSystem>(&UiBurst(*look, "SpendSparks", {0, 0}, pal::video, 16, {250, 600}, {14, 26}));
    Relay(*anim, {{"PlayPS", [p = Ref<meta::widgets::UIParticlePlayer>(&player)] {
                     if (p) p->PlayPS();
                   }}});
  }
}

// The settings' link buttons stand in a row while they fit the card, else in a column.
void BuildLinksLayout(Object& canvas) {
  Object* row = canvas.FindDeep("LinksRow");
  Object* card = row ? row->parent() : nullptr;
  if (!card) return;
  Object& column = card->CreateChild("LinksColumn");
  column.SetSiblingIndex(row->SiblingIndex() + 1);
  column.Add<Rect>().size = {800, 0};
  auto& stack = column.Add<engine::ui::Column>();
  stack.fitContent = true;
  stack.spacing = 20;
  auto& chooser = row->Add<meta::widgets::LayoutChooser>();
  for (auto& child : row->children())
    if (auto* r = child->Get<Rect>()) chooser.uiElements.emplace_back(r);
  chooser.horizontalLayout = Ref<Object>(row);
  chooser.verticalLayout = Ref<Object>(&column);
  chooser.containerRect = Ref<Rect>(row->Get<Rect>());
}

// The offline earnings: the plain claim waits a few seconds beside the tripled one, its time shown under it.
void BuildClaimCountdown(engine::scene::Scene& scene) {
  Object* claim = scene.Find("OfflineEarningsCanvas")
                      ? scene.Find("OfflineEarningsCanvas")->FindDeep("OfflineClaimButton")
                      : nullptr;
  Object* card = claim ? claim->parent() : nullptr;
  if (!card) return;
  Object& timer = card->CreateChild("OfflineClaimTimer");
  timer.SetActive(false);
  timer.Add<Rect>().size = {300, 60};
  Label& text = Caption(timer, "Time", "00:03", 44, {0.5f, 0.5f}, {300, 60}, {}, pal::night);
  auto& countdown = timer.Add<meta::widgets::QuizCountdown>();
  countdown.countdownDuration = 3;
  countdown.targetButton = Ref<engine::ui::Button>(claim->Get<engine::ui::Button>());
  countdown.timerText = Ref<Label>(&text);
  timer.SetActive(true);
}

}  // namespace

void BuildFlourishes(engine::scene::Scene& scene, core::ui::UIManager& ui) {
  BuildWinFlourish(ui);
  BuildRankUpFlourish(ui);
  BuildGarageFlourish(ui);
  BuildDrawFlourish(ui);
  BuildPotion(ui.object());
  BuildSkipitSparks(ui.object());
  BuildLinksLayout(ui.object());
  BuildClaimCountdown(scene);
}

}  // namespace scenes

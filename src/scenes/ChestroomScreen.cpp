#include "scenes/ChestroomScreen.h"
#include "scenes/ScreenParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "battle/carts/Cart.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/effects/Props.h"
#include "battle/match/LevelManager.h"
#include "battle/weapons/ScreenPoint.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ParticleImages.h"
#include "engine/ui/kit/Kit.h"
#include "meta/chestroom/ChestroomController.h"
#include "meta/liveops/UICollectableController.h"
#include "meta/widgets/Effects.h"
#include "meta/widgets/MenuWidgets.h"
#include "meta/widgets/RewardFlights.h"
#include "scenes/Confetti.h"
#include "scenes/LookFace.h"

namespace scenes {

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using battle::carts::SkinType;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using engine::tween::Ease;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using meta::chestroom::ChestroomController;
using meta::chestroom::ChestroomPrize;

constexpr float kPickupRadius = 1.1f;  // world units from a piece of the player's cart to the key
constexpr float kKeyLift = 1.0f;       // world units above the cart's lowest piece
constexpr float kKeyScale = 1.6f;
constexpr glm::vec2 kChestCell{290, 230};
constexpr const char* kVideoPlacement = "chestroom";
constexpr int kPrizeCoins = 30;        // coins in the burst of a coin prize
constexpr float kCountUpDelay = 0.7f;  // seconds from the burst to the balance counting up
constexpr float kCountUpSeconds = 0.8f;

// The chooser's kinds (0 hats, 1 balls, 2 wheels) as the catalogue's.
constexpr std::array<SkinType, 3> kPrizeKinds{SkinType::hat, SkinType::ball, SkinType::wheel};
constexpr std::array<const char*, 3> kKindIcons{"icons/hat.svg", "icons/ball.svg", "icons/wheel.svg"};

engine::render::MeshPtr KeyMesh() {
  using engine::render::Mesh;
  using engine::render::MeshBuilder;
  return Mesh::Shared("chest-room key", [] {
    Mesh m;
    const glm::vec4 gold{1.0f, 0.77f, 0.15f, 1};
    auto add = [&m, gold](Mesh part, glm::mat4 at) {
      part.SetColor(gold);
      part.Facet();
      m.Append(part, at);
    };
    const auto flat = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3{1, 0, 0});
    add(MeshBuilder::Cylinder(0.32f, 0.12f, 12), glm::translate(glm::mat4(1), {0, 0.45f, 0}) * flat);
    add(MeshBuilder::Box({0.14f, 0.7f, 0.12f}), glm::translate(glm::mat4(1), {0, -0.15f, 0}));
    add(MeshBuilder::Box({0.26f, 0.1f, 0.12f}), glm::translate(glm::mat4(1), {0.1f, -0.35f, 0}));
    add(MeshBuilder::Box({0.2f, 0.1f, 0.12f}), glm::translate(glm::mat4(1), {0.08f, -0.16f, 0}));
    return m;
  });
}

// A twinkle that keeps facing the camera and pulses while the key turns, and a ring of beads about the
// key that tumbles about an axis of its own.
void AddKeyGlints(Object& key) {
  using engine::render::Mesh;
  using engine::render::MeshBuilder;
  auto star = Mesh::Shared("key glint", [] {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 8; ++i) {
      const float a = glm::radians(45.0f * static_cast<float>(i));
      const float r = i % 2 ? 0.12f : 0.42f;
      points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return MeshBuilder::Extrude(points, 0.02f);
  });
  Object& glint = key.CreateChild("Glint");
  glint.transform.localPosition = {0.35f, 0.85f, -0.25f};
  glint
      .Add<engine::render::MeshRenderer>(
          star,
          engine::render::Material{.shading = engine::render::Shading::unlit, .color = {1, 0.97f, 0.75f, 1}})
      .blobShadow = false;
  glint.Add<meta::widgets::MaintainAbsoluteRotation>();
  glint.Add<meta::widgets::MaintainRelativePosition>();
  auto& pulse = glint.Add<battle::effects::ScaleEffector>();
  pulse.size = 1.35f;
  pulse.duration = 0.45f;
  auto ring = Mesh::Shared("key halo", [] {
    Mesh m;
    for (int i = 0; i < 10; ++i) {
      const float a = glm::radians(36.0f * static_cast<float>(i));
      Mesh bead = MeshBuilder::Sphere(0.07f, 6, 4);
      m.Append(bead, glm::translate(glm::mat4(1), {0.75f * std::cos(a), 0.75f * std::sin(a), 0}));
    }
    m.SetColor({1, 0.86f, 0.35f, 1});
    return m;
  });
  Object& halo = key.CreateChild("Halo");
  halo.transform.localPosition = {0, 0.35f, 0};
  halo.Add<engine::render::MeshRenderer>(
          ring, engine::render::Material{.shading = engine::render::Shading::unlit, .color = glm::vec4(1)})
      .blobShadow = false;
  halo.Add<meta::widgets::RandomAxisRotation>().rotationSpeed = 90;
}

// The key in the arena: spins where the fight start put it until a piece of the player's cart reaches it.
class ArenaKey : public engine::scene::Comp<ArenaKey> {
 public:
  Ref<battle::match::LevelManager> level;
  bool armed = false;
  float t = 0;

  void Place(glm::vec3 at) {
    auto* cart = level ? level->player.Get() : nullptr;
    if (!cart) return;
    float low = cart->transform().Position().y, z = cart->transform().Position().z;
    for (const auto& piece : cart->pieces)
      if (piece) low = std::min(low, piece->transform().Position().y);
    object().transform.localPosition = {at.x, low + kKeyLift, z};
    object().transform.localScale = glm::vec3(kKeyScale);
    object().SetActive(true);
    armed = true;
  }
  void Update(float dt) override {
    if (!armed) return;
    t += dt;
    object().transform.localRotation = glm::angleAxis(t * 2.5f, glm::vec3{0, 1, 0});
    auto* cart = level ? level->player.Get() : nullptr;
    auto* room = ChestroomController::inst.Get();
    if (!cart || !room) return;
    const glm::vec3 at = object().transform.Position();
    for (const auto& piece : cart->pieces)
      if (piece && glm::distance(piece->transform().Position(), at) < kPickupRadius) {
        armed = false;  // one key per match
        object().SetActive(false);
        OrvanePellix::TrackCustomEventWithContext("ChestroomKeyCollected");
        room->CollectKey(at, true, 1);
        return;
      }
  }
};

// The keys held, in a side panel over the drawing and the fight: it slides in on the drawing screen, and
// a key picked up in the arena flies into it, lands with a bounce and a burst, and the panel slides
// away a while later. Positions are design units from the canvas' top left.
struct KeysPanel : engine::scene::Comp<KeysPanel> {
  static constexpr float kMove = 0.2f;        // seconds the panel takes to slide in or out
  static constexpr float kLand = 0.35f;       // seconds a new key takes to fade in and shrink to size
  static constexpr float kBurstAfter = 0.2f;  // seconds after the slide that the burst goes off
  static constexpr float kHideAfter = 2.85f;  // seconds from a new key to the panel leaving
  static constexpr float kFly = 0.8f;         // seconds from the arena to the panel
  static constexpr float kNewKeyZoom = 4;     // a new key starts at this size
  static constexpr glm::vec2 kIn{34, 780}, kSize{130, 310};
  static constexpr float kOutX = -kSize.x - 40;  // off the left edge
  static constexpr float kKeySize = 80, kKeyTop = 20, kKeyStep = 95;
  static constexpr float kFlySize = 110;

  Ref<Object> content;
  std::array<Ref<Image>, 3> keys;  // the held keys' icons, over their dim slots
  Ref<Rect> flyKey;                // the key on its way from the arena
  Ref<engine::render::ParticleSystem> pickupFx;
  Ref<meta::widgets::BlockSelector> steps;  // which key comes next, and "k/3"
  engine::base::Watch::Handle watch;        // "chestroom.keysPanel": 1 while the panel shows
  Ref<Object> drawLayer, settings;
  Ref<Rect> leftColumn;  // the drawing screen's buttons that stand above the panel
  Ref<Object> canvas;    // where the pickup's screen point is read
  Ref<core::controller::GameController> gc;
  bool wasOnDraw = false;

  void Update(float) override {
    const bool onDraw = drawLayer && drawLayer->ActiveInHierarchy() &&
                        !(settings && settings->activeSelf()) && ChestroomController::Enabled() && gc &&
                        gc->loadedData() && gc->data().gamesWin > 0;
    if (onDraw && !wasOnDraw) Show(false);
    if (!onDraw && wasOnDraw) Hide(0);
    wasOnDraw = onDraw;
  }

  // Under the drawing screen's left column, however many of its buttons show, as the column lays out.
  void LateUpdate(float) override {
    auto* rect = content ? content->Get<Rect>() : nullptr;
    const auto* column = leftColumn.Get();
    if (!rect || !column || !column->object().ActiveInHierarchy()) return;
    inY_ = kIn.y;
    for (const auto& slot : column->object().children())
      if (const auto* r = slot->Get<Rect>(); r && slot->activeSelf() && r->size.y > 0)
        inY_ = std::max(inY_, r->box().max.y);
    rect->position.y = inY_;
  }

  void Show(bool animate) {
    if (!content) return;
    content->SetActive(true);
    const int held = Held();
    if (steps && held < 3) steps->SelectBlock(held);
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i]) {
        keys[i]->object().SetActive(static_cast<int>(i) < held);
        keys[i]->color.a = 1;
        if (auto* r = keys[i]->object().Get<Rect>()) r->zoom = 1;
      }
    Rect* rect = content->Get<Rect>();
    Tweens().Kill(*rect);
    rect->position.x = animate ? kOutX : kIn.x;
    if (animate) MoveX(*rect, kIn.x).SetEase(engine::tween::Ease::outBack);
  }

  // A later hide takes over from an earlier one; one at once also stops a slide in.
  void Hide(float delay) {
    if (!content || !content->activeSelf()) return;
    Rect* rect = content->Get<Rect>();
    hiding_.Kill();
    if (delay <= 0) Tweens().Kill(*rect);
    const Ref<Object> c = content;
    hiding_ = Tweens()
                  .MakeSequence()
                  .AppendInterval(delay)
                  .Append(MoveX(*rect, kOutX))
                  .AppendCallback([c] {
                    if (c) c->SetActive(false);
                  })
                  .SetTarget(*rect);
  }

  void AddKey(int held) {
    if (held < 1 || held > static_cast<int>(keys.size()) || !keys[static_cast<size_t>(held - 1)]) {
      engine::base::Log::Error("Cannot add key");
      return;
    }
    Show(true);
    if (steps) steps->SelectBlock(held);  // the third key rings the room's bell
    Image& key = *keys[static_cast<size_t>(held - 1)];
    Rect& keyRect = *key.object().Get<Rect>();
    Tweens().Kill(key);
    Tweens().Kill(key.object());
    key.color = glm::vec4(1, 1, 1, 0);
    keyRect.zoom = kNewKeyZoom;
    key.object().SetActive(true);
    const Ref<Image> k(&key);
    Tweens()
        .Fade([k] { return k ? k->color : glm::vec4(0); },
              [k](glm::vec4 c) {
                if (k) k->color = c;
              },
              1, kLand)
        .SetDelay(kMove)
        .SetTarget(key);
    engine::ui::Zoom(keyRect, 1, kLand).SetDelay(kMove).SetEase(engine::tween::Ease::outElastic);
    Tweens().DelayedCall(*this, kMove + kBurstAfter, [self = Ref<KeysPanel>(this), held] {
      if (self) Confetti(self->object(), self->KeyCentre(held - 1));
    });
    Hide(kHideAfter);
  }

  // The key of the arena flies from where it lay to its place in the panel.
  void Fly(glm::vec3 world, int held) {
    if (pickupFx) {
      pickupFx->transform().localPosition = world;
      pickupFx->Play();
    }
    const auto* c = canvas ? canvas->Get<engine::ui::Canvas>() : nullptr;
    const auto from = c ? battle::weapons::ScreenPoint(*c, world) : std::nullopt;
    if (!from || !flyKey) return;
    Rect& fly = *flyKey;
    Tweens().Kill(fly);
    fly.position = *from;
    fly.object().SetActive(true);
    const Ref<Rect> f(&fly);
    Tweens()
        .To<glm::vec2>([f] { return f ? f->position : glm::vec2(0); },
                       [f](glm::vec2 p) {
                         if (f) f->position = p;
                       },
                       KeyCentre(held - 1), kFly)
        .SetEase(engine::tween::Ease::inCubic)
        .SetTarget(fly)
        .OnComplete([f] {
          if (f) f->object().SetActive(false);
        });
  }

  // Where key i sits once the panel is in.
  glm::vec2 KeyCentre(int i) const {
    return glm::vec2(kIn.x, inY_) +
           glm::vec2(kSize.x / 2, kKeyTop + kKeyStep * static_cast<float>(i) + kKeySize / 2);
  }

 private:
  engine::tween::Tween hiding_;
  float inY_ = kIn.y;  // design units from the canvas' top, where the panel stands this time
  static int Held() {
    auto* room = ChestroomController::inst.Get();
    return room ? room->KeysCount() : 0;
  }
  engine::tween::Tweens& Tweens() { return engine::tween::Tweens::Of(scene()); }
  engine::tween::Tween MoveX(Rect& rect, float x) {
    const Ref<Rect> r(&rect);
    return Tweens()
        .To<float>([r] { return r ? r->position.x : 0.0f; },
                   [r](float v) {
                     if (r) r->position.x = v;
                   },
                   x, kMove)
        .SetTarget(rect);
  }
};

struct ChestSlot {
  Ref<Object> cell;  // the coin burst of its prize starts at its centre
  Ref<Object> chest;
  Ref<Image> chestImage;
  Ref<Object> prize, prizeFace;
  Ref<Image> face, icon;
  Ref<Object> look;  // a look won, drawn as the shop draws it, in the icon's place
  Ref<Label> amount;
  Ref<engine::ui::Button> button;
  Ref<engine::ui::Rect> keySocket, keyPoint;  // where a spent key lands, and the middle of its flight
  Ref<Object> xpGo;                           // the glow behind the prize, shown as the chest opens
  Ref<Object> particle;                       // the sparkles of a skin prize
  bool redeemed = false;
};

// Interface particles over an object's centre, stopped until asked.
engine::render::ParticleSystem& RoomSparkles(Object& parent, const std::string& name, glm::vec2 at,
                                             engine::ui::Color color, bool loop) {
  Object& o = Place(parent, {.name = name, .size = {10, 10}, .position = at});
  auto& ps = o.Add<engine::render::ParticleSystem>();
  o.Add<engine::ui::ParticleImages>();
  auto& st = ps.settings;  // design units and seconds
  st.loop = loop;
  st.rate = loop ? 14.0f : 0.0f;
  st.burst = loop ? 0 : 30;
  st.maxParticles = 40;
  st.lifetime = {0.6f, 1.1f};
  st.speed = loop ? glm::vec2(60, 180) : glm::vec2(350, 800);
  st.size = {14, 30};
  st.endSize = 0.2f;
  st.startColor = color;
  st.endColor = {1, 1, 1, 0};
  st.gravity = loop ? glm::vec3(0, 60, 0) : glm::vec3(0, -900, 0);
  st.drag = 1.2f;
  ps.playOnStart = true;
  return ps;
}

// Shows an effect object and plays its particles from the start.
void ShowEffect(const Ref<Object>& o) {
  if (!o) return;
  o->SetActive(true);
  if (auto* ps = o->Get<engine::render::ParticleSystem>()) {
    ps->Clear();
    ps->Play();
  }
}

// How the room moves, in seconds unless told otherwise.
namespace timing {
constexpr float kBackAfterVideo = 6;  // the back button waits this long beside the video button
constexpr float kBackgroundFade = 0.4f;
constexpr float kTopPrizeDelay = 0.7f, kTopPrizeIn = 0.35f, kTopPrizeBob = 2;
constexpr float kTopPrizeFrom = -520, kTopPrizeBobBy = 18;  // design units down from its place
constexpr float kRaysTurn = 4;                              // one turn
constexpr float kGridDelay = 0.35f, kGridGrow = 0.35f;
constexpr float kChestDelay = 0.8f, kChestStagger = 0.07f, kChestRise = 0.3f;
constexpr float kChestRiseBy = 90;  // design units it rises into place
constexpr float kButtonPop = 0.35f;
constexpr float kKeyFlight = 1.5f, kKeyGrow = 0.2f, kKeyShrinkAt = 1.3f, kKeyShrink = 0.2f;
constexpr float kKeyTurns = 720;      // degrees on its way, on top of the socket's turn
constexpr float kKeyFlightScale = 2;  // of the key icon's size, early in the flight
constexpr float kChestBounce = 0.5f, kChestBounceTo = 1.2f, kChestFadeAt = 0.9f, kChestFade = 0.25f;
constexpr float kIconAt = 1.3f, kLabelAt = 1.6f, kIconGrow = 0.4f;                         // after the flight
constexpr float kUnlockAt = 2.4f, kOpeningSoundAfter = 0.25f, kEarningsSoundAfter = 0.4f;  // after the click
constexpr float kRedeemAt = 3.1f;                                                          // after the click
constexpr float kShakeEvery = 4, kShake = 0.3f, kShakeDegrees = 18;
constexpr float kRefillDelay = 0.5f, kRefillStagger = 0.07f, kRefillGrow = 0.35f, kRefillFrom = 5;
}  // namespace timing

constexpr float kSocketScale = 0.55f;  // of the key icon's size, in the chest's lock
constexpr float kSocketTurn = 0;       // degrees

engine::ui::Rect* RectOf(const Ref<Object>& o) { return o ? o->Get<engine::ui::Rect>() : nullptr; }
engine::ui::Rect* RectOf(const Ref<Image>& i) { return i ? i->object().Get<engine::ui::Rect>() : nullptr; }

// Shows a button at nothing and grows it to its size after the delay.
void PopIn(const Ref<Object>& button, float delay) {
  auto* rect = RectOf(button);
  if (!rect) return;
  engine::tween::Tweens::Of(button->scene()).Kill(*button);
  button->SetActive(true);
  rect->zoom = 0;
  engine::ui::Zoom(*rect, 1, timing::kButtonPop).SetEase(Ease::outBack).SetDelay(delay);
}

void Hide(const Ref<Object>& button) {
  if (!button) return;
  engine::tween::Tweens::Of(button->scene()).Kill(*button);
  button->SetActive(false);
}

// The room of nine chests: each key opens one, the top prize shows above, a video gives three more keys.
// The rules (prizes, keys, pay) are the controller's; this only shows them. A prize is paid at the click,
// so the opening, which takes a few seconds, is only a show and leaving during it loses nothing.
class ChestroomPanel : public engine::scene::Comp<ChestroomPanel> {
 public:
  Ref<Object> layer, back, video, topPrize, grid, hint;
  Ref<Image> background, rays;
  std::array<ChestSlot, ChestroomController::kChests> slots;
  std::array<Ref<Image>, 3> keyIcons;
  Ref<Image> topFace, topIcon;
  Ref<Object> topLook;
  engine::base::Watch::Handle lookWatch;  // "chestroom.topPrizeLook": 1 while the top prize shows a look
  Ref<Label> topAmount;
  Ref<Label> balance;
  Ref<meta::widgets::CoinAnimScript> burst;
  std::vector<Ref<Object>> topPrizeAdditionals;  // switched on when the room opens
  Ref<Object> keysRewardedParticles;             // the video's three keys
  Ref<Object> keysRewardedParticles2;            // a skin prize won

  void Bind(ChestroomController& room) {
    Listen(room.OnRoomShown, [this] { Open(); });
    Listen(room.OnRoomHidden, [this] { Close(); });
    Listen(room.OnKeysRefilled, [this] {
      Refresh();
      ShowEffect(keysRewardedParticles);
      RefillKeys();
    });
  }

  void Open() {
    auto* room = ChestroomController::inst.Get();
    if (!room || !layer) return;
    layer->SetActive(true);
    for (const Ref<Object>& extra : topPrizeAdditionals) ShowEffect(extra);
    auto& tweens = engine::tween::Tweens::Of(scene());
    if (rays) {
      tweens.Kill(rays->object());
      rays->rotation = 0;
      engine::ui::Turn(*rays, 360, timing::kRaysTurn)
          .SetEase(Ease::linear)
          .SetLoops(engine::tween::Tweener::kInfinite);
    }
    EnterTopPrize();
    if (background) {
      background->color.a = 0;
      engine::ui::Fade(*background, 1, timing::kBackgroundFade);
    }
    ShowTop(room->TopPrize(), room->skin());
    shownCoins_ = room->gc ? room->gc->Coins() : 0;
    if (balance) balance->text = std::to_string(shownCoins_);
    Refresh();
    for (size_t i = 0; i < slots.size(); ++i)
      EnterChest(slots[i], timing::kChestDelay + timing::kChestStagger * static_cast<float>(i));
    if (auto* rect = RectOf(grid)) {
      rect->zoom = 0;
      engine::ui::Zoom(*rect, 1, timing::kGridGrow).SetEase(Ease::outBack).SetDelay(timing::kGridDelay);
    }
    StopRoutine(shaking_);
    shaking_ = StartRoutine(RandomShake());
  }

  void Close() {
    StopRoutine(shaking_);
    shaking_ = 0;
    // The endless ones; an opening under way finishes on its own.
    auto& tweens = engine::tween::Tweens::Of(scene());
    if (rays) tweens.Kill(rays->object());
    if (topPrize) tweens.Kill(*topPrize);
    if (layer) layer->SetActive(false);
  }

  void Click(size_t i) {
    auto* room = ChestroomController::inst.Get();
    ChestSlot& slot = slots[i];
    if (!room || slot.redeemed) return;
    const int keys = room->KeysCount();
    const auto prize = room->OpenChest();  // paid and saved here; the opening only shows it
    if (!prize) return;
    Redeem(slot, *prize, FlyingKey(keys - 1));
    Refresh();
  }

  void Refresh() {
    auto* room = ChestroomController::inst.Get();
    if (!room) return;
    const int keys = room->KeysCount();
    for (ChestSlot& slot : slots)  // a closed chest answers only while a key is held
      if (slot.button) slot.button->interactable = !slot.redeemed && keys > 0;
    for (size_t i = 0; i < keyIcons.size(); ++i)
      if (keyIcons[i]) keyIcons[i]->color.a = static_cast<int>(i) < keys ? 1.0f : 0.25f;
    const bool offerVideo = keys == 0 && room->ClosedChests() > 2 && OrvanePellix::IsRewardedVideoAvailable();
    const bool wasOffered = video && video->activeSelf();
    const bool backWasShown = back && back->activeSelf();
    // While keys are held the buttons' place below the chests says what a key does.
    if (hint) hint->SetActive(keys > 0);
    if (keys > 0) {
      Hide(back);
      Hide(video);
    } else if (offerVideo) {
      if (!wasOffered) PopIn(video, 0);
      if (!backWasShown) PopIn(back, timing::kBackAfterVideo);
    } else {
      Hide(video);
      if (!backWasShown) PopIn(back, 0);
    }
  }

 private:
  void ShowTop(const ChestroomPrize& top, const meta::chestroom::SkinChoice& skin) {
    const bool isSkin = top.isSkin;
    if (topAmount) topAmount->object().SetActive(!isSkin);
    if (topAmount) topAmount->text = std::to_string(top.currencyValue);
    Dress(topFace, topIcon, topLook, isSkin, skin);
  }
  // A skin prize shows the look itself, as the shop draws it, on a face of its colour; without that look in
  // the catalogue, the kind's icon stands in. A coin prize shows a coin.
  static void Dress(const Ref<Image>& face, const Ref<Image>& icon, const Ref<Object>& look, bool isSkin,
                    const meta::chestroom::SkinChoice& skin) {
    const auto kind = static_cast<size_t>(std::clamp(skin.typeIndex, 0, 2));
    const auto* def = battle::carts::SkinCatalog::Get().Find(kPrizeKinds[kind], skin.skinIndex);
    if (face)
      face->color =
          isSkin && def ? engine::ui::Color{def->color.r, def->color.g, def->color.b, 1} : pal::coin;
    const bool drawn = isSkin && def && look;
    if (look) ShowLook(*look, kPrizeKinds[kind], drawn ? skin.skinIndex : -1);
    if (icon) {
      icon->texture = isSkin ? kKindIcons[kind] : "icons/coin.svg";
      icon->object().SetActive(!drawn);
    }
  }

  // Drops in from above, then bobs about its place for as long as the room is open.
  void EnterTopPrize() {
    auto* rect = RectOf(topPrize);
    if (!rect) return;
    engine::tween::Tweens::Of(scene()).Kill(*topPrize);
    rect->offset = {0, timing::kTopPrizeFrom};
    engine::ui::Nudge(*rect, {0, 0}, timing::kTopPrizeIn)
        .SetEase(Ease::outBack)
        .SetDelay(timing::kTopPrizeDelay)
        .OnComplete([r = Ref<engine::ui::Rect>(rect)] {
          if (!r) return;
          engine::ui::Nudge(*r, {0, timing::kTopPrizeBobBy}, timing::kTopPrizeBob)
              .SetEase(Ease::inOutQuad)
              .SetLoops(engine::tween::Tweener::kInfinite, engine::tween::LoopType::yoyo);
        });
  }

  // Closed, unlit and at nothing, the chest rises into its place and grows after the delay.
  void EnterChest(ChestSlot& slot, float delay) {
    slot.redeemed = false;
    auto& tweens = engine::tween::Tweens::Of(scene());
    for (const Ref<Object>& o : {slot.cell, slot.chest, slot.prizeFace})
      if (o) tweens.Kill(*o);
    if (slot.amount) tweens.Kill(slot.amount->object());
    if (slot.prize) slot.prize->SetActive(false);
    if (slot.xpGo) slot.xpGo->SetActive(false);
    if (slot.particle) slot.particle->SetActive(false);
    auto* rect = RectOf(slot.chest);
    if (!rect || !slot.chestImage) return;
    slot.chest->SetActive(true);
    slot.chestImage->color.a = 1;
    slot.chestImage->rotation = 0;
    rect->zoom = 0;
    rect->offset = {0, timing::kChestRiseBy};
    engine::ui::Nudge(*rect, {0, 0}, timing::kChestRise).SetEase(Ease::outBack).SetDelay(delay);
    engine::ui::Zoom(*rect, 1, timing::kChestRise).SetEase(Ease::outCirc).SetDelay(delay);
  }

  // A copy of the last lit key, over everything in the room, where that key is.
  Ref<Object> FlyingKey(int index) {
    if (index < 0 || index >= static_cast<int>(keyIcons.size()) || !layer) return {};
    auto* from = RectOf(keyIcons[static_cast<size_t>(index)]);
    auto* room = layer->Get<engine::ui::Rect>();
    if (!from || !room) return {};
    Object& key = layer->CreateChild("FlyingKey");
    auto& rect = key.Add<engine::ui::Rect>();
    rect.At({0, 0}, from->box().Size());
    rect.pivot = {0.5f, 0.5f};
    rect.position = from->CanvasBox().Center() - room->CanvasBox().min;
    Picture(key, "icons/key.svg");
    return Ref<Object>(&key);
  }

  // The opening: the key flies into the lock, the chest bounces open and fades, its prize grows in, and
  // the coins of a coin prize burst out at the end.
  void Redeem(ChestSlot& slot, const ChestroomPrize& prize, const Ref<Object>& key) {
    core::controller::PlaySound("clickPop");
    slot.redeemed = true;
    if (slot.button) slot.button->interactable = false;
    if (slot.xpGo) slot.xpGo->SetActive(true);
    if (slot.amount) {
      slot.amount->text = std::to_string(prize.currencyValue);
      slot.amount->object().SetActive(!prize.isSkin);
    }
    if (auto* room = ChestroomController::inst.Get())
      Dress(slot.face, slot.icon, slot.look, prize.isSkin, room->skin());
    Fly(slot, key);
    auto& tweens = engine::tween::Tweens::Of(scene());
    const Ref<Object> cell = slot.cell;
    const size_t i = static_cast<size_t>(&slot - slots.data());
    tweens
        .DelayedCall(timing::kKeyFlight,
                     [this, i, key, isSkin = prize.isSkin] {
                       if (key) key->Destroy();
                       Unlock(slots[i], isSkin);
                     })
        .SetTarget(*cell);
    tweens
        .DelayedCall(timing::kUnlockAt,
                     [this, i, isSkin = prize.isSkin] {
                       if (isSkin) ShowEffect(slots[i].particle);
                       core::controller::PlaySound("unlockChest");
                       core::services::Taptic::Success();
                     })
        .SetTarget(*cell);
    tweens
        .DelayedCall(timing::kUnlockAt + timing::kOpeningSoundAfter,
                     [] { core::controller::PlaySound("chestOpening"); })
        .SetTarget(*cell);
    tweens
        .DelayedCall(timing::kUnlockAt + timing::kEarningsSoundAfter,
                     [] { core::controller::PlaySound("earningsUpgrade"); })
        .SetTarget(*cell);
    tweens.DelayedCall(timing::kRedeemAt, [this, i, prize] { RedeemPrize(slots[i], prize); })
        .SetTarget(*cell);
  }

  // Along a curve from where the key is, over the chest and into its lock, turning twice on the way.
  void Fly(const ChestSlot& slot, const Ref<Object>& key) {
    auto* rect = RectOf(key);
    auto* socket = slot.keySocket ? slot.keySocket.Get() : nullptr;
    auto* point = slot.keyPoint ? slot.keyPoint.Get() : nullptr;
    auto* room = layer ? layer->Get<engine::ui::Rect>() : nullptr;
    Image* image = key ? key->Get<Image>() : nullptr;
    if (!rect || !socket || !point || !room || !image) return;
    const glm::vec2 origin = room->CanvasBox().min;
    auto path = std::make_shared<engine::tween::CatmullRomPath>(std::vector<glm::vec2>{
        rect->position, point->CanvasBox().Center() - origin, socket->CanvasBox().Center() - origin});
    auto& tweens = engine::tween::Tweens::Of(scene());
    tweens
        .Number(0, 1, timing::kKeyFlight,
                [r = Ref<engine::ui::Rect>(rect), path](float t) {
                  if (r) r->position = path->At(t);
                })
        .SetEase(Ease::linear)
        .SetTarget(*key);
    engine::ui::Turn(*image, kSocketTurn + timing::kKeyTurns, timing::kKeyFlight);
    engine::ui::Zoom(*rect, timing::kKeyFlightScale, timing::kKeyGrow);
    engine::ui::Zoom(*rect, kSocketScale, timing::kKeyShrink).SetDelay(timing::kKeyShrinkAt);
  }

  // At the key's arrival: the chest bounces open and fades, then the prize grows in.
  void Unlock(ChestSlot& slot, bool isSkin) {
    auto* chest = RectOf(slot.chest);
    if (chest && slot.chestImage) {
      engine::tween::Tweens::Of(scene()).Kill(*slot.chest);
      slot.chestImage->rotation = 0;
      engine::ui::Zoom(*chest, timing::kChestBounceTo, timing::kChestBounce).SetEase(Ease::outBounce);
      engine::ui::Fade(*slot.chestImage, 0, timing::kChestFade).SetDelay(timing::kChestFadeAt);
    }
    if (slot.prize) slot.prize->SetActive(true);
    GrowIn(RectOf(slot.prizeFace), timing::kIconAt);
    if (!isSkin && slot.amount) GrowIn(slot.amount->object().Get<engine::ui::Rect>(), timing::kLabelAt);
  }

  static void GrowIn(engine::ui::Rect* rect, float delay) {
    if (!rect) return;
    rect->zoom = 0;
    engine::ui::Zoom(*rect, 1, timing::kIconGrow).SetEase(Ease::outBack).SetDelay(delay);
  }

  // The end of the opening. The prize itself was paid at the click; a coin prize's coins fly from the
  // chest to the balance, which then counts up.
  void RedeemPrize(const ChestSlot& slot, const ChestroomPrize& prize) {
    core::services::Taptic::Success();
    if (prize.isSkin) ShowEffect(keysRewardedParticles2);
    if (!prize.isSkin) BurstFrom(slot);
  }
  void BurstFrom(const ChestSlot& slot) {
    auto* room = ChestroomController::inst.Get();
    const auto* from = RectOf(slot.cell);
    const auto* box = burst ? burst->object().Get<engine::ui::Rect>() : nullptr;
    if (from && box) burst->PlayAnim(kPrizeCoins, from->box().Center() - box->box().min);
    if (!room || !room->gc || !balance) return;
    const int to = room->gc->Coins();
    engine::tween::Tweens::Of(scene())
        .Number(static_cast<float>(shownCoins_), static_cast<float>(to), kCountUpSeconds,
                [l = balance](float v) {
                  if (l) l->text = std::to_string(static_cast<int>(std::lround(v)));
                })
        .SetDelay(kCountUpDelay)
        .SetTarget(*balance);
    shownCoins_ = to;
  }

  // While the room is open, every few seconds one closed chest that stands still gives a jolt.
  engine::scene::Routine RandomShake() {
    for (;;) {
      co_await engine::scene::Seconds{timing::kShakeEvery};
      std::vector<size_t> closed;
      for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].redeemed) closed.push_back(i);
      if (closed.empty()) co_return;
      const ChestSlot& slot = slots[closed[static_cast<size_t>(
          engine::base::Random::Cosmetic().Range(0, static_cast<int>(closed.size())))]];
      if (slot.chest && slot.chestImage && !engine::tween::Tweens::Of(scene()).IsTweening(*slot.chest))
        engine::ui::PunchTurn(*slot.chestImage, timing::kShakeDegrees, timing::kShake, {10, 1});
    }
  }

  // The video's three keys drop in one after another from a large, clear start.
  void RefillKeys() {
    for (size_t i = 0; i < keyIcons.size(); ++i) {
      auto* rect = RectOf(keyIcons[i]);
      if (!rect) continue;
      Image& key = *keyIcons[i];
      engine::tween::Tweens::Of(scene()).Kill(key.object());
      const float delay = timing::kRefillDelay + timing::kRefillStagger * static_cast<float>(i);
      rect->zoom = timing::kRefillFrom;
      key.color = {1, 1, 1, 0};
      engine::ui::Zoom(*rect, 1, timing::kRefillGrow).SetEase(Ease::outBounce).SetDelay(delay);
      engine::ui::Fade(key, 1, timing::kRefillGrow).SetDelay(delay);
    }
  }

  int shownCoins_ = 0;    // where the balance's count-up ends
  uint64_t shaking_ = 0;  // the idle shake's routine
};

// The room is laid out for a 1920-unit screen from its top; on a taller screen the prize, the keys and the
// chests move down by half the extra height, so the room stands in the middle, not in its upper part.
struct TallRoom : engine::scene::Comp<TallRoom> {
  static constexpr float kDesignHeight = 1920, kShare = 0.5f;
  std::vector<std::pair<Ref<engine::ui::Rect>, float>> parts;  // each with its own top position

  void Add(Object& o) {
    if (auto* r = o.Get<engine::ui::Rect>()) parts.emplace_back(r, r->position.y);
  }
  void OnEnable() override {
    const auto* canvas = object().GetInParent<engine::ui::Canvas>();
    const float extra = canvas ? std::max(0.0f, canvas->designSize().y - kDesignHeight) : 0;
    for (auto& [rect, y] : parts)
      if (rect) rect->position.y = y + extra * kShare;
  }
};

Object& BuildRoom(Object& canvas, ChestroomPanel& panel, core::ui::ShellHost& host) {
  Object& layer = kit::Screen(canvas, "ChestroomLayer");
  Dim(layer);
  panel.background = Ref<Image>(layer.Find("Dim")->Get<Image>());
  panel.background->color.a = 1;  // a room of its own: nothing of the round shows through
  Object& top =
      Place(layer, {.name = "TopPrize", .anchor = {0.5f, 0}, .size = {520, 280}, .position = {0, 230}});
  panel.topPrize = Ref<Object>(&top);
  Object& rays = Place(top, {.name = "Rays", .size = {600, 600}, .position = {0, 10}});
  rays.Get<engine::ui::Rect>()->overlay = true;  // a backdrop that turns behind the title and the chests
  panel.rays = Ref<Image>(&Picture(rays, "icons/rays.svg"));
  // A gold frame round a dark well where the prize sits in its glow, under a red ribbon with its name.
  Object& topCard = Place(top, {.name = "Card", .size = {520, 280}});
  Backing(topCard, pal::coin, 44, 8).edgeDepth = 12;
  Object& well = Place(topCard, {.name = "Well", .size = {470, 206}, .position = {0, 20}});
  Backing(well, engine::ui::Darker(pal::night, -0.15f), 34, 0);
  Object& glow = Place(well, {.name = "Glow", .size = {300, 300}});
  glow.Get<engine::ui::Rect>()->overlay = true;  // spills over the well's edge
  Picture(glow, "icons/glow.svg");
  Object& ribbon =
      Place(topCard, {.name = "Ribbon", .anchor = {0.5f, 0}, .size = {400, 76}, .position = {0, -30}});
  Backing(ribbon, pal::enemy, 22, 6);
  TextBox(ribbon, {.name = "Caption", .key = "chestroom.topPrize", .size = 48, .box = {370, 66}});
  Object& face =
      Place(topCard, {.name = "Face", .anchor = {0.5f, 0}, .size = {170, 170}, .position = {0, 70}});
  panel.topFace = Ref<Image>(&Backing(face, pal::coin, 40, 6));
  panel.topIcon = Ref<Image>(&Picture(Place(face, {.name = "Icon", .size = {120, 120}}), "icons/coin.svg"));
  panel.topLook = Ref<Object>(&Place(face, {.name = "Look", .size = {140, 140}}));
  panel.lookWatch = engine::base::Watch::Number("chestroom.topPrizeLook", [l = panel.topLook]() -> double {
    if (!l || !l->activeSelf()) return 0;
    for (const auto& child : l->children())
      if (child->activeSelf() && !child->IsDestroyed()) return 1;
    return 0;
  });
  panel.topAmount = Ref<Label>(&TextBox(topCard, {.name = "Amount",
                                                  .text = "0",
                                                  .size = 56,
                                                  .anchor = {1, 0.5f},
                                                  .box = {130, 70},
                                                  .position = {-30, 30}}));
  // Over the card: sparkles rising from the prize and two stars at its corners, while the room is open.
  Object& sparkles = RoomSparkles(top, "TopPrizeSparkles", {0, 40}, pal::coin, true).object();
  sparkles.SetActive(false);
  panel.topPrizeAdditionals.emplace_back(&sparkles);
  for (float side : {-1.0f, 1.0f}) {
    Object& star = Place(top, {.name = side < 0 ? "TopPrizeStarLeft" : "TopPrizeStarRight",
                               .size = {90, 90},
                               .position = {side * 250, -120}});
    Picture(star, "icons/star.svg");
    star.SetActive(false);
    panel.topPrizeAdditionals.emplace_back(&star);
  }
  // Over the top prize's rays.
  kit::Title(
      Place(layer, {.name = "TitleSlot", .anchor = {0.5f, 0}, .size = {900, 150}, .position = {0, 40}}),
      {.key = "chestroom.title", .size = 120, .width = 900});
  Object& keys =
      Place(layer, {.name = "Keys", .anchor = {0.5f, 0}, .size = {380, 120}, .position = {-190, 540}});
  Backing(keys, engine::ui::Darker(pal::night, -0.35f), 60, 0);
  for (int i = 0; i < 3; ++i)
    panel.keyIcons[static_cast<size_t>(i)] =
        Ref<Image>(&Picture(Place(keys, {.name = "Key" + std::to_string(i),
                                         .anchor = {0, 0.5f},
                                         .size = {100, 100},
                                         .position = {10.0f + 120 * i, 0}}),
                            "icons/key.svg"));
  Object& refill = RoomSparkles(keys, "KeysRewardedParticles", {0, 0}, pal::coin, false).object();
  refill.SetActive(false);
  panel.keysRewardedParticles = Ref<Object>(&refill);
  panel.balance = Ref<Label>(&kit::Amount(
      Place(layer, {.name = "CoinsSlot", .anchor = {0.5f, 0}, .size = {300, 110}, .position = {200, 545}}),
      {.name = "Coins", .icon = "icons/coin.svg", .value = "0"}));
  // Grows from its centre.
  const glm::vec2 gridSize{3 * kChestCell.x + 40, 3 * kChestCell.y + 40};
  Object& grid =
      Place(layer,
            {.name = "Chests", .anchor = {0.5f, 0}, .size = gridSize, .position = {0, 680 + gridSize.y / 2}});
  grid.Get<engine::ui::Rect>()->pivot = {0.5f, 0.5f};
  panel.grid = Ref<Object>(&grid);
  auto& tall = layer.Add<TallRoom>();
  for (const char* name : {"TopPrize", "Keys", "CoinsSlot"})
    if (Object* o = layer.Find(name)) tall.Add(*o);
  tall.Add(grid);
  auto& g = grid.Add<engine::ui::Grid>();
  g.cellSize = kChestCell;
  g.spacing = {20, 20};
  for (size_t i = 0; i < panel.slots.size(); ++i) {
    Object& cell = grid.CreateChild("Chest" + std::to_string(i));
    cell.Add<engine::ui::Rect>().size = kChestCell;
    Backing(cell, engine::ui::Darker(pal::night, -0.2f), 36, 6).raycastTarget = true;
    auto& button = cell.Add<engine::ui::Button>();
    button.Own(button.onClick.Subscribe([p = Ref<ChestroomPanel>(&panel), i] {
      if (p) p->Click(i);
    }));
    ChestSlot& slot = panel.slots[i];
    slot.cell = Ref<Object>(&cell);
    slot.button = Ref<engine::ui::Button>(&button);
    // Above the chest, and its lock, which lies a little below its middle.
    slot.keyPoint = Ref<engine::ui::Rect>(
        Place(cell, {.name = "KeyPoint", .anchor = {0.5f, 0}, .size = {10, 10}, .position = {0, -150}})
            .Get<engine::ui::Rect>());
    Object& chest = Place(cell, {.name = "Closed", .size = {180, 180}});
    slot.chestImage = Ref<Image>(&Picture(chest, "icons/chest.svg"));
    slot.chest = Ref<Object>(&chest);
    slot.keySocket = Ref<engine::ui::Rect>(
        Place(chest, {.name = "KeySocket", .size = {10, 10}, .position = {0, 10}}).Get<engine::ui::Rect>());
    Object& glow = Place(cell, {.name = "PrizeGlow", .size = kChestCell + glm::vec2(40)});
    Picture(glow, "icons/glow.svg").color = {1, 0.9f, 0.5f, 0.9f};
    glow.SetActive(false);
    glow.SetSiblingIndex(0);  // behind the chest
    slot.xpGo = Ref<Object>(&glow);
    Object& prize = Place(cell, {.name = "Prize", .size = kChestCell});
    Object& prizeFace =
        Place(prize, {.name = "Face", .anchor = {0.5f, 0}, .size = {130, 130}, .position = {0, 18}});
    slot.prizeFace = Ref<Object>(&prizeFace);
    slot.face = Ref<Image>(&Backing(prizeFace, pal::coin, 32, 6));
    slot.icon = Ref<Image>(&Picture(Place(prizeFace, {.name = "Icon", .size = {96, 96}}), "icons/coin.svg"));
    slot.look = Ref<Object>(&Place(prizeFace, {.name = "Look", .size = {108, 108}}));
    slot.amount = Ref<Label>(&TextBox(
        prize, {.name = "Amount", .size = 54, .anchor = {0.5f, 1}, .box = {260, 70}, .position = {0, -10}}));
    prize.SetActive(false);
    slot.prize = Ref<Object>(&prize);
    Object& skinSparkles = RoomSparkles(cell, "SkinParticle", {0, -10}, pal::white, true).object();
    skinSparkles.SetActive(false);
    slot.particle = Ref<Object>(&skinSparkles);
  }
  Object& buttons =
      Place(layer, {.name = "Buttons", .anchor = {0.5f, 1}, .size = {1000, 200}, .position = {0, -90}});
  Object& hint =
      Place(layer, {.name = "KeysHint", .anchor = {0.5f, 1}, .size = {940, 150}, .position = {0, -115}});
  Backing(hint, engine::ui::Darker(pal::night, -0.2f), 75, 0);
  Picture(Place(hint, {.name = "Key", .anchor = {0, 0.5f}, .size = {110, 110}, .position = {30, 0}}),
          "icons/key.svg");
  Caption(hint, {.name = "Text",
                 .key = "chestroom.hint",
                 .size = 54,
                 .anchor = {1, 0.5f},
                 .box = {760, 130},
                 .position = {-30, 0},
                 .wrap = true});
  hint.SetActive(false);
  panel.hint = Ref<Object>(&hint);
  auto& video = kit::Button(buttons, {.name = "ChestroomVideoButton",
                                      .key = "chestroom.moreKeys",
                                      .style = kit::Style::video,
                                      .size = {520, 180},
                                      .fontSize = 70,
                                      .icon = "icons/video.svg"});
  video.object().Get<engine::ui::Rect>()->At({0, 0.5f}, {520, 180});
  auto& reward = video.object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&video);
  reward.def = {.oneShot = false, .rewardId = kVideoPlacement};
  PayLooks(reward, video.object());
  reward.Own(reward.OnReward.Subscribe([] {
    if (auto* room = ChestroomController::inst.Get()) room->OnUserRewarded();
  }));
  panel.video = Ref<Object>(&video.object());
  auto& back = kit::Button(buttons, {.name = "ChestroomBackButton",
                                     .key = "common.continue",
                                     .style = kit::Style::go,
                                     .onClick =
                                         [] {
                                           if (auto* room = ChestroomController::inst.Get()) room->Exit();
                                         },
                                     .size = {440, 180},
                                     .fontSize = 66});
  back.object().Get<engine::ui::Rect>()->At({1, 0.5f}, {440, 180});
  panel.back = Ref<Object>(&back.object());
  // Over everything in the room, letting taps through: the coin template goes first, as the burst's.
  Object& burst = layer.CreateChild("CoinBurst");
  burst.Add<engine::ui::Rect>().Fill();
  Picture(Place(burst, {.name = "Coin", .anchor = {0, 0}, .size = {60, 60}}), "icons/coin.svg");
  auto& coins = burst.Add<meta::widgets::CoinAnimScript>();
  coins.endPos = Ref<engine::ui::Rect>(layer.FindDeep("CoinsSlot")->Get<engine::ui::Rect>());
  panel.burst = Ref<meta::widgets::CoinAnimScript>(&coins);
  Object& won = RoomSparkles(top, "KeysRewardedParticles2", {0, 40}, pal::white, false).object();
  won.SetActive(false);
  panel.keysRewardedParticles2 = Ref<Object>(&won);
  layer.SetActive(false);
  return layer;
}

// Over the drawing, the fight and its result screens (a key is often reached after the winning blow),
// under the settings; it leaves whenever the drawing screen does, so the tab panels are not covered.
KeysPanel& BuildKeysPanel(Object& canvas, core::ui::UIManager& ui, core::controller::GameController& gc) {
  Object& holder = canvas.CreateChild("ChestroomKeysPanel");
  holder.Add<Rect>().Fill();
  int above = -1;
  for (const auto* layer : {&ui.layers.gameplay, &ui.layers.win, &ui.layers.rankUp, &ui.layers.gameover})
    if (*layer && (*layer)->parent() == &canvas) above = std::max(above, (*layer)->SiblingIndex());
  if (above >= 0) holder.SetSiblingIndex(above + 1);
  auto& panel = holder.Add<KeysPanel>();
  panel.drawLayer = ui.layers.draw;
  if (Object* column = ui.layers.draw ? ui.layers.draw->Find("LeftColumn") : nullptr)
    panel.leftColumn = Ref<Rect>(column->Get<Rect>());
  panel.settings = ui.layers.settings;
  panel.canvas = Ref<Object>(&canvas);
  panel.gc = Ref<core::controller::GameController>(&gc);
  Object& content = Place(
      holder,
      {.name = "ChestroomKeys", .anchor = {0, 0}, .size = KeysPanel::kSize, .position = KeysPanel::kIn});
  Backing(content, engine::ui::Darker(pal::night, 0.1f), 44, 0).color.a = 0.75f;
  panel.content = Ref<Object>(&content);
  panel.watch = engine::base::Watch::Number(
      "chestroom.keysPanel", [c = panel.content]() -> double { return c && c->activeSelf() ? 1 : 0; });
  // The next key's slot glows, and the count of the three stands under the panel.
  auto& steps = content.Add<meta::widgets::BlockSelector>();
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 at{0, KeysPanel::kKeyTop + KeysPanel::kKeyStep * static_cast<float>(i)};
    Object& next = Place(content, {.name = "NextKey" + std::to_string(i),
                                   .anchor = {0.5f, 0},
                                   .size = glm::vec2(KeysPanel::kKeySize + 30),
                                   .position = at - glm::vec2(0, 15)});
    Picture(next, "icons/glow.svg").color = {1, 0.85f, 0.3f, 0.8f};
    next.SetActive(false);
    steps.blocks[static_cast<size_t>(i)] = Ref<Object>(&next);
  }
  steps.imageCount = Ref<Label>(&Caption(content, {.name = "KeysCount",
                                                   .text = "0/3",
                                                   .size = 44,
                                                   .anchor = {0.5f, 1},
                                                   .box = {130, 56},
                                                   .position = {0, 60}}));
  steps.onReward = [] { core::controller::PlaySound("unlockChest"); };
  panel.steps = Ref<meta::widgets::BlockSelector>(&steps);
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 at{0, KeysPanel::kKeyTop + KeysPanel::kKeyStep * static_cast<float>(i)};
    Object& slot = Place(content, {.name = "Slot" + std::to_string(i),
                                   .anchor = {0.5f, 0},
                                   .size = glm::vec2(KeysPanel::kKeySize),
                                   .position = at});
    Picture(slot, "icons/key.svg").color.a = 0.25f;
    // Zooms about its middle as it lands.
    Object& key = slot.CreateChild("Key" + std::to_string(i));
    key.Add<Rect>().Fill();
    panel.keys[static_cast<size_t>(i)] = Ref<Image>(&Picture(key, "icons/key.svg"));
    key.SetActive(false);
  }
  content.SetActive(false);
  Object& fly =
      Place(holder, {.name = "PickedKey", .anchor = {0, 0}, .size = glm::vec2(KeysPanel::kFlySize)});
  fly.Get<Rect>()->pivot = {0.5f, 0.5f};
  Picture(fly, "icons/key.svg");
  fly.SetActive(false);
  panel.flyKey = Ref<Rect>(fly.Get<Rect>());
  return panel;
}

}  // namespace

void BindChestroom(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui,
                   core::ui::ShellHost& host) {
  auto& room = scene.Create("ChestroomController").Add<ChestroomController>();
  const auto& skins = battle::carts::SkinCatalog::Get();
  for (size_t k = 0; k < kPrizeKinds.size(); ++k) room.skinCounts[k] = skins.Count(kPrizeKinds[k]);
  room.Connect(gc);
  Object& canvas = ui.object();
  auto& panel = canvas.Add<ChestroomPanel>();
  panel.layer = Ref<Object>(&BuildRoom(canvas, panel, host));
  panel.Bind(room);
  // The development hook: the key A bursts coins in the room, paying nothing.
  scene.Create("Collectables").Add<meta::liveops::UICollectableController>().coinAnim = panel.burst;
  KeysPanel& keys = BuildKeysPanel(canvas, ui, gc);
  Object& burstFx = scene.Create("KeyPickupBurst");
  auto& fx = burstFx.Add<engine::render::ParticleSystem>();
  fx.settings.burst = 24;
  fx.settings.loop = false;
  fx.settings.startColor = {1, 0.77f, 0.15f, 1};  // the key's gold
  fx.settings.size = {0.25f, 0.45f};
  fx.settings.speed = {3, 7};
  keys.pickupFx = Ref<engine::render::ParticleSystem>(&fx);
  const Ref<KeysPanel> k(&keys);
  room.Listen(room.OnKeyAdded, [k](int held, glm::vec3 at) {
    if (!k) return;
    k->AddKey(held);
    k->Fly(at, held);
  });
  room.Listen(room.OnHideKeys, [k] {
    if (k) k->Hide(0);
  });

  Object& key = scene.Create("ChestroomKey");
  key.tag = "Key";
  key.Add<engine::render::MeshRenderer>(KeyMesh(), engine::render::Material{.color = glm::vec4(1)})
      .blobShadow = true;
  AddKeyGlints(key);
  auto& arenaKey = key.Add<ArenaKey>();
  arenaKey.level = Ref<battle::match::LevelManager>(scene.FindComponent<battle::match::LevelManager>(true));
  key.SetActive(false);
  room.Listen(room.OnKeyPlaced, [k = Ref<ArenaKey>(&arenaKey)](glm::vec3 at) {
    if (k) k->Place(at);
  });
}

}  // namespace scenes

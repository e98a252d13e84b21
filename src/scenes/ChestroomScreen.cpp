#include "scenes/ChestroomScreen.h"
#include "scenes/ScreenParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "battle/carts/Cart.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/match/LevelManager.h"
#include "battle/weapons/ScreenPoint.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/kit/Kit.h"
#include "meta/chestroom/ChestroomController.h"
#include "meta/liveops/UICollectableController.h"
#include "meta/widgets/RewardFlights.h"
#include "scenes/Confetti.h"

namespace scenes {

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using battle::carts::SkinType;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using meta::chestroom::ChestroomController;
using meta::chestroom::ChestroomPrize;

constexpr float kPickupRadius = 1.1f;  // world units from a piece of the player's cart to the key
constexpr float kKeyLift = 1.0f;       // world units above the cart's lowest piece
constexpr float kKeyScale = 1.6f;
constexpr float kRevealDelay = 0.6f;  // seconds from a chest's click to its prize showing
constexpr float kBackAfterVideo = 6;  // seconds the back button waits beside the video button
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
  static constexpr glm::vec2 kIn{34, 880}, kSize{130, 310};
  static constexpr float kOutX = -kSize.x - 40;  // off the left edge
  static constexpr float kKeySize = 80, kKeyTop = 20, kKeyStep = 95;
  static constexpr float kFlySize = 110;

  Ref<Object> content;
  std::array<Ref<Image>, 3> keys;  // the held keys' icons, over their dim slots
  Ref<Rect> flyKey;                // the key on its way from the arena
  Ref<engine::render::ParticleSystem> pickupFx;
  engine::base::Watch::Handle watch;  // "chestroom.keysPanel": 1 while the panel shows
  Ref<Object> drawLayer, settings;
  Ref<Object> canvas;  // where the pickup's screen point is read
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

  void Show(bool animate) {
    if (!content) return;
    content->SetActive(true);
    const int held = Held();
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
      if (self) Confetti(self->object(), KeyCentre(held - 1));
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
  static glm::vec2 KeyCentre(int i) {
    return kIn + glm::vec2(kSize.x / 2, kKeyTop + kKeyStep * static_cast<float>(i) + kKeySize / 2);
  }

 private:
  engine::tween::Tween hiding_;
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
  Ref<Object> chest, prize;
  Ref<Image> face, icon;
  Ref<Label> amount;
  Ref<engine::ui::Button> button;
  bool redeemed = false;
};

// The room of nine chests: each key opens one, the top prize shows above, a video gives three more keys.
class ChestroomPanel : public engine::scene::Comp<ChestroomPanel> {
 public:
  Ref<Object> layer, back, video;
  std::array<ChestSlot, ChestroomController::kChests> slots;
  std::array<Ref<Image>, 3> keyIcons;
  Ref<Image> topFace, topIcon;
  Ref<Label> topAmount;
  Ref<Label> balance;
  Ref<meta::widgets::CoinAnimScript> burst;
  float sinceVideoShown = -1;

  void Bind(ChestroomController& room) {
    Listen(room.OnRoomShown, [this] { Open(); });
    Listen(room.OnRoomHidden, [this] {
      if (layer) layer->SetActive(false);
    });
    Listen(room.OnKeysRefilled, [this] { Refresh(); });
  }

  void Open() {
    auto* room = ChestroomController::inst.Get();
    if (!room || !layer) return;
    for (ChestSlot& s : slots) {
      s.redeemed = false;
      if (s.prize) s.prize->SetActive(false);
      if (s.chest) s.chest->SetActive(true);
      if (s.button) s.button->interactable = true;
    }
    ShowTop(room->TopPrize(), room->skin());
    shownCoins_ = room->gc ? room->gc->Coins() : 0;
    if (balance) balance->text = std::to_string(shownCoins_);
    layer->SetActive(true);
    Refresh();
  }

  void Click(size_t i) {
    auto* room = ChestroomController::inst.Get();
    ChestSlot& slot = slots[i];
    if (!room || slot.redeemed) return;
    const auto prize = room->OpenChest();  // paid and saved here; the reveal only shows it
    if (!prize) return;
    slot.redeemed = true;
    if (slot.button) slot.button->interactable = false;
    core::controller::PlaySound("clickPop");
    engine::tween::Tweens::Of(scene()).DelayedCall(
        *this, kRevealDelay, [this, i, p = *prize] { Reveal(i, p); }, true);
    Refresh();
  }

  void Update(float dt) override {
    if (sinceVideoShown < 0) return;
    sinceVideoShown += dt;
    if (sinceVideoShown >= kBackAfterVideo && back && !back->activeSelf()) back->SetActive(true);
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
    if (video) video->SetActive(offerVideo);
    sinceVideoShown = offerVideo ? 0 : -1;
    if (back) back->SetActive(keys == 0 && !offerVideo);
  }

 private:
  void ShowTop(const ChestroomPrize& top, const meta::chestroom::SkinChoice& skin) {
    const bool isSkin = top.isSkin;
    if (topAmount) topAmount->object().SetActive(!isSkin);
    if (topAmount) topAmount->text = std::to_string(top.currencyValue);
    Dress(topFace, topIcon, isSkin, skin);
  }
  static void Dress(const Ref<Image>& face, const Ref<Image>& icon, bool isSkin,
                    const meta::chestroom::SkinChoice& skin) {
    const auto kind = static_cast<size_t>(std::clamp(skin.typeIndex, 0, 2));
    const auto* def = battle::carts::SkinCatalog::Get().Find(kPrizeKinds[kind], skin.skinIndex);
    if (face)
      face->color =
          isSkin && def ? engine::ui::Color{def->color.r, def->color.g, def->color.b, 1} : pal::coin;
    if (icon) icon->texture = isSkin ? kKindIcons[kind] : "icons/coin.svg";
  }
  void Reveal(size_t i, const ChestroomPrize& prize) {
    ChestSlot& slot = slots[i];
    auto* room = ChestroomController::inst.Get();
    if (slot.chest) slot.chest->SetActive(false);
    if (slot.prize) slot.prize->SetActive(true);
    if (slot.amount) {
      slot.amount->text = "+" + std::to_string(prize.currencyValue);
      slot.amount->object().SetActive(!prize.isSkin);
    }
    if (room) Dress(slot.face, slot.icon, prize.isSkin, room->skin());
    core::controller::PlaySound(prize.isSkin ? "unlockChest" : "chestOpening");
    if (!prize.isSkin) BurstFrom(slot);
  }
  // The prize was paid at the click; the coins fly from the chest to the balance, which then counts up.
  void BurstFrom(const ChestSlot& slot) {
    auto* room = ChestroomController::inst.Get();
    const auto* from = slot.button ? slot.button->object().Get<engine::ui::Rect>() : nullptr;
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
  int shownCoins_ = 0;  // where the balance's count-up ends
};

Object& BuildRoom(Object& canvas, ChestroomPanel& panel, core::ui::ShellHost& host) {
  Object& layer = kit::Screen(canvas, "ChestroomLayer");
  Dim(layer);
  layer.Find("Dim")->Get<Image>()->color.a = 1;  // a room of its own: nothing of the round shows through
  Keyed(kit::Title(Place(layer, "TitleSlot", {0.5f, 0}, {900, 150}, {0, 40}), "CHEST ROOM", {120, 150, 900}),
        "chestroom.title");
  Object& top = Place(layer, "TopPrize", {0.5f, 0}, {520, 280}, {0, 230});
  Backing(top, pal::paper, 44, 8);
  Keyed(TextBox(top, "Caption", "TOP PRIZE", 52, {0.5f, 0}, {480, 70}, {0, 14}, pal::night),
        "chestroom.topPrize");
  Object& face = Place(top, "Face", {0.5f, 0}, {170, 170}, {0, 90});
  panel.topFace = Ref<Image>(&Backing(face, pal::coin, 40, 6));
  panel.topIcon = Ref<Image>(&Picture(Place(face, "Icon", {0.5f, 0.5f}, {120, 120}), "icons/coin.svg"));
  panel.topAmount = Ref<Label>(&TextBox(top, "Amount", "0", 56, {1, 0.5f}, {150, 70}, {-10, 40}, pal::night));
  Object& keys = Place(layer, "Keys", {0.5f, 0}, {380, 120}, {-190, 540});
  Backing(keys, engine::ui::Darker(pal::night, -0.35f), 60, 0);
  for (int i = 0; i < 3; ++i)
    panel.keyIcons[static_cast<size_t>(i)] = Ref<Image>(
        &Picture(Place(keys, "Key" + std::to_string(i), {0, 0.5f}, {100, 100}, {10.0f + 120 * i, 0}),
                 "icons/key.svg"));
  panel.balance = Ref<Label>(&kit::Amount(Place(layer, "CoinsSlot", {0.5f, 0}, {300, 110}, {200, 545}),
                                          "Coins", "icons/coin.svg", "0"));
  Object& grid = Place(layer, "Chests", {0.5f, 0}, {3 * kChestCell.x + 40, 3 * kChestCell.y + 40}, {0, 680});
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
    slot.button = Ref<engine::ui::Button>(&button);
    Object& chest = Place(cell, "Closed", {0.5f, 0.5f}, {180, 180});
    Picture(chest, "icons/chest.svg");
    slot.chest = Ref<Object>(&chest);
    Object& prize = Place(cell, "Prize", {0.5f, 0.5f}, kChestCell);
    Object& prizeFace = Place(prize, "Face", {0.5f, 0}, {130, 130}, {0, 18});
    slot.face = Ref<Image>(&Backing(prizeFace, pal::coin, 32, 6));
    slot.icon = Ref<Image>(&Picture(Place(prizeFace, "Icon", {0.5f, 0.5f}, {96, 96}), "icons/coin.svg"));
    slot.amount = Ref<Label>(&TextBox(prize, "Amount", "", 54, {0.5f, 1}, {260, 70}, {0, -10}));
    prize.SetActive(false);
    slot.prize = Ref<Object>(&prize);
  }
  Object& buttons = Place(layer, "Buttons", {0.5f, 1}, {1000, 200}, {0, -90});
  auto& video = Keyed(kit::Button(buttons, "ChestroomVideoButton", "", kit::Style::video, {},
                                  {{520, 180}, 70, "icons/video.svg"}),
                      "chestroom.moreKeys");
  video.object().Get<engine::ui::Rect>()->At({0, 0.5f}, {520, 180});
  auto& reward = video.object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&video);
  reward.def = {.oneShot = false, .rewardId = kVideoPlacement};
  reward.Own(reward.OnReward.Subscribe([] {
    if (auto* room = ChestroomController::inst.Get()) room->OnUserRewarded();
  }));
  panel.video = Ref<Object>(&video.object());
  auto& back = Keyed(kit::Button(buttons, "ChestroomBackButton", "", kit::Style::go,
                                 [] {
                                   if (auto* room = ChestroomController::inst.Get()) room->Exit();
                                 },
                                 {{440, 180}, 66, {}}),
                     "common.continue");
  back.object().Get<engine::ui::Rect>()->At({1, 0.5f}, {440, 180});
  panel.back = Ref<Object>(&back.object());
  // Over everything in the room, letting taps through: the coin template goes first, as the burst's.
  Object& burst = layer.CreateChild("CoinBurst");
  burst.Add<engine::ui::Rect>().Fill();
  Picture(Place(burst, "Coin", {0, 0}, {60, 60}), "icons/coin.svg");
  auto& coins = burst.Add<meta::widgets::CoinAnimScript>();
  coins.endPos = Ref<engine::ui::Rect>(layer.FindDeep("CoinsSlot")->Get<engine::ui::Rect>());
  panel.burst = Ref<meta::widgets::CoinAnimScript>(&coins);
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
  panel.settings = ui.layers.settings;
  panel.canvas = Ref<Object>(&canvas);
  panel.gc = Ref<core::controller::GameController>(&gc);
  Object& content = Place(holder, "ChestroomKeys", {0, 0}, KeysPanel::kSize, KeysPanel::kIn);
  Backing(content, engine::ui::Darker(pal::night, 0.1f), 44, 0).color.a = 0.75f;
  panel.content = Ref<Object>(&content);
  panel.watch = engine::base::Watch::Number(
      "chestroom.keysPanel", [c = panel.content]() -> double { return c && c->activeSelf() ? 1 : 0; });
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 at{0, KeysPanel::kKeyTop + KeysPanel::kKeyStep * static_cast<float>(i)};
    Object& slot = Place(content, "Slot" + std::to_string(i), {0.5f, 0}, glm::vec2(KeysPanel::kKeySize), at);
    Picture(slot, "icons/key.svg").color.a = 0.25f;
    // Zooms about its middle as it lands.
    Object& key = slot.CreateChild("Key" + std::to_string(i));
    key.Add<Rect>().Fill();
    panel.keys[static_cast<size_t>(i)] = Ref<Image>(&Picture(key, "icons/key.svg"));
    key.SetActive(false);
  }
  content.SetActive(false);
  Object& fly = Place(holder, "FlyingKey", {0, 0}, glm::vec2(KeysPanel::kFlySize));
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
  auto& arenaKey = key.Add<ArenaKey>();
  arenaKey.level = Ref<battle::match::LevelManager>(scene.FindComponent<battle::match::LevelManager>(true));
  key.SetActive(false);
  room.Listen(room.OnKeyPlaced, [k = Ref<ArenaKey>(&arenaKey)](glm::vec3 at) {
    if (k) k->Place(at);
  });
}

}  // namespace scenes

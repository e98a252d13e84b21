#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/carts/Cart.h"
#include "battle/carts/LookFace.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/effects/Props.h"
#include "battle/match/LevelManager.h"
#include "battle/weapons/ScreenPoint.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "core/ui/Confetti.h"
#include "core/ui/ScreenParts.h"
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

namespace meta::chestroom {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using battle::carts::SkinType;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using engine::tween::Ease;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;

// Shows an effect object and plays its particles from the start.
void ShowEffect(const Ref<Object>& o);

engine::ui::Rect* RectOf(const Ref<Object>& o);
engine::ui::Rect* RectOf(const Ref<Image>& i);

// Shows a button at nothing and grows it to its size after the delay.
void PopIn(const Ref<Object>& button, float delay);
void Hide(const Ref<Object>& button);

constexpr int kPrizeCoins = 30;        // coins in the burst of a coin prize
constexpr float kCountUpDelay = 0.7f;  // seconds from the burst to the balance counting up
constexpr float kCountUpSeconds = 0.8f;

// The chooser's kinds (0 hats, 1 balls, 2 wheels) as the catalogue's.
constexpr std::array<SkinType, 3> kPrizeKinds{SkinType::hat, SkinType::ball, SkinType::wheel};
constexpr std::array<const char*, 3> kKindIcons{"icons/hat.svg", "icons/ball.svg", "icons/wheel.svg"};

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

}  // namespace meta::chestroom

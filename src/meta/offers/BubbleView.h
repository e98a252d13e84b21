#pragma once
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "core/config/RemoteConfigsLoader.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offers/BubbleCadence.h"
#include "meta/upgrades/UpgradeService.h"
#include "meta/widgets/RewardFlights.h"
#include "platform/prefs/Preferences.h"

namespace meta::offers {

namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using core::controller::GameController;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;

// A cosmetic draw in [a, b).
float Uniform(float a, float b);

// Design units the bubble roams: a band standing on the parts tray and the ink pots (its foot this far
// above the screen's foot), between the chest keys on the left and the side column on the right.
constexpr glm::vec2 kBounds{700, 250};
constexpr float kBoundsFoot = 840;
constexpr float kRadius = 90;                                      // design units
constexpr float kSpeed = 160;                                      // design units per second
constexpr float kMinLeg = 1.5f, kMaxLeg = 3.5f, kWobbleEvery = 3;  // seconds
constexpr float kPopIn = 1;                                        // seconds
constexpr int kPopCoins = 14;  // coins that burst from the popped bubble toward the counter
constexpr const char* kPlacement = "reward_bubble";

class BubbleView : public engine::scene::Comp<BubbleView> {
 public:
  Ref<GameController> gc;
  Ref<core::ui::UIManager> ui;
  Ref<Object> bubble;
  Ref<engine::ui::Rect> rect;
  Ref<engine::ui::Image> face;
  Ref<engine::ui::Label> value;
  Ref<meta::widgets::CoinAnimScript> burst;  // over the whole screen, for the pop's coins
  std::optional<meta::offers::BubbleCadence> cadence;
  bool wasOnDraw = false, shown = false, paying = false;
  bool passesTouch = false;  // this frame, while a stroke is drawn
  engine::base::Watch::Handle watch, passWatch;

  void Begin() {
    if (!gc || !gc->loadedData()) return;
    cadence.emplace(platform::prefs::Preferences::Get(),
                    core::config::RemoteConfigsLoader::Get<core::config::BubbleRewardConfig>());
  }

  int Value() const {
    const auto& config = core::config::RemoteConfigsLoader::Get<core::config::BubbleRewardConfig>();
    auto* upgrades = meta::upgrades::UpgradeService::inst.Get();
    const int cheapest = upgrades && upgrades->manager ? upgrades->manager->CheapestPrice() : 0;
    return meta::offers::BubbleValue(cheapest, gc->GetWinRewardAmount(-1), gc->Coins(), config.rewardPercent,
                                     config.minReward);
  }

  void Update(float dt) override {
    if (!gc || !gc->loadedData() || !ui) return;
    const bool onDraw = core::controller::Flags().RandomRewardBubbleConfig && ui->layers.draw &&
                        ui->layers.draw->activeSelf() && gc->State() == core::controller::States::draw &&
                        !(ui->layers.settings && ui->layers.settings->activeSelf());
    if (onDraw && !wasOnDraw) {
      if (!cadence) Begin();
      const int games = gc->data().gamesPlayed;
      if (cadence->TryShow(games, true, OrvanePellix::IsRewardedVideoAvailable())) Show();
      // Asked again after the showing's own writes: a bubble that is due counts even without a video,
      // and a first one that restarted its interval on appearing does not.
      if (cadence->CanShow(games, true))
        OrvanePellix::TrackCustomEventWithContext("RewardBubbleInstantiated");
    }
    if (!onDraw && shown) Hide();
    wasOnDraw = onDraw;
    if (shown) Move(dt);
  }

  void Show() {
    shown = true;
    bubble->SetActive(true);
    value->text = "+" + std::to_string(Value());
    rect->offset = RandomPoint();
    age_ = 0;
    NewLeg();
  }
  void Hide() {
    shown = false;
    if (bubble) bubble->SetActive(false);
  }

  void Tap() {
    if (!shown || paying || !cadence || !cadence->due()) return;
    paying = true;
    OrvanePellix::ShowRewardedVideo(
        [self = Ref<BubbleView>(this)](bool watched) {
          if (!self) return;
          self->paying = false;
          if (watched) self->Pop();
        },
        kPlacement);
  }

  // Pays once: the cadence forgets the bubble before the coins are saved.
  void Pop() {
    if (!gc || !cadence || !cadence->due()) return;
    cadence->Popped(gc->data().gamesPlayed);
    OrvanePellix::TrackCustomEventWithContext("BubbleRVWatched");
    core::services::Taptic::Medium();
    const int amount = Value();
    gc->GiveCoins(amount);
    if (ui) ui->Splash(0, amount);
    core::controller::PlaySound("coinDrop");
    gc->Save();
    BurstCoins();
    Hide();
  }

 private:
  void BurstCoins() {
    auto* coins = burst.Get();
    const auto* area = coins ? coins->object().Get<engine::ui::Rect>() : nullptr;
    if (!area || !rect) return;
    coins->PlayAnim(kPopCoins, rect->box().Center() - area->box().min);
  }
  glm::vec2 RandomPoint() const {
    const glm::vec2 room = kBounds - glm::vec2(2 * kRadius);
    return {room.x * Uniform(-0.5f, 0.5f), room.y * Uniform(-0.5f, 0.5f)};
  }
  void NewLeg() {
    glm::vec2 d{Uniform(-1, 1), Uniform(-1, 1)};
    direction_ = glm::length(d) > 1e-3f ? glm::normalize(d) : glm::vec2{1, 0};
    leg_ = Uniform(kMinLeg, kMaxLeg);
    legAge_ = 0;
  }
  bool Inside(glm::vec2 p) const {
    const glm::vec2 half = kBounds * 0.5f - glm::vec2(kRadius);
    return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y;
  }
  void Move(float dt) {
    age_ += dt;
    legAge_ += dt;
    glm::vec2& p = rect->offset;
    if (!Inside(p)) {
      direction_ = -direction_;
      leg_ = Uniform(kMinLeg, kMaxLeg);
      legAge_ = 0;
      p = glm::clamp(p, -(kBounds * 0.5f - glm::vec2(kRadius)), kBounds * 0.5f - glm::vec2(kRadius));
    } else if (legAge_ > leg_) {
      NewLeg();
    }
    glm::vec2 v = direction_ + glm::vec2(1) * 0.5f * std::sin(3 * age_);
    v = glm::length(v) > 1e-3f ? glm::normalize(v) : direction_;
    const glm::vec2 step = last_ + (v - last_) * 0.9f;
    p += step * kSpeed * dt;
    last_ = v;
    // Grows in with a bounce, then swells now and then.
    const float in = std::min(age_ / kPopIn, 1.0f);
    float scale = 1 - std::pow(1 - in, 3.0f) * std::cos(in * 9.0f);
    const float w = std::fmod(age_, kWobbleEvery);
    if (age_ > kPopIn && w < 0.5f) scale *= 1 + 0.15f * std::sin(w / 0.5f * 6.2832f);
    rect->zoom = std::max(scale, 0.05f);  // the coin and the amount grow with it
    // With the fixed raycast a finger drawing on the paper passes through the bubble, which answers again
    // once it lifts; without it the bubble takes the finger and the stroke pauses over it.
    const auto& input = engine::input::Input::Get();
    passesTouch = core::controller::Flags().RVBubbleFixedRaycast && input.Held() && !input.overInterface;
    if (face) face->raycastTarget = !passesTouch;
  }
  glm::vec2 direction_{1, 0}, last_{1, 0};
  float leg_ = 2, legAge_ = 0, age_ = 0;
};

}  // namespace meta::offers

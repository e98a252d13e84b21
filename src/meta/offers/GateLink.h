#pragma once
#include <cmath>

#include "core/controller/GameController.h"
#include "core/services/AdsManager.h"
#include "core/services/AnalyticsHelpers.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/ScreenParts.h"
#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/Kit.h"
#include "meta/liveops/InactivityScreenController.h"
#include "meta/offers/OfflineGate.h"
#include "platform/sdk/Sdk.h"

namespace meta::offers {

namespace kit = engine::ui::kit;
using namespace core::ui::parts;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;

constexpr float kShakeSeconds = 0.5f, kShakePeriod = 0.15f, kShakeWidth = 40;  // seconds, design units

// The controller's gate, over the process's one.
struct GateLink : engine::scene::Comp<GateLink>, core::controller::GateHooks {
  Ref<Object> popup;
  Ref<engine::ui::Rect> retry;
  float shake = -1;      // real seconds into the try-again button's shake, or below 0
  bool adAside = false;  // the idle screen's rectangle ad is hidden under the pop-up
  engine::base::Watch::Handle popupWatch, scaleWatch, adWatch;

  void TryStartGame(std::function<void()> onStart) override {
    OfflineGate::Get().TryStartGame(std::move(onStart));
  }
  void RegisterToInGameDisconnection(std::function<void()> off, std::function<void()> on) override {
    OfflineGate::Get().Register(std::move(off), std::move(on));
  }
  void UnregisterFromInGameDisconnection() override { OfflineGate::Get().Unregister(); }

  // Runs on real time: the checks go on while the game is frozen.
  void Update(float) override {
    OfflineGate& gate = OfflineGate::Get();
    gate.Tick(engine::time::Frame().unscaledDeltaTime);
    if (popup && popup->activeSelf() != gate.popupShown()) popup->SetActive(gate.popupShown());
    KeepAdAside(gate.popupShown());
    if (shake >= 0 && retry) {
      shake += engine::time::Frame().unscaledDeltaTime;
      const float t = std::min(shake, kShakeSeconds);
      retry->offset.x = kShakeWidth * std::sin(6.2832f * t / kShakePeriod) * (1 - t / kShakeSeconds);
      if (shake >= kShakeSeconds) shake = -1;
    }
  }
  void Retry() {
    if (!OfflineGate::Get().ManualRetry()) shake = 0;
  }

  // The rectangle ad is drawn over every canvas and would cover the try-again button: it steps aside
  // while the pop-up is up and comes back for an idle screen that still waits under it.
  void KeepAdAside(bool popupShown) {
    if (!popupShown && !adAside) return;
    auto* idle = meta::liveops::InactivityScreenController::Instance();
    const bool aside = popupShown && idle && idle->IsShowing();
    if (aside == adAside) return;
    adAside = aside;
    if (aside)
      core::services::AdsManager::Mrec().Hide();
    else if (idle && idle->IsShowing())
      idle->ShowMrecCentered(meta::liveops::InactivityScreenController::kPlacement);
  }
};

}  // namespace meta::offers

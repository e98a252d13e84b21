/*
 * Connects the shared OfflineGate to the device and the controller, and builds the no-connection
 * layer. Connect gives the gate its device functions once per process, while the canvas, its
 * GateLink and the card are made anew at each binding. The controller reaches the gate through the
 * link, and the try-again button calls the link's Retry. The gate's configuration follows later,
 * from the SDK's init event.
 */
#include "scenes/OfflinePopup.h"
#include "core/ui/ScreenParts.h"

#include <cmath>

#include "core/controller/GameController.h"
#include "core/services/AdsManager.h"
#include "core/services/AnalyticsHelpers.h"
#include "core/services/OrvanePellix.h"
#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/Kit.h"
#include "meta/liveops/InactivityScreenController.h"
#include "meta/offers/GateLink.h"
#include "meta/offers/OfflineGate.h"
#include "platform/sdk/Sdk.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using meta::offers::GateLink;

namespace kit = engine::ui::kit;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using meta::offers::OfflineGate;

// The gate is shared and outlasts a scene, so a second binding returns at the flag and keeps the
// functions already set. The lambdas capture nothing, so none of them can hold on to an object of
// an old scene.
void Connect() {
  static bool wired = false;
  if (wired) return;
  wired = true;
  OfflineGate::Get().SetDevice(
      {[] { return platform::sdk::Sdk::Get().reachability.IsOnline(); },
       [] { return core::services::AnalyticsStorageHelper::Instance().GetGameCount(); },
       [](const char* name) {
         // The game count is read as the event is sent, not when the gate was connected, and goes
         // out as text to the two providers named here.
         OrvanePellix::TrackCustomEventWithContext(
             name,
             {{"Game_count",
               std::to_string(core::services::AnalyticsStorageHelper::Instance().GetGameCount())}},
             "custom",
             std::vector{OrvanePellix::AnalyticsProvider::GameAnalytics,
                         OrvanePellix::AnalyticsProvider::OrvaneAnalytics});
       }});
}

}  // namespace

void BindOfflineGate(engine::scene::Scene& scene, core::controller::GameController& gc) {
  Connect();
  Object& canvas = scene.Create("OfflineCanvas");
  canvas.Add<engine::ui::Canvas>().sortOrder = 90;  // over the game, under the transition
  auto& link = canvas.Add<GateLink>();
  // The controller asks its gate hook, which from here on is answered by this scene's link.
  gc.hooks.gate.Bind(link);
  // The configuration arrives with the SDK; until then the gate lets everything through.
  OrvanePellix::SubscribeOnInitFinishedEvent([](const auto&) {
    // Read inside the callback, because the item is wanted as it stands once the SDK has finished
    // starting. Nothing from the scene is captured.
    OfflineGate::Get().SetConfig(OrvanePellix::GetItemOrDefault<core::config::PlaneModeConfig>());
  });
  Object& layer = kit::Screen(canvas, "OfflineLayer");
  Dim(layer);
  Object& card = kit::Card(layer, "OfflineCard", {.spacing = 36});
  Keyed(kit::Title(card, "NO CONNECTION", {110, 150}), "offline.noConnection");
  Keyed(
      kit::Text(card, "Connect to the internet to keep playing.", {60, 170, 0, kit::palette::night, 0, true}),
      "offline.connect");
  auto& retry = Keyed(kit::Button(card, "OfflineRetryButton", "", kit::Style::go,
                                  [l = Ref<GateLink>(&link)] {
                                    if (l) l->Retry();
                                  }),
                      "common.tryAgain");
  // The link gets the button's Rect for the shake that answers a failed try.
  link.retry = Ref<engine::ui::Rect>(retry.object().Get<engine::ui::Rect>());
  link.popup = Ref<Object>(&layer);
  // This asks the gate whether its pop-up is shown, not whether the layer below is active, so the
  // two can be compared. The next two watches also read shared state and need no reference to the
  // scene.
  link.popupWatch = engine::base::Watch::Number("offline.popup",
                                                [] { return OfflineGate::Get().popupShown() ? 1.0 : 0.0; });
  link.scaleWatch = engine::base::Watch::Number("time.scale", [] { return engine::time::Frame().timeScale; });
  link.adWatch = engine::base::Watch::Number("ads.rectangleShown", [] {
    return platform::sdk::Sdk::Get().ads.Unit(platform::sdk::AdFormat::rectangle).IsShowing() ? 1.0 : 0.0;
  });
  layer.SetActive(false);
}

}  // namespace scenes

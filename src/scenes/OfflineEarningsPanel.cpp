/*
 * Builds the welcome-back card on a canvas of its own and hands its texts and layer to an
 * OfflineEarningsView. The layer starts hidden, and the controller's data-loaded event passes
 * control to the view. From there the video button leads to TripleCoinRV and the claim button to
 * ClaimBtn. The callbacks hold the view by Ref, so they do nothing once it is gone.
 */
#include "scenes/OfflineEarningsPanel.h"
#include "core/ui/ScreenParts.h"

#include <optional>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/AnalyticsController.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/UIManager.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offers/OfflineEarnings.h"
#include "meta/offers/OfflineEarningsView.h"
#include "platform/prefs/Preferences.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
using core::controller::GameController;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using engine::time::Clock;
using meta::offers::OfflineEarnings;
using meta::offers::OfflineEarningsView;

}  // namespace

void BindOfflineEarnings(engine::scene::Scene& scene, GameController& gc, core::ui::UIManager& ui) {
  Object& canvas = scene.Create("OfflineEarningsCanvas");
  canvas.Add<engine::ui::Canvas>().sortOrder = 80;  // over the menus, under the offline gate
  // The view sits on the canvas and not on the layer, so hiding the layer leaves the view's own
  // object active.
  auto& v = canvas.Add<OfflineEarningsView>();
  v.gc = Ref<GameController>(&gc);
  v.ui = Ref<core::ui::UIManager>(&ui);
  Object& layer = kit::Screen(canvas, "OfflineEarningsLayer");
  Dim(layer);
  Object& card = kit::Card(layer, "OfflineEarningsCard", {.spacing = 34});
  Keyed(kit::Title(card, "WELCOME BACK!", {110, 150}), "offline.welcomeTitle");
  // Left empty here; the view sets the words through this reference.
  v.welcomebackText =
      Ref<engine::ui::Label>(&kit::Text(card, "", {54, 200, 0, kit::palette::night, 0, true}));
  Object& row = Place(card, "Payment", {0.5f, 0.5f}, {800, 130});
  v.coinsText = Ref<engine::ui::Label>(
      &kit::Amount(row, "OfflineEarningsCoins", "icons/coin.svg", "0", {{380, 120}, 72}));
  // One Ref is copied into each callback below, so none of them depends on the local v.
  const Ref<OfflineEarningsView> ref(&v);
  kit::Button(card, "OfflineTripleButton", "x3", kit::Style::video,
              [ref] {
                if (ref) ref->TripleCoinRV();
              },
              {{620, 170}, 76, "icons/video.svg"});
  Keyed(kit::Button(card, "OfflineClaimButton", "", kit::Style::go,
                    [ref] {
                      if (ref) ref->ClaimBtn();
                    }),
        "quests.claim");
  v.view = Ref<Object>(&layer);
  // Hidden before the listener is added, so whatever OnDataLoaded does to the layer comes after
  // this and is not undone by it.
  layer.SetActive(false);
  v.Listen(gc.OnDataLoaded, [ref] {
    if (ref) ref->OnDataLoaded();
  });
  v.shownWatch =
      engine::base::Watch::Number("offlineEarnings.shown", [ref] { return ref && ref->shown() ? 1.0 : 0.0; });
  // Earnings may be unset, so it is tested before the visit is read; until then the watch gives 0.
  v.rewardWatch = engine::base::Watch::Number("offlineEarnings.reward", [ref]() -> double {
    return ref && ref->earnings ? ref->earnings->visit().rewardCoins : 0;
  });
}

}  // namespace scenes

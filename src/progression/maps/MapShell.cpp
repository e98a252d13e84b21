/*
 * Puts the level map over the game's screens and hands control back when it closes. A won round
 * reaches Offer as a post-round step, which runs ShowMapWin; the map's OnMapShown or the finish
 * panel's button then calls PreNextLevel. The drawing screen's button goes the other way, through
 * ShowMap and back through HideMap. The controller's state and sequence_ decide which way back
 * applies. The map is fetched from MapManagerFactory when needed and is not kept here.
 */
#include "progression/maps/MapShell.h"

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "core/services/OrvanePellix.h"
#include "engine/base/Log.h"
#include "progression/maps/IMapManager.h"
#include "progression/maps/MapManager.h"

namespace progression::maps {

using core::controller::GameController;
using core::controller::States;
using core::save::SaveManager;

namespace {
void Show(const engine::scene::Ref<engine::scene::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void MapShell::Connect(GameController& gc) {
  gc_ = engine::scene::Ref<GameController>(gc);
  gc.AddPostRoundStep("map", [self = engine::scene::Ref<MapShell>(this)] { return self && self->Offer(); });
  // The event's state is the SDK's to give: once the scene has started, the button waits for it.
  Listen(gc.OnInitialized, [self = engine::scene::Ref<MapShell>(this)] {
    if (!self) return;
    // The shell may be gone by the time the SDK reports, so self is tested again inside the
    // callback.
    const auto id = core::services::OrvanePellix::SubscribeOnInitFinishedEvent([self](auto&) {
      if (self) self->Refresh();
    });
    if (id)
      self->Own(engine::scene::Subscription(
          [id] { core::services::OrvanePellix::UnSubscribeOnInitFinishedEvent(id); }));
  });
}

bool MapShell::Offer() {
  IMapManager* map = MapManagerFactory::inst();
  // The win step walks from the level just won: after a loss there is none.
  const bool offered = core::controller::Flags().mapEnabled && map && !map->isEventFinished() && gc_ &&
                       gc_->State() == States::win && !SaveManager::Flags.Get(MapManager::kShownFlag, true);
  if (!offered) {
    Show(finishPanel, false);
    Show(welcomePanel, false);
    return false;
  }
  ShowMapWin();
  // With the flag set, a second Offer returns false until something clears it.
  SaveManager::Flags.Set(MapManager::kShownFlag, true);
  return true;
}

void MapShell::Refresh() {
  IMapManager* map = MapManagerFactory::inst();
  Show(mapButton,
       core::controller::Flags().mapEnabled && map && map->isEventStarted() && !map->isEventFinished());
}

void MapShell::CoverScreens() {
  Show(mapLayer, true);
  Show(drawLayer, false);
  Show(winLayer, false);
  Show(gameoverLayer, false);
  Show(rankUpLayer, false);
  // Only draw becomes menu. Win and gameover stay as they are, because HideMap reads them to tell
  // a post-round map from one opened by the button.
  if (GameController* gc = gc_.Get(); gc && gc->State() == States::draw) gc->SetState(States::menu);
}

void MapShell::ShowMap() {
  IMapManager* map = MapManagerFactory::inst();
  if (!map) return;
  CoverScreens();
  Show(closeButton, true);
  map->ShowMapInfo();
}

void MapShell::ShowMapWin() {
  engine::base::Log::Info("ShowMapWin");
  IMapManager* map = MapManagerFactory::inst();
  if (!map) return;
  CoverScreens();
  // The step ends by itself or in the finish panel, so there is nothing to close by hand.
  Show(closeButton, false);
  sequence_ = true;
  // Listening first: on the last point the finish is raised at once, inside ShowMapWin.
  Listen(map->OnMapShown, [self = engine::scene::Ref<MapShell>(this)] {
    if (self && self->gc_) self->gc_->PreNextLevel();
  });
  Listen(map->OnMapFinish, [self = engine::scene::Ref<MapShell>(this)] {
    if (self) self->ShowMapFinish();
  });
  map->ShowMapWin();
}

void MapShell::ShowMapWelcome() {
  Show(welcomePanel, true);
  Show(closeButton, true);
  Show(mapButton, true);
}

void MapShell::ShowMapFinish() { Show(finishPanel, true); }

void MapShell::CloseFinish() {
  Show(finishPanel, false);
  Refresh();
  if (sequence_ && gc_) {
    gc_->PreNextLevel();
    return;
  }
  HideMap();
}

bool MapShell::HideForTab() {
  GameController* gc = gc_.Get();
  // After a result the map belongs to the post-round sequence, which goes on from its own buttons.
  if (!gc || (gc->State() != States::draw && gc->State() != States::menu)) return false;
  IMapManager* map = MapManagerFactory::inst();
  // The map counts as up when either the shell's layer or the map's own container is on.
  if (!(mapLayer && mapLayer->activeSelf()) && !(map && map->isMapActive())) return false;
  Show(welcomePanel, false);
  Show(finishPanel, false);
  HideMap();
  return true;
}

void MapShell::HideMap() {
  GameController* gc = gc_.Get();
  if (!gc) return;
  // After a result, closing moves the round on and leaves the layers alone; otherwise the lines
  // below undo CoverScreens and return the state to draw.
  if (gc->State() == States::win || gc->State() == States::gameover) {
    gc->PreNextLevel();
    return;
  }
  Show(mapLayer, false);
  Show(drawLayer, true);
  Show(winLayer, false);
  gc->SetState(States::draw);
  // MapView::HideMap also gives the main camera back, which hiding the layer alone would not do.
  if (IMapManager* map = MapManagerFactory::inst()) map->HideMap();
}

}  // namespace progression::maps

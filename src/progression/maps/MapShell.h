#pragma once
#include "core/controller/RoundHooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::controller {
class GameController;
}

namespace progression::maps {

class IMapManager;

// The shell's side of the level maps: the map layer over the scene, its close button, the welcome and
// finish panels and the drawing screen's map button; offered after a won round as a post-round step.
class MapShell : public engine::scene::Comp<MapShell>, public core::controller::MapHooks {
 public:
  engine::scene::Ref<engine::scene::Object> mapLayer, closeButton, welcomePanel, finishPanel, mapButton;
  // The screens the map covers, hidden while it is up and given back when it closes.
  engine::scene::Ref<engine::scene::Object> drawLayer, winLayer, gameoverLayer, rankUpLayer;

  void Connect(core::controller::GameController& gc);
  // From the drawing screen's button: the map on the level to play next.
  void ShowMap();
  // After a win: the step to the next point, then the post-round sequence goes on.
  void ShowMapWin();
  void ShowMapWelcome();
  void ShowWelcome() override { ShowMapWelcome(); }
  void ShowMapFinish();
  // The close button, and the finish panel's button.
  void HideMap();
  // Another tab opens over the home screen: the map and its panels close. True when the map was up.
  bool HideForTab();
  void CloseFinish();
  // Shows the map button while the event runs; first once the SDK is ready.
  void Refresh();

  // Offered after a round: the event runs and the map was not shown since the last win. Passed, it
  // takes the welcome and finish panels away.
  bool Offer();

 private:
  void CoverScreens();
  engine::scene::Ref<core::controller::GameController> gc_;
  bool sequence_ = false;  // shown by the post-round sequence, which goes on when the map closes
};

}  // namespace progression::maps

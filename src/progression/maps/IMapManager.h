#pragma once
#include "engine/scene/Event.h"

namespace progression::maps {

// A level map shown between rounds: the event map or the world map, behind one face.
class IMapManager {
 public:
  virtual ~IMapManager() = default;
  virtual bool isMapActive() const = 0;
  virtual void SetDragEnabled(bool enabled) = 0;
  virtual bool isEventFinished() const = 0;
  virtual bool isEventStarted() const = 0;
  // On the level to play next.
  virtual void ShowMapInfo() = 0;
  // On the level just won, then the step to the next point.
  virtual void ShowMapWin() = 0;
  virtual void HideMap() = 0;
  engine::scene::Event<> OnMapShown;   // the win step has finished
  engine::scene::Event<> OnMapFinish;  // the last point was passed
};

// The map in use: the world map with its feature on, else the event map; null when the scene has none.
class MapManagerFactory {
 public:
  static IMapManager* inst();
};

}  // namespace progression::maps

#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Label;
}

namespace progression::maps {

// A point of a level map, one per level: its number and the looks switched on and off.
class MapPoint : public engine::scene::Comp<MapPoint> {
 public:
  int number = 0;  // 1-based over the whole map; 0 for a skipped point
  engine::scene::Ref<engine::ui::Label> text;
  engine::scene::Ref<engine::scene::Object> curr, done, locked, chest, boss, chestOpened, chestClosed;

  // Exactly one of done, current and locked.
  void SetProgress(bool isDone, bool isCurrent);
  void OpenChest();
};

// A stretch of path: its active points in order, filled when the map loads.
class MapFragment : public engine::scene::Comp<MapFragment> {
 public:
  std::vector<engine::scene::Ref<MapPoint>> points;
};

}  // namespace progression::maps

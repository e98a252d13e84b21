/*
 * Switches the optional look objects of a map point; an unset one is skipped, so a point may lack
 * a chest or a lock.
 */
#include "progression/maps/MapPoint.h"

namespace progression::maps {

namespace {
void Show(const engine::scene::Ref<engine::scene::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void MapPoint::SetProgress(bool isDone, bool isCurrent) {
  Show(done, isDone);
  Show(curr, isCurrent);
  Show(locked, !isDone && !isCurrent);
}

void MapPoint::OpenChest() {
  Show(chestOpened, true);
  Show(chestClosed, false);
}

}  // namespace progression::maps

/*
 * Builds the map under this object once, swaps the main camera while the map is up, and plays the
 * step from one point to the next. A derived map calls Instantiate first, since the container,
 * cursor and rig are unset until then, and SetMainCamera when it shows. NextLevelSequence works
 * from currLevel and leaves changing it to the caller's `place`.
 */
#include "progression/maps/MapView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"
#include "progression/maps/CameraDrag.h"
#include "progression/maps/MapPoint.h"

namespace progression::maps {

using engine::base::Log;
using engine::render::Camera;
using engine::scene::Seconds;

bool MapView::isMapActive() const { return mapContainer && mapContainer->activeSelf(); }

void MapView::SetDragEnabled(bool enabled) {
  if (auto* rig = cameraMan.Get()) rig->SetEnabled(enabled);
}

void MapView::HideMap() {
  if (!mapContainer) return;
  mapContainer->SetActive(false);
  // SetMainCamera may overwrite previousMainCamera, so it gets the pointer taken out beforehand.
  SetMainCamera(previousMainCamera.Get());
}

Camera* MapView::mapCamera() const {
  return cameraMan ? cameraMan->object().GetInChildren<Camera>(true) : nullptr;
}

void MapView::SetMainCamera(Camera* newMainCamera) {
  // A repeated call with the camera already in use skips this, so the remembered camera is not
  // replaced by the map's own.
  if (Camera* current = Camera::Main(); current && current != newMainCamera) {
    current->object().tag.clear();
    current->object().SetActive(false);
    previousMainCamera = engine::scene::Ref<Camera>(current);
  }
  if (!newMainCamera) return;
  newMainCamera->object().tag = "MainCamera";
  newMainCamera->object().SetActive(true);
}

bool MapView::Instantiate() {
  // Having children is the sign that the map was made, so nothing else may be placed under this
  // object before the first call.
  if (!object().children().empty() || !mapTemplate || !cursorTemplate) return false;
  mapContainer = engine::scene::Ref<engine::scene::Object>(&mapTemplate(object()));
  mapCursor = engine::scene::Ref<engine::scene::Object>(&cursorTemplate(object()));
  cameraMan = engine::scene::Ref<CameraDrag>(object().GetInChildren<CameraDrag>(true));
  return true;
}

void MapView::PlaceCursor(const MapPoint& point, bool moveRig) {
  const glm::vec3 at = point.transform().Position();
  if (mapCursor) mapCursor->transform.SetPosition(at + glm::vec3(0, 1, 0));
  if (!moveRig || !cameraMan) return;
  glm::vec3 rig = cameraMan->transform().Position();
  // Only z follows the point: a rig at (2, 10, 0) and a point at z 35 give (2, 10, 35).
  cameraMan->transform().SetPosition({rig.x, rig.y, at.z});
}

// `points` and `place` are taken by value, so the coroutine keeps its own across the waits.
// Counted from the start, the cursor leaves at 0.15 s and lands at 1.15, the chest opens and the
// rig starts at 0.65, the target is punched at 1.35, `place` runs at 1.55 and OnMapShown is raised
// at 2.3.
engine::scene::Routine MapView::NextLevelSequence(std::vector<engine::scene::Ref<MapPoint>> points,
                                                  std::function<void(int next)> place) {
  using engine::tween::Ease;
  const int next = currLevel + 1;
  co_await Seconds{0.15f};
  MapPoint* target =
      next < static_cast<int>(points.size()) ? points[static_cast<size_t>(next)].Get() : nullptr;
  MapPoint* current = currLevel >= 0 && currLevel < static_cast<int>(points.size())
                          ? points[static_cast<size_t>(currLevel)].Get()
                          : nullptr;
  if (!target || !mapCursor) co_return;
  const glm::vec3 to = target->transform().Position();
  glm::vec3 dir = to - mapCursor->transform.Position();
  dir.y = 0;
  // Normalizing a zero vector would give NaN, so a cursor already over the target keeps its
  // rotation.
  if (glm::dot(dir, dir) > 1e-8f) {
    const glm::quat look = glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0, 1, 0));
    // The look rotation aims local +z along the path; the quarter turn before it makes the
    // cursor's +x point there instead.
    mapCursor->transform.SetRotation(look * glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
  }
  engine::tween::Move(mapCursor->transform, to + glm::vec3(0, 1, 0), 1).SetEase(Ease::inOutQuad);
  co_await Seconds{0.5f};
  if (current) current->OpenChest();
  if (cameraMan) {
    Log::Info("NextLevelSequence cameraMan.transform.position: {}", cameraMan->transform().Position().z);
    // Running tweens on the rig are stopped first, so that two do not write its position at once.
    engine::tween::Tweens::Of(scene()).Kill(cameraMan->object());
    engine::tween::MoveLocalAxis(cameraMan->transform(), 2, to.z, 0.7f).SetEase(Ease::inOutQuad);
  }
  co_await Seconds{0.7f};
  engine::tween::PunchScale(target->transform(), glm::vec3(0.25f), 0.4f, {.vibrato = 1, .elasticity = 1});
  co_await Seconds{0.2f};
  place(next);
  co_await Seconds{0.75f};
  OnMapShown.Raise();
}

}  // namespace progression::maps

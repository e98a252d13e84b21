#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "progression/maps/IMapManager.h"

namespace engine::render {
class Camera;
}

namespace progression::maps {

class CameraDrag;
class MapPoint;

// What both maps share: the template made once per scene, the cursor, the camera rig and the swap of the
// main camera while the map is on screen.
class MapView : public engine::scene::Comp<MapView>, public IMapManager {
 public:
  // Build the map (with its rig among its children) and the cursor under a parent; set by the scene.
  std::function<engine::scene::Object&(engine::scene::Object&parent)> mapTemplate, cursorTemplate;

  engine::scene::Ref<engine::scene::Object> mapContainer, mapCursor;
  engine::scene::Ref<CameraDrag> cameraMan;
  engine::scene::Ref<engine::render::Camera> previousMainCamera;
  int currLevel = -1;

  bool isMapActive() const override;
  void SetDragEnabled(bool enabled) override;
  void HideMap() override;
  engine::render::Camera* mapCamera() const;
  // The current main camera loses its mark and is switched off; the new one takes both.
  void SetMainCamera(engine::render::Camera* newMainCamera);

 protected:
  // Makes the container and cursor once; false when they were made already.
  bool Instantiate();
  // Cursor one unit over a point; the rig takes the point's z.
  void PlaceCursor(const MapPoint& point, bool moveRig);
  // The win step from the current point to `next` of `points`; `place` sets the new current point.
  // Ends by raising OnMapShown.
  engine::scene::Routine NextLevelSequence(std::vector<engine::scene::Ref<MapPoint>> points,
                                           std::function<void(int next)> place);
};

}  // namespace progression::maps

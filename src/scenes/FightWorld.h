#pragma once
#include <glm/glm.hpp>
#include <string_view>

#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/VisualPresetManager.h"
#include "battle/cameras/CameraPoint.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace scenes {

// An arena from its file ("arenas/hill.json") at an origin: ground, colliders, walls, spawn points and
// killing plane, plus the scenery around it. Throws engine::assets::AssetError for a bad file.
battle::arena::ArenaObjects BuildArena(engine::scene::Scene& scene, std::string_view arenaFile,
                                       glm::vec3 origin = glm::vec3(0));

// The look presets ("looks/*.json"), each with its own water around origin, under a manager that
// chooses one at start. The default preset is the first file.
battle::arena::VisualPresetManager& BuildLooks(engine::scene::Scene& scene, glm::vec3 origin = glm::vec3(0));

// The fight cameras on the main camera's object: the multiple-target camera and the projection switch
// with its blender.
void BuildFightCameras(engine::scene::Object& mainCamera);

// The critical splash that the level manager plays at a rider killed by a weapon, a wall or a rocket.
engine::scene::Object& BuildCriticalSplash(engine::scene::Scene& scene);

// The older camera rig, inactive: the level manager hands it the carts, and the newer cameras keep the view.
battle::cameras::CameraPoint& BuildCameraPoint(engine::scene::Scene& scene);

// "ArenaPreview": one arena with two stand-in carts under the fight camera, for looking at the content.
// The arena and the look are chosen by index (wrapping over the packaged files).
struct ArenaPreviewChoice {
  int arena = 0;
  int look = 0;
};
void RegisterArenaPreview();
inline ArenaPreviewChoice arenaPreviewChoice;

}  // namespace scenes

#include "scenes/FightWorld.h"

#include <glm/gtc/quaternion.hpp>

#include <glm/gtc/matrix_transform.hpp>
#include "battle/arena/LevelLightingSettings.h"
#include "battle/arena/LookPreset.h"
#include "battle/arena/PrettyWaterController.h"
#include "battle/cameras/CameraUtilities.h"
#include "battle/cameras/MatrixBlender.h"
#include "battle/cameras/MultipleTargetCamera.h"
#include "battle/cameras/PerspectiveSwitcher.h"
#include "battle/effects/Debris.h"
#include "battle/effects/FightEffects.h"
#include "core/ui/helpers/DynamicResolutionAndroid.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"

namespace scenes {

namespace {

using battle::arena::ArenaBuilder;
using battle::arena::ArenaShape;
using battle::arena::LightPreset;
using battle::arena::LookPreset;
using battle::arena::VisualPresetManager;
using engine::render::Mesh;
using engine::scene::Object;
using engine::scene::Scene;

constexpr glm::vec2 kWaterSize{420, 260};  // world units, x by z
constexpr float kWaterNearZ = -60;         // the water starts in front of the camera

}  // namespace

battle::arena::ArenaObjects BuildArena(Scene& scene, std::string_view arenaFile, glm::vec3 origin) {
  return ArenaBuilder::Build(scene, ArenaShape::Load(arenaFile), origin);
}

namespace {

// A bank of puffy clouds low over the horizon, one mesh, riding along with the camera like a sky.
Object& BuildSkyClouds(Scene& scene, Object& parent) {
  Object& clouds = scene.Create("SkyClouds", &parent);
  auto mesh = Mesh::Shared("sky clouds", [] {
    Mesh bank;
    const glm::vec4 puffs[] = {{-70, 0, 0, 9},  {-58, 3, 4, 7}, {-20, -1, 10, 11}, {-8, 4, 6, 8},
                               {34, 1, -6, 10}, {48, 5, 0, 7},  {80, -1, 8, 9}};
    for (const glm::vec4& p : puffs) {
      Mesh puff = engine::render::MeshBuilder::Sphere(1, 9, 6);
      puff.Facet();
      bank.Append(puff, glm::translate(glm::mat4(1), glm::vec3(p)) *
                            glm::scale(glm::mat4(1), glm::vec3(p.w, p.w * 0.32f, p.w * 0.5f)));
    }
    return bank;
  });
  clouds.Add<engine::render::MeshRenderer>(
      mesh, engine::render::Material{.shading = engine::render::Shading::unlit, .color = glm::vec4(1)});
  clouds.Add<battle::cameras::VictoryScreenCameraFollow>().offset = {0, 14, 170};
  clouds.SetActive(false);  // the newer sky shows them
  return clouds;
}

}  // namespace

VisualPresetManager& BuildLooks(Scene& scene, glm::vec3 origin) {
  battle::effects::FightEffectLooks::Shared();  // a broken effects file shows at load, not at the first hit
  Object& root = scene.Create("Looks");
  root.SetActive(false);  // the looks wake together once their references are set
  const glm::vec3 waterAt{origin.x, origin.y - 9, origin.z + kWaterNearZ + kWaterSize.y * 0.5f};
  // The older look: one calm plane of water. The newer one, the presets' moving water and the clouds,
  // takes over by feature waterAndSky.
  Object& oldWater = scene.Create("OldWater", &root);
  oldWater.transform.SetPosition(waterAt + glm::vec3(0, -0.4f, 0));
  auto calm = Mesh::Shared("old water", [] {
    return engine::render::MeshBuilder::PlaneGrid(kWaterSize, {1, 1});
  });
  oldWater.Add<engine::render::MeshRenderer>(calm,
                                             engine::render::Material{.color = LookPreset{}.waterColor});
  Object& newWater = scene.Create("PrettyWater", &root);
  newWater.SetActive(false);
  std::vector<LightPreset*> presets;
  for (const std::string& file : engine::assets::Assets::List(LookPreset::kFolder, ".json")) {
    LookPreset look = LookPreset::Load(file);
    Object& o = scene.Create("Look " + look.name, &root);
    LightPreset& preset = o.Add<LightPreset>();
    preset.waterObject = &ArenaBuilder::BuildWater(scene, &newWater, look.waterColor, waterAt, kWaterSize);
    preset.waterObject->SetActive(false);  // the chosen preset's shows at fight start; none on the drawing
    if (look.randomSky.enabled) {
      auto& sky = o.Add<battle::arena::LevelLightingSettings>();
      sky.randomSkybox = {look.skyTop, look.skyHorizon, look.skyBottom};
      sky.yOffsetRange = look.randomSky.yOffsetRange;
      sky.sharpnessRange = look.randomSky.sharpnessRange;
      sky.fogSwitch = look.randomSky.fog;
      sky.waterPlane = *preset.waterObject;
    }
    preset.look = std::move(look);
    presets.push_back(&preset);
  }
  if (presets.empty()) throw engine::assets::AssetError("No look presets in the folder looks");
  auto& pretty = root.Add<battle::arena::PrettyWaterController>();
  pretty.oldWater = oldWater;
  pretty.newWater = newWater;
  pretty.clouds = BuildSkyClouds(scene, root);
  const LookPreset& sky = presets.front()->look;
  pretty.defaultSkybox = {sky.skyTop, sky.skyHorizon, sky.skyBottom};
  Object& managerObject = scene.Create("VisualPresetManager", &root);
  auto& manager = managerObject.Add<VisualPresetManager>();
  manager.defaultPreset = presets.front();
  for (LightPreset* p : presets) manager.otherPresets.emplace_back(p);
  root.SetActive(true);
  return manager;
}

// The fight camera of this scene stands close, and its views are set so that the view's width at the
// carts follows their spread: about 12 world units with the seats together, 40 with them 30 apart, on a
// 9:16 screen (taller screens widen further, XZoom, to keep the width). The end zooms' height looks down
// on the winner from here, so their view is wider than the default.
void BuildFightCameras(Object& mainCamera) {
  if (!mainCamera.Get<engine::render::Camera>()) mainCamera.Add<engine::render::Camera>();
  // The world may drop to the device's render scale when frames run long; the interface never does.
  mainCamera.Add<core::ui::helpers::DynamicResolutionAndroid>();
  mainCamera.Add<battle::cameras::MatrixBlender>();
  mainCamera.Add<battle::cameras::PerspectiveSwitcher>();
  auto& fight = mainCamera.Add<battle::cameras::MultipleTargetCamera>();
  fight.offset = {0, 14, -40};  // world units: height, and depth in front of the carts
  fight.maxZoom = 30;           // degrees
  fight.minZoom = 83;
  fight.XZoom = 105;
  fight.zoomLimiter = 30;       // world units
  fight.victoryZoom = 36;       // degrees
  fight.keepAllInView = false;  // the spread's zoom alone frames the fight
}

Object& BuildCriticalSplash(Scene& scene) {
  Object& splash = scene.Create("CriticalSplash");
  splash.Add<engine::render::ParticleSystem>().settings =
      battle::effects::FightEffectLooks::Preset("criticalSplash");
  return splash;
}

battle::cameras::CameraPoint& BuildCameraPoint(Scene& scene) {
  Object& o = scene.Create("CameraPoint");
  o.transform.localPosition = {0, 14, -50};
  auto& point = o.Add<battle::cameras::CameraPoint>();
  o.SetActive(false);
  return point;
}

}  // namespace scenes

#include "scenes/FightWorld.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/arena/LookPreset.h"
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
#include "engine/scene/Engine.h"

namespace scenes {

namespace {

using battle::arena::ArenaBuilder;
using battle::arena::ArenaShape;
using battle::arena::LightPreset;
using battle::arena::LookPreset;
using battle::arena::VisualPresetManager;
using engine::scene::Object;
using engine::scene::Scene;

constexpr glm::vec2 kWaterSize{420, 260};  // world units, x by z
constexpr float kWaterNearZ = -60;         // the water starts in front of the camera

}  // namespace

battle::arena::ArenaObjects BuildArena(Scene& scene, std::string_view arenaFile, glm::vec3 origin) {
  return ArenaBuilder::Build(scene, ArenaShape::Load(arenaFile), origin);
}

VisualPresetManager& BuildLooks(Scene& scene, glm::vec3 origin) {
  battle::effects::FightEffectLooks::Shared();  // a broken effects file shows at load, not at the first hit
  Object& root = scene.Create("Looks");
  std::vector<LightPreset*> presets;
  for (const std::string& file : engine::assets::Assets::List(LookPreset::kFolder, ".json")) {
    LookPreset look = LookPreset::Load(file);
    Object& o = scene.Create("Look " + look.name, &root);
    LightPreset& preset = o.Add<LightPreset>();
    const glm::vec3 waterAt{origin.x, origin.y - 9, origin.z + kWaterNearZ + kWaterSize.y * 0.5f};
    preset.waterObject = &ArenaBuilder::BuildWater(scene, &o, look.waterColor, waterAt, kWaterSize);
    preset.waterObject->SetActive(false);  // the chosen preset's shows at fight start; none on the drawing
    preset.look = std::move(look);
    presets.push_back(&preset);
  }
  if (presets.empty()) throw engine::assets::AssetError("No look presets in the folder looks");
  Object& managerObject = scene.Create("VisualPresetManager", &root);
  auto& manager = managerObject.Add<VisualPresetManager>();
  manager.defaultPreset = presets.front();
  for (LightPreset* p : presets) manager.otherPresets.emplace_back(p);
  return manager;
}

// The fight camera of this scene stands close enough that two carts fill a phone's width, and narrows
// its views to match; keeping every rider in view widens it again as the carts part. The victory
// zoom's height still frames the winner from this depth.
void BuildFightCameras(Object& mainCamera) {
  if (!mainCamera.Get<engine::render::Camera>()) mainCamera.Add<engine::render::Camera>();
  // The world may drop to the device's render scale when frames run long; the interface never does.
  mainCamera.Add<core::ui::helpers::DynamicResolutionAndroid>();
  mainCamera.Add<battle::cameras::MatrixBlender>();
  mainCamera.Add<battle::cameras::PerspectiveSwitcher>();
  auto& fight = mainCamera.Add<battle::cameras::MultipleTargetCamera>();
  fight.offset = {0, 16, -38};  // world units: height, and depth in front of the carts
  fight.maxZoom = 28;           // degrees
  fight.minZoom = 40;
  fight.XZoom = 46;
  fight.fitMargin = 3.5f;  // world units beside the outermost seats: a cart reaches past its seat
}

}  // namespace scenes

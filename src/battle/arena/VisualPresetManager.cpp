/*
 * Chooses which look is active and keeps the water height in step with the arena's killing plane.
 * ChoosePreset sets activePreset_, and the water methods read it to find the object to move. The
 * level is worked out at start and again when the fight starts, so a plane that has moved in
 * between is followed.
 */
#include "battle/arena/VisualPresetManager.h"

#include "core/config/FeatureManager.h"
#include "core/controller/GameController.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::arena {

using engine::base::Log;

void VisualPresetManager::Start() {
  // Unless a look was chosen earlier, this only publishes the level; the chosen look's water is
  // moved by the call at the fight's start.
  UpdateWaterLevel();
  const auto* config = core::config::FeatureManager::Config();
  ChoosePreset(config && static_cast<bool>(config->waterAndSky));
  if (auto* gc = core::controller::GameController::Inst())
    Listen(gc->OnFightStart, [this] { UpdateWaterLevel(); });
}

void VisualPresetManager::Show(LightPreset* preset, bool shown) {
  if (preset) preset->object().SetActive(shown);
}

void VisualPresetManager::ChoosePreset(bool waterAndSky) {
  // A debug preset wins over the waterAndSky setting.
  if (LightPreset* debug = debugPreset.Get()) {
    activePreset_ = debug;
    Show(debug, true);
    debug->ApplyPreset();
    // Compared first because the debug preset may also fill another slot, and hiding that slot
    // would hide the look just shown.
    if (defaultPreset.Get() != debug) Show(defaultPreset.Get(), false);
    for (auto& p : otherPresets)
      if (p.Get() != debug) Show(p.Get(), false);
    return;
  }
  if (!waterAndSky) {
    activePreset_ = defaultPreset;
    if (LightPreset* d = defaultPreset.Get()) {
      Show(d, true);
      d->ApplyPreset();
    } else {
      Log::Warning("[VisualPresetManager] No default preset found");
    }
    for (auto& p : otherPresets)
      if (p.Get() != defaultPreset.Get()) Show(p.Get(), false);
    return;
  }
  // Hidden before the draw, so a default that is also listed in otherPresets can still come up
  // when drawn.
  Show(defaultPreset.Get(), false);
  if (otherPresets.empty()) return;
  const int index = engine::base::Random::Cosmetic().Range(0, static_cast<int>(otherPresets.size()));
  LightPreset* chosen = otherPresets[static_cast<size_t>(index)].Get();
  if (!chosen) {
    Log::Error("[VisualPresetManager] Chosen preset at index {} is null!", index);
    // An empty slot was drawn: clearing the reference keeps the water methods from working on an
    // earlier look.
    activePreset_.Reset();
    return;
  }
  Log::Info("[VisualPresetManager] Chosen preset index: {}", index);
  activePreset_ = chosen;
  Show(chosen, true);
  chosen->ApplyPreset();
  for (auto& p : otherPresets)
    if (p.Get() != chosen) Show(p.Get(), false);
}

void VisualPresetManager::UpdateWaterLevel() {
  const engine::scene::Object* plane = scene().Find(kKillingPlaneName);
  // A plane at y -10 with an offset of 1.5 gives -11.5, so a positive offset lowers the water. The
  // fallback height is used as it is, without the offset.
  currentWaterLevel = plane ? plane->transform.Position().y - killingPlaneOffsetY : defaultKillingPlaneY;
  engine::render::ShaderGlobals::SetGlobalFloat("killingPlaneY", currentWaterLevel);
  UpdateWaterObjectLevel();
}

void VisualPresetManager::UpdateWaterObjectLevel() {
  LightPreset* preset = activePreset_.Get();
  engine::scene::Object* water = preset ? preset->waterObject.Get() : nullptr;
  if (!water) return;
  glm::vec3 at = water->transform.Position();
  // Only the height changes; the water keeps its own x and z.
  at.y = currentWaterLevel;
  water->transform.SetPosition(at);
}

}  // namespace battle::arena

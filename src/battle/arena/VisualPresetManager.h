#pragma once
#include <vector>

#include "battle/arena/LightPreset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace battle::arena {

// Picks one look preset at scene start, shows it and hides the others, and keeps the water at the
// arena's killing plane, published to the shaders as "killingPlaneY".
class VisualPresetManager : public engine::scene::Comp<VisualPresetManager> {
 public:
  enum class PresetSelectionMode { Debug = 0, Default = 1, Random = 2 };

  engine::scene::Ref<LightPreset> defaultPreset;
  std::vector<engine::scene::Ref<LightPreset>> otherPresets;
  engine::scene::Ref<LightPreset> debugPreset;
  float defaultKillingPlaneY = -11.67f;
  float killingPlaneOffsetY = 0;
  float currentWaterLevel = 0;

  static constexpr const char* kKillingPlaneName = "KillingPlane";

  template <class V>
  void Describe(V& v) {
    v("defaultPreset", defaultPreset);
    v("debugPreset", debugPreset);
    v("activePreset", activePreset_);
  }

  void Start() override;
  LightPreset* ActivePreset() const { return activePreset_.Get(); }
  // Finds the first arena's killing plane (inactive ones too), publishes the level, moves the water.
  // Runs at start and again at the game controller's fight start.
  void UpdateWaterLevel();
  void UpdateWaterObjectLevel();
  // Chooses, shows and applies one preset; waterAndSky on draws one of otherPresets at random.
  void ChoosePreset(bool waterAndSky);

 private:
  static void Show(LightPreset* preset, bool shown);
  engine::scene::Ref<LightPreset> activePreset_;
};

}  // namespace battle::arena

/*
 * Reads a look from JSON into a LookPreset that starts with the struct's own values, which serve
 * as fallbacks for most keys. Values that parse but make no usable look, such as an empty fog
 * range or a light without direction, are refused here, so code that applies a loaded look can
 * rely on them.
 */
#include "battle/arena/LookPreset.h"

#include <filesystem>

#include "battle/arena/AssetValues.h"

namespace battle::arena {

LookPreset LookPreset::Load(std::string_view file) {
  const auto json = engine::assets::Assets::ReadJson(file);
  const engine::assets::Reader r(std::string(file), json);
  LookPreset p;
  // Without a name the file's stem is used: "looks/dusk.json" gives "dusk".
  p.name = r.String("name", std::filesystem::path(file).stem().string());
  const engine::assets::Reader sky = r.Child("sky");
  p.skyTop = ReadColor3(sky, "top", p.skyTop);
  p.skyHorizon = ReadColor3(sky, "horizon", p.skyHorizon);
  p.skyBottom = ReadColor3(sky, "bottom", p.skyBottom);
  const engine::assets::Reader fog = r.Child("fog");
  p.fogColor = ReadColor3(fog, "color", p.fogColor);
  p.fogDensity = static_cast<float>(fog.Number("density", p.fogDensity));
  // Start and end are read without a fallback, unlike the density.
  p.fogStart = static_cast<float>(fog.Number("start"));
  p.fogEnd = static_cast<float>(fog.Number("end"));
  // Equal ends are refused too, as LightPreset would take them to mean no fog.
  if (p.fogEnd <= p.fogStart) fog.Fail("end", "must be beyond start");
  const engine::assets::Reader light = r.Child("light");
  p.light.direction = ReadVec3(light, "direction", p.light.direction);
  // Compares the length, not each component, so (0, 0, 0.0005) is refused as well.
  if (glm::length(p.light.direction) < 1e-3f) light.Fail("direction", "must not be zero");
  p.light.color = ReadColor3(light, "color", p.light.color);
  p.light.ambientSky = ReadColor3(light, "ambientSky", p.light.ambientSky);
  p.light.ambientGround = ReadColor3(light, "ambientGround", p.light.ambientGround);
  const engine::assets::Reader water = r.Child("water");
  p.waterColor = ReadColor(water, "color", p.waterColor);
  p.waterCrestColor = ReadColor(water, "crest", p.waterCrestColor);
  p.ambientSoundname = r.String("ambientSound", p.ambientSoundname);
  // The presence of the key alone enables the random sky; keys left out inside it keep the default
  // ranges.
  if (r.Has("randomSky")) {
    const engine::assets::Reader sky = r.Child("randomSky");
    p.randomSky.enabled = true;
    p.randomSky.yOffsetRange = ReadVec2(sky, "yOffset", p.randomSky.yOffsetRange);
    p.randomSky.sharpnessRange = ReadVec2(sky, "sharpness", p.randomSky.sharpnessRange);
    p.randomSky.fog = sky.Bool("fog", p.randomSky.fog);
  }
  return p;
}

}  // namespace battle::arena

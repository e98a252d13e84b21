#pragma once
#include <array>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::effects {

// The particle looks of the fight, content from "effects/fight.json": each names its particle settings
// and how many debris chunks fly. Colours are "#RRGGBB(AA)" or [r, g, b(, a)] from 0 to 1; "maxParticles"
// is left out for as many as its burst and rate keep alive.
struct EffectLook {
  engine::render::ParticleSettings particles;
  int debris = 0;           // chunks
  float debrisSize = 0.4f;  // world units
  float debrisSpeed = 6;    // units per second
  float debrisLife = 2.5f;  // seconds

  // One look of a content file; throws engine::assets::AssetError naming the file and key.
  static EffectLook Read(const engine::assets::Reader& r);
};

// The looks of one content file by name, for builders that set up their own particle systems.
struct EffectPresets {
  std::vector<std::pair<std::string, EffectLook>> named;

  // Every member of the file's object; each of `required` must be there. Throws
  // engine::assets::AssetError naming the file and key.
  static EffectPresets Read(const engine::assets::Reader& r, std::span<const std::string_view> required);
  // Plain settings for a name it lacks.
  const engine::render::ParticleSettings& Of(std::string_view name) const;
};

// The menus' particles in design units (y up), from "effects/menus.json".
struct MenuEffects {
  static constexpr std::string_view kFile = "effects/menus.json";
  static constexpr std::array<std::string_view, 6> kBuilt{"upgradeSparks",   "streakFire", "streakBoost",
                                                          "streakChestOpen", "inkStream",  "brushInk"};
  // Throws engine::assets::AssetError naming the file and key of a bad value.
  static EffectPresets Load(std::string_view file = kFile);
  // The file's settings of that name, loaded once per run.
  static const engine::render::ParticleSettings& Preset(std::string_view name);
};

struct FightEffectLooks {
  EffectLook hit;       // a weapon or a hard knock on a piece
  EffectLook spark;     // a glancing hit
  EffectLook breakUp;   // a piece breaks off: chunks in the piece's colour
  EffectLook splash;    // something falls into the water
  EffectLook win;       // confetti over the winner
  EffectLook inkSplat;  // a piece bursts into ink (feature SpawnInk), tinted with the piece's ink
  EffectLook flash;     // the white glare that opens a break, a hard hit and a kill
  EffectLook kill;      // a rider killed or fallen: sparks and chunks in the loser's colour

  // Every look of the file by name, for the builders' own particle systems; each of kBuilt must be there.
  EffectPresets presets;
  static constexpr std::array<std::string_view, 14> kBuilt{
      "riderBlood",    "fallRing",      "criticalSplash", "wheelSmoke",    "brightSmoke",
      "collide",       "collideStrong", "inkDrops",       "sandboxSparks", "spearHit",
      "spearConfetti", "spearBlood",    "partSpawn",      "keyPickup"};

  static constexpr std::string_view kFile = "effects/fight.json";
  // Throws engine::assets::AssetError naming the file and key of a bad value.
  static FightEffectLooks Load(std::string_view file = kFile);
  // Loaded once per run.
  static const FightEffectLooks& Shared();
  // The shared file's particle settings of that name (plain settings for a name it lacks).
  static const engine::render::ParticleSettings& Preset(std::string_view name);
};

// One-shot bursts in a scene: each makes a short-lived object that removes itself when its particles
// and chunks are gone. Directions and sizes come from the cosmetic generator.
class FightEffects {
 public:
  static engine::scene::Object& Hit(engine::scene::Scene& scene, glm::vec3 at, glm::vec4 color);
  static engine::scene::Object& Spark(engine::scene::Scene& scene, glm::vec3 at);
  // The chunks fly off with the broken piece's own velocity added to their scatter.
  static engine::scene::Object& Break(engine::scene::Scene& scene, glm::vec3 at, glm::vec4 color,
                                      glm::vec3 velocity = glm::vec3(0));
  static engine::scene::Object& InkSplat(engine::scene::Scene& scene, glm::vec3 at, glm::vec4 ink);
  static engine::scene::Object& Splash(engine::scene::Scene& scene, glm::vec3 at, glm::vec4 waterColor);
  static engine::scene::Object& Win(engine::scene::Scene& scene, glm::vec3 at);
  // The deciding moment, readable from arm's length: a glare, a wide burst, chunks and the camera's
  // shake (feature cameraShake).
  static engine::scene::Object& Kill(engine::scene::Scene& scene, glm::vec3 at, glm::vec4 color);

  static engine::scene::Object& Burst(engine::scene::Scene& scene, std::string_view name, glm::vec3 at,
                                      const EffectLook& look, glm::vec4 color,
                                      glm::vec3 velocity = glm::vec3(0));

  static constexpr float kKillShakeSeconds = 0.35f;
  static constexpr float kKillShakeStrength = 1.2f;  // world units, sideways
};

}  // namespace battle::effects

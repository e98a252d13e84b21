/*
 * Turns effect descriptions from JSON into short-lived scene objects made of particles and flying
 * chunks. The looks are read and range-checked once, on first use, then shared by every later
 * effect. Each effect goes through Burst, which plays the particles, adds the chunks as children
 * and attaches a component that removes the object when both are gone. Effects that need their own
 * colours or counts change a copy of the look or the new system's settings, so the shared looks
 * stay as loaded.
 */
#include "battle/effects/FightEffects.h"

#include <memory>

#include "battle/arena/AssetValues.h"
#include "battle/effects/Debris.h"
#include "battle/effects/ShardImpactSound.h"
#include "core/config/FeatureManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Transforms.h"

namespace battle::effects {

namespace {

using engine::assets::Reader;
using engine::render::ParticleSettings;
using engine::scene::Object;
using engine::scene::Scene;

// Removes a burst once its particles and chunks are gone (or after a safety limit).
struct BurstLifetime : engine::scene::Comp<BurstLifetime> {
  float left = 8;  // seconds
  // Chunks destroy themselves when their life ends, so an empty child list means that none are
  // left. A look that loops may keep its particles alive, and then the time limit ends the burst.
  void Update(float dt) override {
    left -= dt;
    auto* system = object().Get<engine::render::ParticleSystem>();
    const bool particles = system && system->IsAlive();
    if (left <= 0 || (!particles && object().children().empty())) object().Destroy();
  }
};

glm::vec2 ReadRange(const Reader& r, std::string_view key, glm::vec2 fallback) {
  const glm::vec2 v = arena::ReadVec2(r, key, fallback);
  // The check covers the fallback too, and equal ends are accepted, so [0.5, 0.5] gives a fixed
  // value.
  if (v.y < v.x || v.x < 0) r.Fail(key, "expected [min, max] with 0 <= min <= max");
  return v;
}

// "#RRGGBB(AA)", or three or four numbers from 0 to 1 where a colour is no byte's step.
glm::vec4 ReadTint(const Reader& r, std::string_view key, glm::vec4 fallback) {
  // An absent key or a value that is not an array goes to ReadColor, which handles the text form
  // and the fallback.
  if (!r.Has(key) || !r.Child(key).value().IsArray()) return arena::ReadColor(r, key, fallback);
  const Reader list = r.Child(key);
  // Alpha starts at 1, so a list of three such as [0.5, 0.25, 0] is opaque.
  glm::vec4 out{1};
  if (list.Size() < 3 || list.Size() > 4) r.Fail(key, "expected 3 or 4 numbers from 0 to 1");
  for (size_t i = 0; i < list.Size(); ++i) {
    const auto& v = list.value().AsArray()[i];
    if (!v.IsNumber() || v.AsDouble() < 0 || v.AsDouble() > 1)
      r.Fail(key, "expected 3 or 4 numbers from 0 to 1");
    out[static_cast<int>(i)] = static_cast<float>(v.AsDouble());
  }
  return out;
}

}  // namespace

// Starts from the default look and overrides it key by key, so an entry names only what differs.
// The burst count is the one key read without a fallback.
EffectLook EffectLook::Read(const Reader& r) {
  EffectLook look;
  ParticleSettings& p = look.particles;
  p.lifetime = ReadRange(r, "lifetime", p.lifetime);
  p.speed = ReadRange(r, "speed", p.speed);
  p.size = ReadRange(r, "size", p.size);
  p.endSize = static_cast<float>(r.Number("endSize", p.endSize));
  p.startColor = ReadTint(r, "startColor", p.startColor);
  p.endColor = ReadTint(r, "endColor", p.endColor);
  p.gravity = arena::ReadVec3(r, "gravity", p.gravity);
  p.drag = static_cast<float>(r.Number("drag", p.drag));
  p.spread = static_cast<float>(r.Number("spread", p.spread));
  p.burst = r.Int("burst");
  if (p.burst < 0 || p.burst > 400) r.Fail("burst", "expected 0 to 400");
  p.loop = r.Bool("loop", false);
  p.rate = static_cast<float>(r.Number("rate", 0));
  if (p.rate < 0 || p.rate > 400) r.Fail("rate", "expected 0 to 400 particles a second");
  // The default leaves room for the whole burst plus what the rate emits during the longest
  // lifetime: burst 30, rate 10 and lifetime up to 0.6 give 30 + 6 + 1 = 37. The limit below
  // applies to this default too: rate 400 with a lifetime of 5 gives 2001 and is rejected unless
  // the file sets a smaller number.
  p.maxParticles = r.Int("maxParticles", std::max(p.burst + static_cast<int>(p.rate * p.lifetime.y) + 1, 1));
  if (p.maxParticles < 1 || p.maxParticles > 2000) r.Fail("maxParticles", "expected 1 to 2000");
  p.additive = r.Bool("additive", p.additive);
  look.debris = r.Int("debris", 0);
  if (look.debris < 0 || look.debris > 40) r.Fail("debris", "expected 0 to 40");
  look.debrisSize = static_cast<float>(r.Number("debrisSize", look.debrisSize));
  look.debrisSpeed = static_cast<float>(r.Number("debrisSpeed", look.debrisSpeed));
  look.debrisLife = static_cast<float>(r.Number("debrisLife", look.debrisLife));
  return look;
}

namespace {

// Chunks share a few rock shapes, so that every chunk in the air is drawn by one of a few calls.
constexpr int kChunkShapes = 3;

// Throws the look's chunks upwards in a fan, adding the inherited velocity so that pieces of a
// moving object keep its motion. They are children of the burst, which keeps it in the scene until
// they have gone.
void AddDebris(Scene& scene, Object& burst, const EffectLook& look, glm::vec4 color, glm::vec3 inherited) {
  auto& random = engine::base::Random::Cosmetic();
  for (int i = 0; i < look.debris; ++i) {
    // Seeds run 200, 201, 202 and repeat, so chunks 0 and 3 share a mesh. The seed is part of the
    // mesh name because each shape needs its own entry.
    const uint64_t seed = 200 + static_cast<uint64_t>(i % kChunkShapes);
    auto mesh = engine::render::Mesh::Shared("debris chunk " + std::to_string(seed), [seed] {
      return engine::render::MeshBuilder::Rock(seed, 0.5f);
    });
    Object& chunk = scene.Create("Chunk", &burst);
    const float size = look.debrisSize * random.Range(0.6f, 1.3f);
    chunk.transform.localScale = glm::vec3(size);
    chunk.Add<engine::render::MeshRenderer>(mesh, engine::render::Material{.color = color}).blobShadow = true;
    Debris& d = chunk.Add<Debris>();
    // The fan reaches about 69 degrees to either side in x and y; depth gets a small random speed
    // of its own.
    const float angle = random.Range(-1.2f, 1.2f);  // radians from straight up
    const float speed = look.debrisSpeed * random.Range(0.6f, 1.2f);
    d.velocity =
        inherited + glm::vec3(std::sin(angle) * speed, std::cos(angle) * speed, random.Range(-2.0f, 2.0f));
    d.spin = {random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f)};
    d.lifetime = look.debrisLife * random.Range(0.8f, 1.2f);
    // Half the scale, in step with the 0.5 given to the rock shape: a chunk scaled to 0.4 rests
    // 0.2 above the ground.
    d.radius = size * 0.5f;
    chunk.Add<ShardImpactSound>();
  }
}

}  // namespace

FightEffectLooks FightEffectLooks::Load(std::string_view file) {
  const auto json = engine::assets::Assets::ReadJson(file);
  const Reader r(std::string(file), json);
  FightEffectLooks looks;
  looks.hit = EffectLook::Read(r.Child("hit"));
  looks.spark = EffectLook::Read(r.Child("spark"));
  looks.breakUp = EffectLook::Read(r.Child("break"));
  looks.splash = EffectLook::Read(r.Child("splash"));
  looks.win = EffectLook::Read(r.Child("win"));
  looks.inkSplat = EffectLook::Read(r.Child("inkSplat"));
  looks.flash = EffectLook::Read(r.Child("flash"));
  looks.kill = EffectLook::Read(r.Child("kill"));
  // Reads every top-level entry again under its own name, so the looks above can also be fetched
  // through Preset, and a bad value in an extra entry is reported while loading.
  looks.presets = EffectPresets::Read(r, kBuilt);
  return looks;
}

// The required names are checked first, so a missing one is reported at load time instead of
// quietly becoming plain settings in Of.
EffectPresets EffectPresets::Read(const Reader& r, std::span<const std::string_view> required) {
  for (std::string_view name : required)
    if (!r.Has(name)) r.Fail(name, "missing: a builder takes it");
  EffectPresets presets;
  if (!r.value().IsObject()) return presets;
  for (const auto& [name, value] : r.value().AsObject())
    presets.named.emplace_back(name, EffectLook::Read(r.Child(name)));
  return presets;
}

// The first entry with the name wins. An unknown name gives default settings, kept static so that
// the returned reference stays valid; a found one is valid as long as this object and its list are
// unchanged.
const ParticleSettings& EffectPresets::Of(std::string_view name) const {
  for (const auto& [key, look] : named)
    if (key == name) return look.particles;
  static const ParticleSettings plain;
  return plain;
}

EffectPresets MenuEffects::Load(std::string_view file) {
  const auto json = engine::assets::Assets::ReadJson(file);
  return EffectPresets::Read(Reader(std::string(file), json), kBuilt);
}

const ParticleSettings& MenuEffects::Preset(std::string_view name) {
  // Read on the first call and kept until the program ends, so references handed out stay valid
  // and later edits to the file are not seen.
  static const EffectPresets presets = Load();
  return presets.Of(name);
}

const FightEffectLooks& FightEffectLooks::Shared() {
  static const FightEffectLooks looks = Load();
  return looks;
}

const ParticleSettings& FightEffectLooks::Preset(std::string_view name) { return Shared().presets.Of(name); }

// The colour and velocity go only to the chunks; the particles take their colours from the look.
// The settings must be in place before Play, so that the burst starts with them.
Object& FightEffects::Burst(Scene& scene, std::string_view name, glm::vec3 at, const EffectLook& look,
                            glm::vec4 color, glm::vec3 velocity) {
  Object& burst = scene.Create(std::string(name));
  burst.transform.localPosition = at;
  auto& system = burst.Add<engine::render::ParticleSystem>();
  system.settings = look.particles;
  system.Play();
  AddDebris(scene, burst, look, color, velocity);
  burst.Add<BurstLifetime>();
  return burst;
}

namespace {

// The glare is a burst of its own beside the one it opens: the chunks stay the burst's only children.
Object& WithFlash(Scene& scene, Object& burst) {
  // The burst has no parent at this point, so its local position is also its world position.
  FightEffects::Burst(scene, "Flash", burst.transform.localPosition, FightEffectLooks::Shared().flash,
                      glm::vec4(1));
  return burst;
}

}  // namespace

Object& FightEffects::Hit(Scene& scene, glm::vec3 at, glm::vec4 color) {
  return WithFlash(scene, Burst(scene, "HitEffect", at, FightEffectLooks::Shared().hit, color));
}

Object& FightEffects::Spark(Scene& scene, glm::vec3 at) {
  return Burst(scene, "SparkEffect", at, FightEffectLooks::Shared().spark, glm::vec4(1));
}

Object& FightEffects::Break(Scene& scene, glm::vec3 at, glm::vec4 color, glm::vec3 velocity) {
  return WithFlash(scene,
                   Burst(scene, "BreakEffect", at, FightEffectLooks::Shared().breakUp, color, velocity));
}

// The shake moves the camera sideways only and needs both a main camera and a loaded config with
// the switch on; otherwise the burst and flash appear alone.
Object& FightEffects::Kill(Scene& scene, glm::vec3 at, glm::vec4 color) {
  Object& o = WithFlash(scene, Burst(scene, "KillEffect", at, FightEffectLooks::Shared().kill, color));
  const auto* config = core::config::FeatureManager::Config();
  auto* camera = engine::render::Camera::Main();
  if (camera && config && static_cast<bool>(config->cameraShake))
    engine::tween::ShakePosition(camera->object().transform, kKillShakeSeconds, {kKillShakeStrength, 0, 0},
                                 {.vibrato = 30, .randomness = 0});
  return o;
}

Object& FightEffects::InkSplat(Scene& scene, glm::vec3 at, glm::vec4 ink) {
  EffectLook look = FightEffectLooks::Shared().inkSplat;
  look.particles.startColor = ink;
  // The end colour keeps the ink's hue and drops only the alpha, so a splat fades out without
  // shifting towards another colour.
  look.particles.endColor = glm::vec4(glm::vec3(ink), 0);
  return Burst(scene, "InkSplat", at, look, ink);
}

Object& FightEffects::Splash(Scene& scene, glm::vec3 at, glm::vec4 waterColor) {
  Object& o = Burst(scene, "SplashEffect", at, FightEffectLooks::Shared().splash, waterColor);
  auto* system = o.Get<engine::render::ParticleSystem>();
  // Moves the start colour 35% of the way to the water: a channel of 1 with water at 0.2 becomes
  // 0.72. This edits the system's own copy of the settings.
  system->settings.startColor = glm::mix(system->settings.startColor, waterColor, 0.35f);
  return o;
}

Object& FightEffects::Win(Scene& scene, glm::vec3 at) {
  // Confetti in the palette: the look's burst shared out over four colours.
  constexpr glm::vec4 kConfetti[] = {engine::render::Rgb(0xFFC425), engine::render::Rgb(0x4CC93F),
                                     engine::render::Rgb(0x1E88F7), engine::render::Rgb(0xF0483E)};
  EffectLook look = FightEffectLooks::Shared().win;
  // Integer division shares out the count: 90 becomes 22 for each of four bursts. The minimum of 1
  // keeps every burst visible when the look has fewer than four.
  look.particles.burst = std::max(1, look.particles.burst / 4);
  Object& o = Burst(scene, "WinEffect", at, look, glm::vec4(1));
  // Starts at 1 because the burst already made stands for the first share and keeps the look's own
  // colours.
  for (size_t i = 1; i < std::size(kConfetti); ++i) {
    look.particles.startColor = kConfetti[i];
    look.particles.endColor = glm::vec4(glm::vec3(kConfetti[i]), 0);
    Object& part = Burst(scene, "Confetti", at, look, glm::vec4(1));
    // As children, the other bursts keep the returned object alive until they finish, and
    // destroying it removes them all.
    part.SetParent(&o);
  }
  return o;
}

}  // namespace battle::effects

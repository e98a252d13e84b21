/*
 * Turns the weapons' JSON into checked structs. `Load` walks the part types and hands each to
 * `ReadPart`, which reads whichever of the launcher, jet and propeller blocks are there; the
 * effect looks follow. The small readers above them check single values and report a bad one
 * through `Reader::Fail`, which ends the load. `Shared` runs `Load` once and keeps the result, and
 * `Find` looks a part type up in it.
 */
#include "battle/weapons/WeaponContent.h"

#include <array>
#include <utility>

#include "battle/arena/AssetValues.h"
#include "engine/base/Log.h"

namespace battle::weapons {

namespace {

using engine::assets::Reader;
using Mesh = carts::PartShape::Mesh;

constexpr std::array<std::pair<const char*, ProjectileKind>, 5> kKinds{{
    {"shot", ProjectileKind::shot},
    {"rocket", ProjectileKind::rocket},
    {"grenade", ProjectileKind::grenade},
    {"harpoon", ProjectileKind::harpoon},
    {"stickingHarpoon", ProjectileKind::stickingHarpoon},
}};

constexpr std::array<std::pair<const char*, Mesh>, 4> kMeshes{{
    {"sphere", Mesh::sphere},
    {"capsule", Mesh::capsule},
    {"cone", Mesh::cone},
    {"cylinder", Mesh::cylinder},
}};

// Maps a JSON string to an enum value through a name table. A missing key gives the fallback, but
// a present key with an unlisted name is an error, so a typo can't quietly become the default.
template <class T, size_t N>
T Named(const Reader& r, std::string_view key, const std::array<std::pair<const char*, T>, N>& table,
        T fallback) {
  if (!r.Has(key)) return fallback;
  const std::string text = r.String(key);
  for (auto& [name, value] : table)
    if (text == name) return value;
  // No return follows, so this relies on `Fail` throwing.
  r.Fail(key, "unknown value \"" + text + "\"");
}

float Positive(const Reader& r, std::string_view key, float fallback) {
  const float v = static_cast<float>(r.Number(key, fallback));
  // Written as a negated comparison so that NaN fails too; `v <= 0` would let it through.
  if (!(v > 0)) r.Fail(key, "must be above 0");
  return v;
}

float NotNegative(const Reader& r, std::string_view key, float fallback) {
  const float v = static_cast<float>(r.Number(key, fallback));
  if (!(v >= 0)) r.Fail(key, "must not be negative");
  return v;
}

// The fallback is a by-value copy that is edited into the result, so a sound block that leaves out
// its range keeps the default one. With the default of 1 to 3, giving just a name changes the name
// and still yields 1 to 3.
carts::SoundRange ReadSound(const Reader& r, std::string_view key, carts::SoundRange fallback) {
  if (!r.Has(key)) return fallback;
  const Reader s = r.Child(key);
  fallback.base = s.String("name");
  if (fallback.base.empty()) s.Fail("name", "must not be empty");
  const glm::vec2 range = arena::ReadVec2(s, "range", glm::vec2(fallback.range));
  // The conversion drops fractions, so [1.9, 3.2] becomes 1 to 3, and the order check below sees
  // these whole numbers.
  fallback.range = glm::ivec2(range);
  if (fallback.range.y < fallback.range.x) s.Fail("range", "expected [from, to] with from <= to");
  return fallback;
}

// Each field passes its own struct default as the fallback, so the defaults in `ProjectileDef` are
// the ones in force for keys left out. Every field is read and checked whatever the kind is: a bad
// `detonationTime` fails the load even for a plain shot.
ProjectileDef ReadProjectile(const Reader& r) {
  ProjectileDef p;
  p.kind = Named(r, "kind", kKinds, p.kind);
  p.mesh = Named(r, "mesh", kMeshes, p.mesh);
  p.size = arena::ReadVec2(r, "size", p.size);
  if (!(p.size.x > 0 && p.size.y > 0)) r.Fail("size", "both sides must be above 0");
  p.color = arena::ReadColor(r, "color", p.color);
  p.mass = Positive(r, "mass", p.mass);
  p.hp = Positive(r, "hp", p.hp);
  p.damage = NotNegative(r, "damage", p.damage);
  p.gravityScale = static_cast<float>(r.Number("gravityScale", p.gravityScale));
  // Zero has to pass here, as it means no time limit.
  p.lifetime = NotNegative(r, "lifetime", p.lifetime);
  p.trail = r.Bool("trail", p.trail);
  p.explosionRadius = Positive(r, "explosionRadius", p.explosionRadius);
  p.explosionForce = NotNegative(r, "explosionForce", p.explosionForce);
  p.explosionDamage = NotNegative(r, "explosionDamage", p.explosionDamage);
  p.explosionSound = ReadSound(r, "explosionSound", p.explosionSound);
  p.detonationTime = Positive(r, "detonationTime", p.detonationTime);
  p.retractionForce = NotNegative(r, "retractionForce", p.retractionForce);
  p.releaseThreshold = NotNegative(r, "releaseThreshold", p.releaseThreshold);
  p.pullTimeout = Positive(r, "pullTimeout", p.pullTimeout);
  p.maximumDistance = Positive(r, "maximumDistance", p.maximumDistance);
  p.ropeColor = arena::ReadColor(r, "ropeColor", p.ropeColor);
  return p;
}

LauncherDef ReadLauncher(const Reader& r) {
  LauncherDef l;
  l.railgun = r.Bool("railgun", l.railgun);
  l.firerate = Positive(r, "firerate", l.firerate);
  l.thrust = NotNegative(r, "thrust", l.thrust);
  l.recoil = NotNegative(r, "recoil", l.recoil);
  l.chargeUpTime = NotNegative(r, "chargeUpTime", l.chargeUpTime);
  l.maxProjectiles = r.Int("maxProjectiles", l.maxProjectiles);
  // Both ends are allowed: 1 and 50 pass, 0 and 51 fail.
  if (l.maxProjectiles < 1 || l.maxProjectiles > 50) r.Fail("maxProjectiles", "expected 1 to 50");
  l.sound = ReadSound(r, "sound", l.sound);
  l.muzzle = arena::ReadVec2(r, "muzzle", l.muzzle);
  l.angle = static_cast<float>(r.Number("angle", l.angle));
  l.projectile = ReadProjectile(r.Child("projectile"));
  return l;
}

// A block that is absent leaves its optional empty, which differs from a block that is present but
// empty: that one switches the behaviour on with the default values. One part may have several of
// the three.
PartBehaviourDef ReadPart(const Reader& r) {
  PartBehaviourDef part;
  if (r.Has("launcher")) part.launcher = ReadLauncher(r.Child("launcher"));
  if (r.Has("jet")) {
    const Reader j = r.Child("jet");
    JetDef jet;
    jet.power = Positive(j, "power", jet.power);
    jet.nozzle = arena::ReadVec2(j, "nozzle", jet.nozzle);
    part.jet = jet;
  }
  if (r.Has("propeller")) {
    const Reader p = r.Child("propeller");
    PropellerDef prop;
    prop.power = Positive(p, "power", prop.power);
    // Unlike its neighbours this has no lower bound, so zero and negative heights are accepted.
    prop.maxHeight = static_cast<float>(p.Number("maxHeight", prop.maxHeight));
    prop.maxRotationSpeed = Positive(p, "maxRotationSpeed", prop.maxRotationSpeed);
    prop.accelerationRate = Positive(p, "accelerationRate", prop.accelerationRate);
    prop.decelerationRate = Positive(p, "decelerationRate", prop.decelerationRate);
    prop.fan = arena::ReadVec2(p, "fan", prop.fan);
    part.propeller = prop;
  }
  if (!part.launcher && !part.jet && !part.propeller)
    r.Fail("launcher", "a part needs a launcher, jet or propeller");
  return part;
}

}  // namespace

// The pointer leads into this object's own map, so it must not outlive the content it was asked
// from. Null means the type has no fight behaviour listed.
const PartBehaviourDef* WeaponContent::Find(CartPartType type) const {
  auto it = parts.find(type);
  return it == parts.end() ? nullptr : &it->second;
}

WeaponContent WeaponContent::Load(std::string_view file) {
  const auto json = engine::assets::Assets::ReadJson(file);
  const Reader root(std::string(file), json);
  WeaponContent content;
  const Reader list = root.Child("parts");
  // Checked first because the loop below treats the value as an object.
  if (!list.value().IsObject()) root.Fail("parts", "expected an object of part types");
  for (const auto& [name, value] : list.value().AsObject()) {
    auto type = carts::CartPartTypeNamed(name);
    // `type` is dereferenced on the next line, so this too depends on `Fail` not returning.
    if (!type) list.Fail(name, "unknown part type");
    content.parts[*type] = ReadPart(list.Child(name));
  }
  // Effects are read after the parts, and an error in one of them discards the parts as well,
  // since `content` is local until it is returned.
  const Reader fx = root.Child("effects");
  content.muzzle = effects::EffectLook::Read(fx.Child("muzzle"));
  content.explosion = effects::EffectLook::Read(fx.Child("explosion"));
  content.flame = effects::EffectLook::Read(fx.Child("flame"));
  content.trail = effects::EffectLook::Read(fx.Child("trail"));
  content.charge = effects::EffectLook::Read(fx.Child("charge"));
  content.boost = effects::EffectLook::Read(fx.Child("boost"));
  content.boostBackground = effects::EffectLook::Read(fx.Child("boostBackground"));
  content.boostFloor = effects::EffectLook::Read(fx.Child("boostFloor"));
  return content;
}

const WeaponContent& WeaponContent::Shared() {
  // The initialiser of a local static runs once, even when several threads arrive together. The
  // catch has to sit inside the lambda: an exception leaving it would reach the caller, and the
  // static would stay uninitialised and load again at the next call.
  static const WeaponContent content = [] {
    try {
      return Load();
    } catch (const std::exception& e) {
      engine::base::Log::Error("The weapons' content is not used: {}", e.what());
      // One bad value therefore empties everything, and `Find` then gives null for every type.
      return WeaponContent();
    }
  }();
  return content;
}

}  // namespace battle::weapons

/*
 * Reads an arena file's "modifiers" list and builds objects for each entry below the arena root.
 * Build walks the list in file order and BuildOne picks a builder function by the entry's "type".
 * The builders create child objects, add a gameplay component and fill its fields from the entry;
 * from then on the component does the work. They mostly pass the component's current value as the
 * fallback, so a field left out of the file keeps the component's own default. The arena's objects
 * should exist first, as a ship looks for the killing plane among them.
 */
#include "battle/arena/ArenaModifiers.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <set>

#include "battle/arena/ABtestPhysicsSettings.h"
#include "battle/arena/AssetValues.h"
#include "battle/arena/BoatMovement.h"
#include "battle/arena/CustomCircularGravity.h"
#include "battle/arena/DestructibleWall.h"
#include "battle/arena/ElevatorPlatform.h"
#include "battle/arena/GravityToggler.h"
#include "battle/arena/KillingFloorPositioner.h"
#include "battle/arena/MatchPositionOnPlay.h"
#include "battle/arena/ShipRock.h"
#include "engine/base/Watch.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace battle::arena {

namespace {

using engine::assets::Reader;
using engine::render::Material;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::scene::Object;
namespace ph = engine::physics;

Object& At(Object& root, const char* name, glm::vec3 position) {
  Object& o = root.CreateChild(name);
  o.transform.localPosition = position;
  return o;
}

// The key must carry each measure that make depends on. Colour can stay out of it, because it goes
// into the material and not into the mesh.
void Look(Object& o, const std::string& key, const std::function<Mesh()>& make, glm::vec4 color) {
  o.Add<engine::render::MeshRenderer>(Mesh::Shared(key, make), Material{.color = color});
}

// A platform: a kinematic box with a plank look, tagged as ground so riders touching it lose.
Object& Platform(Object& root, const char* name, const Reader& r, glm::vec4 color) {
  const glm::vec2 size = ReadVec2(r, "size", {6, 0.8f});
  Object& o = At(root, name, glm::vec3(ReadVec2(r, "position", {7.5f, 0}), 0));
  o.tag = "Ground";
  // Kinematic, so the elevator or ship component can move the platform while carts resting on it
  // cannot push it away.
  o.Add<ph::Body2D>(ph::BodyDef2D{.type = ph::BodyType::kinematic});
  o.Add<ph::Collider2D>(ph::ColliderDef2D{.shape = ph::Shape2D::box, .size = size, .friction = 0.7f});
  Object& look = o.CreateChild("Look");
  Look(
      look, "platform " + std::to_string(size.x) + "x" + std::to_string(size.y),
      [size] {
        return MeshBuilder::RoundedBox({size, 4}, 0.12f);
      },
      color);
  return o;
}

void Ring(Object& root, const Reader& r) {
  Object& centre = At(root, "RingCenter", glm::vec3(ReadVec2(r, "centre", {7.5f, 4}), 0));
  auto& ring = root.CreateChild("RingGravity").Add<CustomCircularGravity>();
  ring.ringCenter = centre;
  // Set before the beads are placed, because the loop below reads the radius back from the
  // component.
  ring.ringRadius = static_cast<float>(r.Number("radius", ring.ringRadius));
  ring.gravityForce = static_cast<float>(r.Number("force", ring.gravityForce));
  // Glowing beads behind the fight mark the circle the pieces are drawn to.
  constexpr int kBeads = 36;
  for (int i = 0; i < kBeads; ++i) {
    // 36 beads stand 10 degrees apart: bead 0 lies at (radius, 0) and bead 9 at (0, radius),
    // relative to the centre object.
    const float a = 6.2831853f * static_cast<float>(i) / kBeads;
    Object& bead = centre.CreateChild("RingBead");
    bead.transform.localPosition = {std::cos(a) * ring.ringRadius, std::sin(a) * ring.ringRadius, 2.5f};
    Look(
        bead, "ring bead", [] { return MeshBuilder::Sphere(0.22f, 8, 6); }, engine::render::Rgb(0xB388FF));
  }
}

void Toggler(Object& root, const Reader& r) {
  auto& t = root.CreateChild("GravityToggler").Add<GravityToggler>();
  t.lowGravity = ReadVec2(r, "low", t.lowGravity);
  t.highGravity = ReadVec2(r, "high", t.highGravity);
  t.transitionTime = static_cast<float>(r.Number("transition", t.transitionTime));
  t.switchInterval = static_cast<float>(r.Number("interval", t.switchInterval));
  // The negated test reports NaN as well as 0 and negatives; it looks at the final value, so it
  // covers the component's default too.
  if (!(t.switchInterval > 0)) r.Fail("interval", "must be above 0");
}

// Size and position are read by Platform from the same entry; only the movement fields are read
// here.
void Elevator(Object& root, const Reader& r) {
  auto& e = Platform(root, "Elevator", r, engine::render::Rgb(0x8D99AE)).Add<ElevatorPlatform>();
  e.maxYrange = ReadVec2(r, "maxYrange", e.maxYrange);
  e.waitTimeRange = ReadVec2(r, "waitTimeRange", e.waitTimeRange);
  e.speed = static_cast<float>(r.Number("speed", e.speed));
}

void Ship(Object& root, const Reader& r) {
  Object& deck = Platform(root, "ShipDeck", r, engine::render::Rgb(0xA0673C));
  auto& s = deck.Add<ShipRock>();
  s.bobAmplitude = static_cast<float>(r.Number("bob", s.bobAmplitude));
  s.tiltAmplitude = static_cast<float>(r.Number("tilt", s.tiltAmplitude));
  // The plane is found by name, so it must already be below the root. If it is not, the link stays
  // unset and no error is reported.
  if (r.Bool("onKillingFloor", false))
    if (Object* plane = root.FindDeep("KillingPlane")) s.killingFloor = plane;
}

// Pure backdrop: no body or collider, and by default 30 units behind the fight. The sail is a
// child so that it moves with the hull.
void Boat(Object& root, const Reader& r) {
  Object& boat = At(root, "Boat", ReadVec3(r, "position", {-20, -8.6f, 30}));
  Look(
      boat, "scenery boat",
      [] {
        return MeshBuilder::Extrude({{-3, 0.6f}, {-2, -0.6f}, {2, -0.6f}, {3.2f, 0.7f}}, 2);
      },
      engine::render::Rgb(0xC0392B));
  Object& sail = boat.CreateChild("Sail");
  sail.transform.localPosition = {0, 2, 0};
  Look(
      sail, "scenery sail",
      [] {
        return MeshBuilder::Extrude({{-1.4f, -1.2f}, {1.4f, -1.2f}, {0, 1.6f}}, 0.1f);
      },
      engine::render::Rgb(0xF7F4EC));
  boat.Add<BoatMovement>();
}

void KillingFloor(Object& root, const Reader& r) {
  Object& floor = At(root, "KillingFloor", {7.5f, 0, 0});
  Look(
      floor, "killing floor",
      [] {
        return MeshBuilder::Box({90, 0.6f, 30});
      },
      ReadColor(r, "color", engine::render::Rgb(0xFF6B1A)));
  // The height 0 given above is only a start; the positioner component holds the offset. The
  // fallback 1.5 is written here and not taken from the component.
  floor.Add<KillingFloorPositioner>().offsetY = static_cast<float>(r.Number("offsetY", 1.5));
}

void WallMarkers(Object& root, const Reader& r) {
  for (auto [key, target] : {std::pair{"left", "LeftWall_pos"}, std::pair{"right", "RightWall_pos"}}) {
    // Either side may be left out; its wall then gets no marker.
    if (!r.Has(key)) continue;
    Object& o = At(root, target, glm::vec3(ReadVec2(r, key, {}), 0));
    // The marker is renamed, for example to "LeftWall_pos source", so that a search for the
    // target's name cannot find the marker itself.
    o.name = std::string(target) + " source";
    o.Add<MatchPositionOnPlay>().targetObjectName = target;
  }
}

void Roller(Object& root, const Reader& r) {
  const float radius = static_cast<float>(r.Number("radius", 0.8));
  Object& o = At(root, "Roller", glm::vec3(ReadVec2(r, "position", {7.5f, -2}), 0));
  o.tag = "Ground";
  // The collider sits on the parent and the rotater on the look, so the spin turns the mesh and
  // leaves the collider as it is.
  o.Add<ph::Collider2D>(ph::ColliderDef2D{.shape = ph::Shape2D::circle, .radius = radius, .friction = 1});
  Object& look = o.CreateChild("Look");
  look.transform.localRotation = glm::quat(glm::radians(glm::vec3(0, 90, 90)));
  Look(
      look, "roller " + std::to_string(radius), [radius] { return MeshBuilder::Cylinder(radius, 4, 10); },
      engine::render::Rgb(0x6D4C41));
  look.Add<CylinderRotater>().rotationSpeed = static_cast<float>(r.Number("speed", 180));
}

void BreakableWall(Object& root, const Reader& r) {
  const glm::vec2 size = ReadVec2(r, "size", {1.2f, 5});
  Object& o = At(root, "DestructibleWall", glm::vec3(ReadVec2(r, "position", {7.5f, 0.5f}), 0));
  o.tag = "Ground";
  o.Add<ph::Collider2D>(ph::ColliderDef2D{.shape = ph::Shape2D::box, .size = size});
  auto& wall = o.Add<DestructibleWall>();
  wall.maxHP = static_cast<float>(r.Number("maxHP", wall.maxHP));
  const glm::vec4 stone = engine::render::Rgb(0xB0A79A);
  Object& whole = o.CreateChild("Whole");
  Look(
      whole, "breakable wall " + std::to_string(size.x) + "x" + std::to_string(size.y),
      [size] {
        return MeshBuilder::RoundedBox({size, 3}, 0.1f);
      },
      stone);
  wall.wholeWall = whole;
  Object& fragments = o.CreateChild("Fragments");
  // Two columns, and rows about 0.8 high but never fewer than two. The default wall of 1.2 by 5
  // gives 6 rows of bricks 0.6 wide and 0.83 high, and with the two layers in z that makes 24
  // fragments.
  const glm::ivec2 cells{2, std::max(2, static_cast<int>(size.y / 0.8f))};
  const glm::vec3 brick{size.x / cells.x, size.y / cells.y, 1.4f};
  for (int y = 0; y < cells.y; ++y)
    for (int x = 0; x < cells.x; ++x)
      for (float z : {-0.75f, 0.75f}) {
        Object& f = fragments.CreateChild("Fragment");
        // Shifts the grid by half the wall so that the bricks fill the same rectangle as the whole
        // look. With the default size the columns centre on x = -0.3 and 0.3.
        f.transform.localPosition = {(x + 0.5f) * brick.x - size.x / 2, (y + 0.5f) * brick.y - size.y / 2, z};
        Look(
            f, "wall brick", [brick] { return MeshBuilder::Box(brick * 0.95f); }, stone);
        // Bricks are 3D bodies while the wall's collider is 2D, so the wall blocks carts through
        // its own box and not through the bricks. The 0.95 leaves gaps, so neighbours do not start
        // out overlapping.
        f.Add<ph::Body3D>(ph::BodyDef3D{.size = brick * 0.95f, .mass = 0.3f});
      }
  wall.fragmentObject = fragments;
}

// The kinds of modifier built over the process, for the test tools' read-out.
void Met(const std::string& type) {
  static auto& met = *new std::set<std::string>;  // kept past static destruction
  // A function static, so the watch is registered once, on the first call. It counts distinct
  // types: two elevators and a ship read 2.
  static auto& watch = *new engine::base::Watch::Handle(
      engine::base::Watch::Number("arena.kindsMet", [] { return static_cast<double>(met.size()); }));
  (void)watch;
  met.insert(type);
}

}  // namespace

// Each match returns, so the failure at the end is reached only by an unknown type; a new kind
// needs its line before it. The casts to void drop the component reference that Add returns.
void ArenaModifiers::BuildOne(Object& root, const Reader& r) {
  const std::string type = r.String("type");
  Met(type);
  if (type == "ringGravity") return Ring(root, r);
  if (type == "gravityToggler") return Toggler(root, r);
  if (type == "noGravity") return static_cast<void>(root.CreateChild("NoGravity").Add<Disable2Dgravity>());
  if (type == "elevator") return Elevator(root, r);
  if (type == "ship") return Ship(root, r);
  if (type == "boat") return Boat(root, r);
  if (type == "killingFloor") return KillingFloor(root, r);
  // Takes nothing from the entry: the component reads the remote config itself when it starts.
  if (type == "physicsSettings")
    return static_cast<void>(root.CreateChild("PhysicsSettings").Add<ABtestPhysicsSettings>());
  if (type == "wallMarkers") return WallMarkers(root, r);
  if (type == "roller") return Roller(root, r);
  if (type == "destructibleWall") return BreakableWall(root, r);
  r.Fail("type", "unknown modifier \"" + type + "\"");
}

// A file without the list is valid and builds nothing; a value that is not a list is reported
// against the arena file.
void ArenaModifiers::Build(Object& root, const Reader& arenaFile) {
  if (!arenaFile.Has("modifiers")) return;
  const Reader list = arenaFile.Child("modifiers");
  if (!list.value().IsArray()) arenaFile.Fail("modifiers", "expected a list");
  for (size_t i = 0; i < list.Size(); ++i) BuildOne(root, list.At(i));
}

}  // namespace battle::arena

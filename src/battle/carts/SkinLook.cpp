/*
 * Builds the meshes for riders, hats, wheels, balls and flags and shares them through a cache
 * keyed by kind, index and side. A request goes from Of, or a kind's own method, to Mesh::Shared,
 * whose builder finds the definition with DefOf, takes colours from PaletteOf and lets
 * AppendSolids make the geometry. BuildFlag puts its pole and stripes together by hand instead.
 * Character and CharacterBone both go through BuildBone, so the whole rider and its loose parts
 * have the same shapes.
 */
#include "battle/carts/SkinLook.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "battle/carts/CartLook.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/carts/Solids.h"
#include "engine/render/MeshBuilder.h"

namespace battle::carts {

namespace {

using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::render::MeshPtr;
using B = MeshBuilder;

// The turn acts first and the move second, so a part turns about its own centre and not about the
// rider's origin.
glm::mat4 At(glm::vec3 p, float degreesZ = 0) {
  return glm::rotate(glm::translate(glm::mat4(1), p), glm::radians(degreesZ), {0, 0, 1});
}

void Add(Mesh& into, Mesh part, glm::vec4 color, const glm::mat4& where = glm::mat4(1)) {
  part.SetColor(color);
  part.Facet();
  into.Append(part, where);
}

// An index the catalogue lacks falls back to item 0, so callers always get a look. The kind's list
// must hold at least one entry, since front() on an empty vector is undefined.
const SkinDef& DefOf(SkinType type, int index) {
  const SkinCatalog& c = SkinCatalog::Get();
  const SkinDef* d = c.Find(type, index);
  return d ? *d : c.Of(type).front();
}

// Everything a builder depends on has to be in its key, or two different meshes would share one
// entry. The enemy's hat 3 gives "skin hat 3 red".
std::string Key(const char* kind, int index, bool enemy) {
  return std::string("skin ") + kind + " " + std::to_string(index) + (enemy ? " red" : " blue");
}

SolidPalette PaletteOf(const SkinDef& d, bool enemy) {
  return {d.color, d.accent, CartLook::SideColor(enemy)};
}

// One part of a rider in its own frame (see SkinLook::PoseOf).
void BuildBone(Mesh& m, const SkinDef& d, bool enemy, RiderBone bone) {
  const std::vector<PartShape>* solids = nullptr;
  switch (bone) {
    case RiderBone::legLeft:
    case RiderBone::legRight: solids = &d.leg; break;
    case RiderBone::torso: solids = &d.torso; break;
    case RiderBone::armLeft:
    case RiderBone::armRight: solids = &d.arm; break;
    case RiderBone::head: solids = &d.head; break;
    case RiderBone::count: return;
  }
  AppendSolids(m, *solids, PaletteOf(d, enemy));
}

// The body of a rider: its parts where they stand.
void BuildCharacter(Mesh& m, const SkinDef& d, bool enemy) {
  for (int i = 0; i < static_cast<int>(RiderBone::count); ++i) {
    const auto bone = static_cast<RiderBone>(i);
    Mesh part;
    BuildBone(part, d, enemy, bone);
    const SkinLook::BonePose pose = SkinLook::PoseOf(bone);
    m.Append(part, At(pose.position, pose.angle));
  }
}

// A hat, wheel or ball: its solids in the look's colours.
MeshPtr Solids(const char* kind, SkinType type, int index, bool enemy) {
  return Mesh::Shared(Key(kind, index, enemy), [type, index, enemy] {
    Mesh m;
    const SkinDef& d = DefOf(type, index);
    AppendSolids(m, d.solids, PaletteOf(d, enemy));
    return m;
  });
}

// A pole with a cloth of stripes flying to the back (−x); the cloth faces the camera.
void BuildFlag(Mesh& m, const SkinDef& d) {
  constexpr float kPole = 1.3f, kW = 0.7f, kH = 0.46f;
  Add(m, B::Cylinder(0.025f, kPole, 6), glm::vec4(0.85f, 0.86f, 0.9f, 1), At({0, kPole / 2, 0}));
  Add(m, B::Sphere(0.05f, 6, 4), glm::vec4(1.0f, 0.77f, 0.15f, 1), At({0, kPole, 0}));
  const int n = static_cast<int>(d.bands.size());
  for (int i = 0; i < n; ++i) {
    // With three horizontal stripes each is 0.46 / 3 high and the first has its centre at 1.3 −
    // 0.04 − 0.46 / 6, about 1.18. Vertical stripes start at the pole and run towards −x. An empty
    // list leaves the bare pole and never reaches the division.
    const float f = static_cast<float>(i) / n, step = 1.0f / n;
    if (d.vertical)
      Add(m, B::Box({kW * step, kH, 0.03f}), d.bands[i],
          At({-kW * (f + step / 2), kPole - kH / 2 - 0.04f, 0}));
    else
      Add(m, B::Box({kW, kH * step, 0.03f}), d.bands[i],
          At({-kW / 2, kPole - 0.04f - kH * (f + step / 2), 0}));
  }
}

}  // namespace

MeshPtr SkinLook::Character(int index, bool enemy) {
  return Mesh::Shared(Key("character", index, enemy), [index, enemy] {
    Mesh m;
    BuildCharacter(m, DefOf(SkinType::character, index), enemy);
    return m;
  });
}

MeshPtr SkinLook::CharacterBone(int index, bool enemy, RiderBone bone) {
  // The bone's number is added to the whole rider's key, so the two never collide: "skin character
  // 2 blue bone 5" is a head.
  const std::string key = Key("character", index, enemy) + " bone " + std::to_string(static_cast<int>(bone));
  return Mesh::Shared(key, [index, enemy, bone] {
    Mesh m;
    BuildBone(m, DefOf(SkinType::character, index), enemy, bone);
    return m;
  });
}

SkinLook::BonePose SkinLook::PoseOf(RiderBone bone) {
  switch (bone) {
    case RiderBone::legLeft: return {{-0.08f, 0.18f, 0}, 8};
    case RiderBone::legRight: return {{0.08f, 0.18f, 0}, -8};
    case RiderBone::torso: return {{0, 0.55f, 0}, 0};
    case RiderBone::armLeft: return {{-0.2f, 0.6f, -0.02f}, 35};
    case RiderBone::armRight: return {{0.2f, 0.6f, -0.02f}, -55};
    case RiderBone::head: return {{0, kHeadY, 0}, 0};
    case RiderBone::count: break;
  }
  return {};
}

MeshPtr SkinLook::Hat(int index, bool enemy) { return Solids("hat", SkinType::hat, index, enemy); }

MeshPtr SkinLook::Wheel(int index, bool enemy) { return Solids("wheel", SkinType::wheel, index, enemy); }

namespace {

constexpr float kCoarseBallPx = 10;  // screen pixels across, below which a ball draws its stand-in

// The ball's spheres with fewer sides and rings: its stand-in while it is small on screen.
std::vector<PartShape> Coarse(std::vector<PartShape> solids) {
  for (PartShape& s : solids)
    if (s.mesh == PartShape::Mesh::sphere) {
      // The values used for 0 have to match Solid's own for a sphere, 10 sides and 6 rings. Such a
      // sphere comes out with 8 sides and 4 rings (6 − 6 / 3).
      const int sides = s.sides > 0 ? s.sides : 10, rings = s.rings > 0 ? s.rings : 6;
      s.sides = std::max(4, sides - 2);
      s.rings = std::max(3, rings - rings / 3);
    }
  return solids;
}

}  // namespace

MeshPtr SkinLook::Ball(int index, bool enemy) {
  return Mesh::Shared(Key("ball", index, enemy), [index, enemy] {
    Mesh m;
    const SkinDef& d = DefOf(SkinType::ball, index);
    AppendSolids(m, d.solids, PaletteOf(d, enemy));
    // A drawn cart carries balls by the hundred, often only a few pixels across each.
    Mesh coarse;
    AppendSolids(coarse, Coarse(d.solids), PaletteOf(d, enemy));
    if (coarse.TriangleCount() < m.TriangleCount()) {
      m.coarse = std::make_shared<const Mesh>(std::move(coarse));
      m.coarseBelowPx = kCoarseBallPx;
    }
    return m;
  });
}

MeshPtr SkinLook::Flag(int index) {
  // A flag has no side colours, so both sides share the one key made with enemy false.
  return Mesh::Shared(Key("flag", index, false), [index] {
    Mesh m;
    BuildFlag(m, DefOf(SkinType::flag, index));
    return m;
  });
}

MeshPtr SkinLook::Of(SkinType type, int index, bool enemy) {
  switch (type) {
    case SkinType::hat: return Hat(index, enemy);
    case SkinType::character: return Character(index, enemy);
    case SkinType::wheel: return Wheel(index, enemy);
    case SkinType::ball: return Ball(index, enemy);
    case SkinType::flag: return Flag(index);
    case SkinType::none: break;
  }
  return nullptr;
}

}  // namespace battle::carts

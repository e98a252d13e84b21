/*
 * Builds the low-poly meshes of the carts from simple solids, and the collision boxes that go with
 * the weapons. Each mesh is requested through Mesh::Shared under a text key, and its lambda
 * assembles the parts when it has to be built. Shapes are modelled about one unit large, so the
 * scale a piece gets becomes its size; weapons start at x = 0 and point along +x. The weapon
 * meshes and WeaponBoxes describe the same shapes separately and have to be changed together.
 */
#include "battle/carts/CartLook.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/render/MeshBuilder.h"

namespace battle::carts {

namespace {

using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::render::MeshPtr;

constexpr glm::vec4 kGold{1.0f, 0.77f, 0.15f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// The part is turned about its own origin first and then moved to p, so the angle does not shift
// its place.
glm::mat4 At(glm::vec3 p, float degreesZ = 0, glm::vec3 axis = {0, 0, 1}) {
  return glm::rotate(glm::translate(glm::mat4(1), p), glm::radians(degreesZ), axis);
}

// The part comes by value, so colouring and faceting it leaves the caller's mesh and what is
// already in the target untouched.
void Add(Mesh& into, Mesh part, glm::vec4 color, const glm::mat4& where) {
  part.SetColor(color);
  part.Facet();
  into.Append(part, where);
}

// The side belongs in the key because its colour is baked into the vertices; with one key for
// both, red and blue carts would share a mesh.
std::string Key(const char* what, bool enemy) {
  return std::string("cart ") + what + (enemy ? " red" : " blue");
}

glm::vec4 Darker(glm::vec4 c, float f = 0.7f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The outline is already in the weapon's own coordinates, so the result is appended without a
// placing matrix.
Mesh Blade(const std::vector<glm::vec2>& outline, float depth, glm::vec4 color) {
  Mesh m = MeshBuilder::Extrude(outline, depth);
  m.SetColor(color);
  m.Facet();
  return m;
}

}  // namespace

// The ball's radius of 0.5 matches the segment's circle collider. The small light ball is a
// highlight on the camera's side (−z): its centre is about 0.45 from the middle, so with radius
// 0.14 it stands out by roughly 0.09.
MeshPtr CartLook::Bead(bool enemy) {
  return Mesh::Shared(Key("bead", enemy), [enemy] {
    Mesh m;
    Add(m, MeshBuilder::Sphere(0.5f, 8, 6), SideColor(enemy), glm::mat4(1));
    Add(m, MeshBuilder::Sphere(0.14f, 6, 4), glm::mix(SideColor(enemy), kWhite, 0.6f),
        At({-0.18f, 0.2f, -0.36f}));
    return m;
  });
}

MeshPtr CartLook::Wheel(bool enemy) {
  return Mesh::Shared(Key("wheel", enemy), [enemy] {
    Mesh m;
    const glm::mat4 axisZ = glm::rotate(glm::mat4(1), glm::radians(90.0f), {1, 0, 0});
    // Each inner cylinder is longer than the one around it (0.36, 0.42, 0.5), so rim and hub stick
    // out of the tyre on both sides instead of vanishing inside it.
    Add(m, MeshBuilder::Cylinder(0.5f, 0.36f, 14), kTyre, axisZ);
    Add(m, MeshBuilder::Cylinder(0.32f, 0.42f, 10), kSteel, axisZ);
    Add(m, MeshBuilder::Cylinder(0.12f, 0.5f, 6), SideColor(enemy), axisZ);
    for (int i = 0; i < 3; ++i)  // spokes, so a turning wheel shows it turns
      Add(m, MeshBuilder::Box({0.56f, 0.07f, 0.44f}), Darker(kSteel), At({0, 0, 0}, 60.0f * i));
    return m;
  });
}

MeshPtr CartLook::Hull(bool enemy) {
  return Mesh::Shared(Key("hull", enemy), [enemy] {
    Mesh m;
    Add(m, MeshBuilder::RoundedBox({1, 1, 0.9f}, 0.18f, 2), SideColor(enemy), glm::mat4(1));
    // Slightly larger than the hull (1.02 against 1), so the band's faces do not coincide with the
    // hull's and flicker.
    Add(m, MeshBuilder::Box({1.02f, 0.16f, 0.92f}), Darker(SideColor(enemy)), At({0, -0.34f, 0}));
    return m;
  });
}

MeshPtr CartLook::Halo() {
  return Mesh::Shared("cart halo", [] {
    // A flat ring in the x-y plane facing the camera (−z), 0.42 to 0.5 in radius.
    constexpr int kSegments = 28;
    constexpr float kInner = 0.42f, kOuter = 0.5f;
    Mesh m;
    // Runs one step past the last segment: the 29th pair lies on the first and closes the ring, so
    // the indices below need no wrap-around.
    for (int i = 0; i <= kSegments; ++i) {
      const float a = 6.2831853f * i / kSegments;
      const glm::vec2 dir(std::cos(a), std::sin(a));
      m.vertices.push_back({.position = {dir * kInner, 0}, .normal = {0, 0, -1}});
      m.vertices.push_back({.position = {dir * kOuter, 0}, .normal = {0, 0, -1}});
    }
    // Even vertices are inner and odd ones outer. The order a, c, b winds each triangle to face
    // −z, like the normals; the last quad uses vertices 54 to 57.
    for (uint32_t i = 0; i < kSegments; ++i) {
      const uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
      m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
    }
    return m;
  });
}

MeshPtr CartLook::Weapon(WeaponKind kind, bool enemy) {
  return Mesh::Shared(std::string("cart weapon ") + NameOf(kind) + (enemy ? " red" : " blue"), [kind, enemy] {
    Mesh m;
    const glm::vec4 side = SideColor(enemy);
    switch (kind) {
      case WeaponKind::axe:
        Add(m, MeshBuilder::Box({1.0f, 0.08f, 0.08f}), kWood, At({0.5f, 0, 0}));
        m.Append(Blade({{0.72f, 0.02f}, {0.98f, 0.02f}, {1.0f, 0.34f}, {0.86f, 0.4f}, {0.76f, 0.26f}}, 0.06f,
                       kSteel));
        m.Append(Blade({{0.72f, -0.02f}, {0.8f, -0.02f}, {0.78f, -0.12f}}, 0.06f, kSteel));
        break;
      case WeaponKind::spear:
        Add(m, MeshBuilder::Box({0.86f, 0.06f, 0.06f}), kWood, At({0.43f, 0, 0}));
        m.Append(Blade({{0.84f, 0}, {0.9f, 0.07f}, {1.0f, 0}, {0.9f, -0.07f}}, 0.05f, kSteel));
        Add(m, MeshBuilder::Box({0.04f, 0.1f, 0.1f}), side, At({0.82f, 0, 0}));
        break;
      case WeaponKind::hammer:
        Add(m, MeshBuilder::Box({0.8f, 0.08f, 0.08f}), kWood, At({0.4f, 0, 0}));
        Add(m, MeshBuilder::RoundedBox({0.28f, 0.44f, 0.28f}, 0.05f, 1), kSteel, At({0.86f, 0, 0}));
        Add(m, MeshBuilder::Box({0.3f, 0.08f, 0.3f}), side, At({0.86f, 0, 0}));
        break;
      case WeaponKind::shield:
        Add(m, MeshBuilder::Box({0.1f, 0.08f, 0.08f}), kWood, At({0.05f, 0, 0}));
        m.Append(Blade({{0.08f, 0.45f}, {0.78f, 0.45f}, {0.78f, -0.05f}, {0.43f, -0.5f}, {0.08f, -0.05f}},
                       0.1f, kSteel));
        // Thicker than the steel plate (0.14 against 0.1) and smaller in outline, so the side's
        // colour shows with a steel rim around it.
        m.Append(Blade({{0.14f, 0.39f}, {0.72f, 0.39f}, {0.72f, -0.03f}, {0.43f, -0.41f}, {0.14f, -0.03f}},
                       0.14f, side));
        break;
      case WeaponKind::sword:
      // A weapon of kind none is drawn as a sword, and WeaponBoxes falls back to the sword's box
      // for it as well.
      case WeaponKind::none:
        Add(m, MeshBuilder::Box({0.2f, 0.06f, 0.06f}), kWood, At({0.1f, 0, 0}));
        Add(m, MeshBuilder::Box({0.05f, 0.3f, 0.08f}), kGold, At({0.22f, 0, 0}));
        m.Append(Blade({{0.24f, 0.06f}, {0.9f, 0.06f}, {1.0f, 0}, {0.9f, -0.06f}, {0.24f, -0.06f}}, 0.04f,
                       kSteel));
        break;
    }
    return m;
  });
}

// Pairs of centre and full size, in the mesh's coordinates. The axe's second box spans x 0.73 to
// 0.99 and y −0.02 to 0.38, close to its blade; the small back spike gets no box of its own.
std::vector<std::pair<glm::vec2, glm::vec2>> CartLook::WeaponBoxes(WeaponKind kind) {
  switch (kind) {
    case WeaponKind::axe: return {{{0.5f, 0}, {1.0f, 0.08f}}, {{0.86f, 0.18f}, {0.26f, 0.4f}}};
    case WeaponKind::spear: return {{{0.5f, 0}, {1.0f, 0.1f}}};
    case WeaponKind::hammer: return {{{0.4f, 0}, {0.8f, 0.08f}}, {{0.86f, 0}, {0.28f, 0.44f}}};
    case WeaponKind::shield: return {{{0.43f, 0}, {0.7f, 0.9f}}};
    case WeaponKind::sword:
    case WeaponKind::none: break;
  }
  // Spans x 0.1 to 1.0, so the first tenth of the grip stays free.
  return {{{0.55f, 0}, {0.9f, 0.12f}}};
}

}  // namespace battle::carts

#include "battle/carts/SkinLook.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "battle/carts/CartLook.h"
#include "battle/carts/SkinCatalog.h"
#include "engine/render/MeshBuilder.h"

namespace battle::carts {

namespace {

using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::render::MeshPtr;
using B = MeshBuilder;

constexpr glm::vec4 kDark{0.12f, 0.12f, 0.16f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr float kPi = 3.14159265f;
constexpr float kCoarseBallPx = 10;  // screen pixels across, below which a ball draws its stand-in

glm::mat4 At(glm::vec3 p, float degreesZ = 0, glm::vec3 axis = {0, 0, 1}) {
  return glm::rotate(glm::translate(glm::mat4(1), p), glm::radians(degreesZ), axis);
}
glm::mat4 Scaled(glm::mat4 m, glm::vec3 s) { return glm::scale(m, s); }
// Cylinders and cones stand along y; this lays them along z, the wheel's axle.
glm::mat4 AlongZ(glm::vec3 p = {0, 0, 0}) { return At(p, 90, {1, 0, 0}); }

void Add(Mesh& into, Mesh part, glm::vec4 color, const glm::mat4& where = glm::mat4(1)) {
  part.SetColor(color);
  part.Facet();
  into.Append(part, where);
}

glm::vec4 Darker(glm::vec4 c, float f = 0.7f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

const SkinDef& DefOf(SkinType type, int index) {
  const SkinCatalog& c = SkinCatalog::Get();
  const SkinDef* d = c.Find(type, index);
  return d ? *d : c.Of(type).front();
}

std::string Key(const char* kind, int index, bool enemy) {
  return std::string("skin ") + kind + " " + std::to_string(index) + (enemy ? " red" : " blue");
}

// Points on a circle in the x-y plane, for rings of studs, teeth and spikes.
glm::vec3 OnCircle(float radius, int i, int n, float phase = 0) {
  const float a = 2 * kPi * (static_cast<float>(i) + phase) / static_cast<float>(n);
  return {radius * std::cos(a), radius * std::sin(a), 0};
}

void BuildHat(Mesh& m, const SkinDef& d) {
  const glm::vec4 c = d.color, a = d.accent;
  const std::string& s = d.shape;
  if (s == "cap") {
    Add(m, B::Sphere(0.2f, 8, 5), c, Scaled(At({0, -0.05f, 0}), {1, 0.6f, 1}));
    Add(m, B::Cylinder(0.12f, 0.03f, 8), a, At({0.14f, -0.08f, 0}));
  } else if (s == "tophat") {
    Add(m, B::Cylinder(0.26f, 0.03f, 10), c, At({0, -0.06f, 0}));
    Add(m, B::Cylinder(0.16f, 0.3f, 10), c, At({0, 0.09f, 0}));
    Add(m, B::Cylinder(0.165f, 0.05f, 10), a, At({0, -0.03f, 0}));
  } else if (s == "horns") {
    Add(m, B::Sphere(0.21f, 8, 5), c, At({0, -0.09f, 0}));
    Add(m, B::Cone(0.05f, 0.22f, 6), a, At({0.2f, 0.01f, 0}, -40));
    Add(m, B::Cone(0.05f, 0.22f, 6), a, At({-0.2f, 0.01f, 0}, 40));
  } else if (s == "crown") {
    Add(m, B::Cylinder(0.17f, 0.1f, 8), c, At({0, -0.03f, 0}));
    for (int i = 0; i < 5; ++i) {
      const glm::vec3 p = OnCircle(0.15f, i, 5);
      Add(m, B::Cone(0.04f, 0.12f, 4), c, At({p.x, 0.08f, p.y}));
    }
    Add(m, B::Sphere(0.035f, 6, 4), a, At({0, 0, -0.17f}));
  } else if (s == "beanie") {
    Add(m, B::Sphere(0.21f, 8, 6), c, Scaled(At({0, -0.06f, 0}), {1, 0.8f, 1}));
    Add(m, B::Cylinder(0.215f, 0.07f, 10), a, At({0, -0.1f, 0}));
    Add(m, B::Sphere(0.07f, 6, 4), a, At({0, 0.12f, 0}));
  } else if (s == "cowboy") {
    Add(m, B::Cylinder(0.36f, 0.03f, 12), c, Scaled(At({0, -0.05f, 0}), {1, 1, 0.8f}));
    Add(m, B::Sphere(0.17f, 8, 5), c, Scaled(At({0, 0.02f, 0}), {1, 0.9f, 0.8f}));
    Add(m, B::Cylinder(0.172f, 0.04f, 10), a, At({0, -0.02f, 0}));
  } else if (s == "wizard") {
    Add(m, B::Cylinder(0.3f, 0.03f, 12), c, At({0, -0.06f, 0}));
    Add(m, B::Cone(0.18f, 0.55f, 10), c, At({0.03f, 0.2f, 0}, -10));
    Add(m, B::Sphere(0.04f, 5, 3), a, At({0.1f, 0.22f, -0.12f}));
  } else if (s == "helmet") {
    Add(m, B::Sphere(0.25f, 10, 6), c, At({0, -0.12f, 0}));
    Add(m, B::Box({0.36f, 0.1f, 0.06f}), kDark, At({0, -0.15f, -0.22f}));
    Add(m, B::Box({0.06f, 0.06f, 0.5f}), a, At({0, 0.12f, 0}));
  } else if (s == "pirate") {
    Add(m, B::Cylinder(0.2f, 0.12f, 3), c, Scaled(At({0, 0.0f, 0}), {1.6f, 1, 1.2f}));
    Add(m, B::Sphere(0.05f, 6, 4), a, At({0, 0.02f, -0.2f}));
  } else if (s == "party") {
    Add(m, B::Cone(0.13f, 0.36f, 10), c, At({0, 0.13f, 0}, 8));
    Add(m, B::Sphere(0.05f, 6, 4), a, At({-0.03f, 0.32f, 0}));
    for (int i = 0; i < 3; ++i)
      Add(m, B::Sphere(0.025f, 5, 3), a, At({0.02f * i, 0.03f + 0.09f * i, -0.09f + 0.02f * i}));
  } else if (s == "chef") {
    Add(m, B::Cylinder(0.17f, 0.14f, 10), c, At({0, 0.02f, 0}));
    for (int i = 0; i < 5; ++i) {
      glm::vec3 p = OnCircle(0.1f, i, 5);
      Add(m, B::Sphere(0.11f, 7, 5), a, At({p.x, 0.16f, p.y}));
    }
  } else if (s == "bowler") {
    Add(m, B::Cylinder(0.25f, 0.025f, 12), c, At({0, -0.05f, 0}));
    Add(m, B::Sphere(0.16f, 9, 5), c, Scaled(At({0, 0.0f, 0}), {1, 0.85f, 1}));
    Add(m, B::Cylinder(0.162f, 0.04f, 10), a, At({0, -0.03f, 0}));
  } else if (s == "halo") {
    for (int i = 0; i < 12; ++i) {
      glm::vec3 p = OnCircle(0.17f, i, 12);
      Add(m, B::Sphere(0.04f, 5, 3), c, At({p.x, 0.16f, p.y}));
    }
  } else if (s == "propeller") {
    Add(m, B::Sphere(0.2f, 8, 5), c, Scaled(At({0, -0.05f, 0}), {1, 0.6f, 1}));
    Add(m, B::Cylinder(0.02f, 0.14f, 6), kDark, At({0, 0.1f, 0}));
    Add(m, B::Box({0.5f, 0.02f, 0.08f}), a, At({0, 0.17f, 0}, 0, {0, 1, 0}));
    Add(m, B::Box({0.08f, 0.02f, 0.5f}), Darker(a), At({0, 0.17f, 0}));
  } else if (s == "mohawk") {
    for (int i = 0; i < 5; ++i)
      Add(m, B::Cone(0.05f, 0.2f + 0.03f * static_cast<float>(i % 2), 4), c,
          At({0.14f - 0.07f * i, 0.03f, 0}, 10.0f * (i - 2)));
  } else if (s == "bucket") {
    Add(m, B::Cone(0.3f, 0.08f, 12), c, At({0, -0.06f, 0}));
    Add(m, B::Cylinder(0.18f, 0.14f, 10), a, At({0, 0.02f, 0}));
  } else if (s == "fez") {
    Add(m, B::Cylinder(0.14f, 0.2f, 10), c, At({0, 0.03f, 0}));
    Add(m, B::Box({0.02f, 0.16f, 0.02f}), a, At({0.1f, 0.02f, -0.1f}));
    Add(m, B::Sphere(0.03f, 5, 3), a, At({0.1f, -0.06f, -0.1f}));
  } else if (s == "antenna") {
    Add(m, B::Sphere(0.21f, 8, 5), c, Scaled(At({0, -0.07f, 0}), {1, 0.55f, 1}));
    for (float x : {-0.08f, 0.08f}) {
      Add(m, B::Cylinder(0.012f, 0.3f, 5), kDark, At({x, 0.1f, 0}, x * 150));
      Add(m, B::Sphere(0.045f, 6, 4), a, At({x * 2.3f, 0.26f, 0}));
    }
  } else if (s == "bunny") {
    for (float x : {-0.07f, 0.07f}) {
      Add(m, B::Capsule(0.05f, 0.34f, 6), c, At({x, 0.12f, 0}, x * 120));
      Add(m, B::Capsule(0.025f, 0.22f, 5), a, At({x, 0.12f, -0.03f}, x * 120));
    }
  } else {  // viking
    Add(m, B::Sphere(0.22f, 8, 5), c, At({0, -0.1f, 0}));
    Add(m, B::Box({0.05f, 0.16f, 0.46f}), Darker(c), At({0, 0.0f, 0}));
    for (float x : {-1.0f, 1.0f}) {
      Add(m, B::Cone(0.06f, 0.18f, 6), a, At({0.2f * x, -0.02f, 0}, -70 * x));
      Add(m, B::Cone(0.04f, 0.12f, 6), a, At({0.3f * x, 0.08f, 0}, -20 * x));
    }
  }
}

// A rider's proportions and colours by its skin's shape.
struct Build {
  glm::vec4 skin, accent, side, shirt, arm;
  std::string shape;
  float bodyR = 0.18f, bodyH = 0.5f, headR = 0.2f, limb = 0.06f;
  bool boxy = false, ghost = false;

  Build(const SkinDef& d, glm::vec4 sideColor)
      : skin(d.color), accent(d.accent), side(sideColor), shape(d.shape) {
    const std::string& s = shape;
    if (s == "chubby") bodyR = 0.24f, bodyH = 0.42f, headR = 0.21f, limb = 0.075f;
    if (s == "lanky") bodyR = 0.13f, bodyH = 0.62f, headR = 0.17f, limb = 0.045f;
    boxy = s == "robot" || s == "knight";
    ghost = s == "ghost";
    shirt = boxy || ghost || s == "frog" || s == "bear" || s == "cat" || s == "alien" ? skin : side;
    arm = boxy ? skin : shirt;
  }
};

void BuildTorso(Mesh& m, const Build& b) {
  if (b.boxy) {
    Add(m, B::RoundedBox({0.4f, 0.48f, 0.3f}, 0.05f, 1), b.shirt, At({0, 0.02f, 0}));
  } else if (b.ghost) {
    Add(m, B::Cone(0.3f, 0.8f, 10), b.skin, At({0, -0.1f, 0}));
  } else {
    Add(m, B::Capsule(b.bodyR, b.bodyH, 8), b.shirt);
  }
  if (b.shirt != b.side)
    Add(m, B::Box({b.bodyR * 2.3f, 0.08f, b.bodyR * 2.1f}), b.side, At({0, -0.05f, 0}, -15));
}

// The head about its centre, face to the camera (−z); a frog's eyes sit on top, an alien's are big and dark.
void BuildHead(Mesh& m, const Build& b) {
  const std::string& s = b.shape;
  const glm::vec4 skin = b.skin, a = b.accent;
  const float headR = b.headR;
  if (s == "robot") {
    Add(m, B::RoundedBox({0.38f, 0.34f, 0.34f}, 0.04f, 1), skin);
    Add(m, B::Box({0.28f, 0.08f, 0.02f}), a, At({0, 0.03f, -0.18f}));
    Add(m, B::Cylinder(0.015f, 0.14f, 5), kDark, At({0, 0.22f, 0}));
    Add(m, B::Sphere(0.035f, 5, 3), a, At({0, 0.3f, 0}));
    return;
  }
  if (s == "knight") {
    Add(m, B::Cylinder(0.2f, 0.36f, 8), skin);
    Add(m, B::Box({0.26f, 0.03f, 0.02f}), kDark, At({0, 0.03f, -0.2f}));
    Add(m, B::Box({0.04f, 0.18f, 0.2f}), a, At({0, 0.24f, 0.02f}));
    return;
  }
  Add(m, B::Sphere(headR, 10, 7), skin);
  if (s == "bear" || s == "cat") {
    for (float x : {-0.13f, 0.13f}) {
      if (s == "bear")
        Add(m, B::Sphere(0.07f, 6, 4), skin, At({x, 0.16f, 0}));
      else
        Add(m, B::Cone(0.07f, 0.14f, 4), skin, At({x, 0.18f, 0}, x * -120));
    }
    Add(m, B::Sphere(0.08f, 6, 4), a, Scaled(At({0, -0.06f, -0.16f}), {1.2f, 0.8f, 0.7f}));
  }
  if (s == "alien")
    for (float x : {-0.09f, 0.09f}) {
      Add(m, B::Cylinder(0.012f, 0.2f, 5), skin, At({x, 0.25f, 0}, x * 120));
      Add(m, B::Sphere(0.04f, 5, 3), a, At({x * 1.6f, 0.33f, 0}));
    }
  const float eyeY = s == "frog" ? 0.15f : 0.03f;
  const float eyeR = s == "frog" || s == "alien" ? 0.06f : 0.035f;
  for (float x : {-0.07f, 0.07f}) {
    Add(m, B::Sphere(eyeR, 6, 4), s == "alien" ? kDark : kWhite,
        At({x * (eyeR > 0.04f ? 1.3f : 1), eyeY, -headR * 0.88f}));
    if (s != "alien")
      Add(m, B::Sphere(0.018f, 5, 3), kDark,
          At({x * (eyeR > 0.04f ? 1.3f : 1), eyeY, -headR * 0.88f - eyeR * 0.8f}));
  }
  Add(m, B::Box({s == "frog" ? 0.2f : 0.09f, 0.02f, 0.02f}), Darker(skin, 0.45f),
      At({0, -0.07f, -headR * 0.95f}));
}

// One part of a rider in its own frame (see SkinLook::PoseOf).
void BuildBone(Mesh& m, const Build& b, RiderBone bone) {
  switch (bone) {
    case RiderBone::legLeft:
    case RiderBone::legRight:
      if (!b.ghost) Add(m, B::Capsule(b.limb + 0.01f, 0.36f, 6), Darker(b.side, 0.5f));
      break;
    case RiderBone::torso: BuildTorso(m, b); break;
    case RiderBone::armLeft:
    case RiderBone::armRight: Add(m, B::Capsule(b.limb, 0.38f, 6), b.arm); break;
    case RiderBone::head: BuildHead(m, b); break;
    case RiderBone::count: break;
  }
}

// The body of a rider: its parts where they stand; the side's colour on the shirt or a sash.
void BuildCharacter(Mesh& m, const SkinDef& d, glm::vec4 side) {
  const Build b(d, side);
  for (int i = 0; i < static_cast<int>(RiderBone::count); ++i) {
    const auto bone = static_cast<RiderBone>(i);
    Mesh part;
    BuildBone(part, b, bone);
    const SkinLook::BonePose pose = SkinLook::PoseOf(bone);
    m.Append(part, At(pose.position, pose.angle));
  }
}

void BuildWheel(Mesh& m, const SkinDef& d, glm::vec4 side) {
  const glm::vec4 c = d.color, a = d.accent;
  const std::string& s = d.shape;
  int sides = 14;
  if (s == "square") sides = 4;
  if (s == "triangle") sides = 3;
  if (s == "wooden") sides = 7;
  const float tyre = s == "donut" ? 0.5f : s == "disc" ? 0.48f : 0.5f;
  const float width = s == "monster" ? 0.5f : s == "sport" ? 0.28f : 0.36f;
  Add(m, B::Cylinder(tyre, width, sides), c, AlongZ());
  if (s == "donut") {
    for (int i = 0; i < 10; ++i)
      Add(m, B::Box({0.06f, 0.02f, 0.02f}), kWhite,
          At(OnCircle(0.36f, i, 10) + glm::vec3(0, 0, -0.2f), 36.0f * i));
    Add(m, B::Cylinder(0.2f, width + 0.04f, 12), Darker(a), AlongZ());
  } else if (s == "disc") {
    Add(m, B::Cylinder(0.4f, width + 0.04f, 14), a, AlongZ());
  } else {
    Add(m, B::Cylinder(tyre * 0.64f, width + 0.06f, sides), a, AlongZ());
  }
  if (s == "monster" || s == "gear" || s == "cog") {
    const int n = s == "cog" ? 8 : 12;
    const glm::vec3 tooth =
        s == "monster" ? glm::vec3(0.1f, 0.12f, width) : glm::vec3(0.12f, 0.14f, width * 0.8f);
    for (int i = 0; i < n; ++i)
      Add(m, B::Box(tooth), s == "monster" ? c : a, At(OnCircle(tyre + 0.02f, i, n), 360.0f * i / n + 90));
  }
  int spokes = 3;
  if (s == "star") spokes = 5;
  if (s == "sport" || s == "flower") spokes = 6;
  if (s == "disc" || s == "donut") spokes = 0;
  for (int i = 0; i < spokes; ++i) {
    if (s == "flower") {
      Add(m, B::Sphere(0.1f, 6, 4), kWhite,
          At(OnCircle(0.18f, i, spokes) + glm::vec3(0, 0, -width / 2 - 0.03f)));
    } else if (s == "star") {
      Add(m, B::Cone(0.08f, 0.28f, 4), kWhite,
          At(OnCircle(0.14f, i, spokes) + glm::vec3(0, 0, -width / 2 - 0.03f), 72.0f * i - 90));
    } else {
      Add(m, B::Box({0.56f, 0.07f, width + 0.08f}), Darker(a), At({0, 0, 0}, 180.0f * i / spokes));
    }
  }
  Add(m, B::Cylinder(0.12f, width + 0.14f, 6), side, AlongZ());
}

// coarse: the plainer stand-in of the round shapes, drawn while a ball is small on screen.
void BuildBall(Mesh& m, const SkinDef& d, glm::vec4 side, bool plainSide, bool coarse = false) {
  const glm::vec4 c = plainSide ? side : d.color, a = d.accent;
  const std::string& s = d.shape;
  const glm::vec3 hi{-0.18f, 0.2f, -0.36f};
  if (s == "bead") {
    Add(m, coarse ? B::Sphere(0.5f, 6, 4) : B::Sphere(0.5f, 8, 6), c);
    Add(m, coarse ? B::Sphere(0.14f, 4, 3) : B::Sphere(0.14f, 6, 4), glm::mix(c, kWhite, 0.6f), At(hi));
  } else if (s == "cube") {
    Add(m, B::RoundedBox({0.82f, 0.82f, 0.82f}, 0.1f, 1), c);
  } else if (s == "gem") {
    Add(m, B::Sphere(0.5f, 6, 2), c);
  } else if (s == "spiky") {
    Add(m, coarse ? B::Sphere(0.38f, 6, 4) : B::Sphere(0.38f, 8, 5), c);
    for (int i = 0; i < 8; ++i) Add(m, B::Cone(0.09f, 0.24f, 4), a, At(OnCircle(0.4f, i, 8), 45.0f * i - 90));
  } else if (s == "coin") {
    Add(m, B::Cylinder(0.5f, 0.24f, 14), c, AlongZ());
    Add(m, B::Cylinder(0.36f, 0.28f, 14), a, AlongZ());
  } else if (s == "capsule") {
    Add(m, B::Capsule(0.32f, 1.0f, 8), c, At({0, 0, 0}, 90));
    Add(m, B::Box({0.04f, 0.66f, 0.66f}), a);
  } else if (s == "die") {
    Add(m, B::RoundedBox({0.84f, 0.84f, 0.84f}, 0.14f, 2), c);
    for (glm::vec2 p : {glm::vec2{-0.2f, 0.2f}, glm::vec2{0, 0}, glm::vec2{0.2f, -0.2f}})
      Add(m, B::Sphere(0.07f, 5, 3), a, At({p, -0.42f}));
  } else if (s == "eye") {
    Add(m, B::Sphere(0.5f, 10, 7), c);
    Add(m, B::Sphere(0.22f, 8, 5), a, At({0, 0, -0.36f}));
    Add(m, B::Sphere(0.1f, 6, 4), kDark, At({0, 0, -0.52f}));
  } else if (s == "donut") {
    for (int i = 0; i < 8; ++i) Add(m, B::Sphere(0.2f, 6, 4), c, At(OnCircle(0.3f, i, 8)));
    for (int i = 0; i < 8; ++i)
      Add(m, B::Box({0.08f, 0.03f, 0.03f}), kWhite,
          At(OnCircle(0.3f, i, 8, 0.5f) + glm::vec3(0, 0, -0.2f), 50.0f * i));
  } else if (s == "star") {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 10; ++i) {
      const float r = i % 2 ? 0.24f : 0.56f, t = kPi / 2 + kPi * i / 5;
      outline.push_back({r * std::cos(t), r * std::sin(t)});
    }
    Mesh star = B::Extrude(outline, 0.36f);
    Add(m, std::move(star), c, At({0, 0, -0.18f}));
  } else if (s == "pyramid") {
    Add(m, B::Cone(0.58f, 0.9f, 4), c, At({0, -0.1f, 0}));
  } else {  // barrel
    Add(m, B::Cylinder(0.42f, 0.9f, 10), c);
    for (float y : {-0.3f, 0.3f}) Add(m, B::Cylinder(0.44f, 0.08f, 10), a, At({0, y, 0}));
  }
  if (!plainSide) Add(m, B::Sphere(0.12f, 6, 4), side, At({0.25f, 0.25f, -0.3f}));
}

// A pole with a cloth of stripes flying to the back (−x); the cloth faces the camera.
void BuildFlag(Mesh& m, const SkinDef& d) {
  constexpr float kPole = 1.3f, kW = 0.7f, kH = 0.46f;
  Add(m, B::Cylinder(0.025f, kPole, 6), glm::vec4(0.85f, 0.86f, 0.9f, 1), At({0, kPole / 2, 0}));
  Add(m, B::Sphere(0.05f, 6, 4), glm::vec4(1.0f, 0.77f, 0.15f, 1), At({0, kPole, 0}));
  const int n = static_cast<int>(d.bands.size());
  for (int i = 0; i < n; ++i) {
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
    BuildCharacter(m, DefOf(SkinType::character, index), CartLook::SideColor(enemy));
    return m;
  });
}

MeshPtr SkinLook::CharacterBone(int index, bool enemy, RiderBone bone) {
  const std::string key = Key("character", index, enemy) + " bone " + std::to_string(static_cast<int>(bone));
  return Mesh::Shared(key, [index, enemy, bone] {
    Mesh m;
    BuildBone(m, Build(DefOf(SkinType::character, index), CartLook::SideColor(enemy)), bone);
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

MeshPtr SkinLook::Hat(int index, bool /*enemy*/) {
  return Mesh::Shared(Key("hat", index, false), [index] {
    Mesh m;
    BuildHat(m, DefOf(SkinType::hat, index));
    return m;
  });
}

MeshPtr SkinLook::Wheel(int index, bool enemy) {
  return Mesh::Shared(Key("wheel", index, enemy), [index, enemy] {
    Mesh m;
    BuildWheel(m, DefOf(SkinType::wheel, index), CartLook::SideColor(enemy));
    return m;
  });
}

MeshPtr SkinLook::Ball(int index, bool enemy) {
  return Mesh::Shared(Key("ball", index, enemy), [index, enemy] {
    Mesh m;
    BuildBall(m, DefOf(SkinType::ball, index), CartLook::SideColor(enemy), index == 0);
    // A drawn cart carries balls by the hundred, often only a few pixels across each.
    Mesh coarse;
    BuildBall(coarse, DefOf(SkinType::ball, index), CartLook::SideColor(enemy), index == 0, true);
    if (coarse.TriangleCount() < m.TriangleCount()) {
      m.coarse = std::make_shared<const Mesh>(std::move(coarse));
      m.coarseBelowPx = kCoarseBallPx;
    }
    return m;
  });
}

MeshPtr SkinLook::Flag(int index) {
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

/*
 * Reads solids from content data and turns them into coloured geometry. ReadSolids calls ReadSolid
 * for each entry, which checks the values and fills a PartShape; faults leave through
 * Reader::Fail. AppendSolids later takes those shapes, builds each one with Solid, colours it with
 * ColorOf and appends a copy for each place PlaceOf gives. The building half relies on the ranges
 * the reading half enforces.
 */
#include "battle/carts/Solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "battle/arena/AssetValues.h"
#include "engine/render/MeshBuilder.h"

namespace battle::carts {

namespace {

using engine::assets::Reader;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using Kind = PartShape::Mesh;
using Paint = PartShape::Paint;

constexpr std::array<std::pair<const char*, Kind>, 7> kMeshes{{
    {"box", Kind::box},
    {"roundedBox", Kind::roundedBox},
    {"sphere", Kind::sphere},
    {"cylinder", Kind::cylinder},
    {"cone", Kind::cone},
    {"capsule", Kind::capsule},
    {"star", Kind::star},
}};

constexpr std::array<std::pair<const char*, Paint>, 5> kPaints{{
    {"color", Paint::main},
    {"accent", Paint::accent},
    {"side", Paint::side},
    {"dark", Paint::dark},
    {"white", Paint::white},
}};

constexpr glm::vec4 kDark{0.12f, 0.12f, 0.16f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr float kPi = 3.14159265f;

// One to three numbers; the ones left out repeat the last.
glm::vec3 ReadSize(const Reader& r, glm::vec3 fallback) {
  // A list of [0.4] gives 0.4 on all three axes, and [0.5, 1] gives 0.5, 1, 1.
  if (!r.Has("size")) return fallback;
  const Reader v = r.Child("size");
  if (!v.value().IsArray() || v.Size() < 1 || v.Size() > 3)
    r.Fail("size", "expected a list of 1 to 3 numbers");
  glm::vec3 out;
  for (size_t i = 0; i < 3; ++i) {
    const auto& n = v.value().AsArray()[std::min(i, v.Size() - 1)];
    if (!n.IsNumber()) r.Fail("size", "expected numbers");
    out[static_cast<int>(i)] = static_cast<float>(n.AsDouble());
  }
  // Written as a negated "above 0" so that a NaN fails as well.
  if (!(out.x > 0 && out.y > 0 && out.z > 0)) r.Fail("size", "every side must be above 0");
  return out;
}

void ReadPaint(const Reader& r, PartShape& s, bool paints) {
  // A part has only a fixed colour: its shade and light are not read and keep the values they came
  // with.
  if (!paints) {
    s.color = arena::ReadColor(r, "color", s.color);
    return;
  }
  const std::string name = r.String("color");
  for (auto& [key, paint] : kPaints)
    if (name == key) s.paint = paint;
  // A name found in kPaints has changed s.paint by now. Any other text leaves it fixed and is read
  // as a colour value, so a misspelt name is handled there.
  if (s.paint == Paint::fixed) s.color = arena::ReadColor(r, "color", s.color);
  s.shade = static_cast<float>(r.Number("shade", 1));
  s.light = static_cast<float>(r.Number("light", 0));
  if (!(s.shade >= 0 && s.shade <= 1)) r.Fail("shade", "expected 0 to 1");
  if (!(s.light >= 0 && s.light <= 1)) r.Fail("light", "expected 0 to 1");
}

PartShape::Repeat ReadRepeat(const Reader& parent) {
  PartShape::Repeat rep;
  if (!parent.Has("repeat")) return rep;
  const Reader r = parent.Child("repeat");
  if (!r.value().IsObject()) parent.Fail("repeat", "expected {\"count\": …}");
  rep.count = r.Int("count");
  // The lower bound also protects PlaceOf, which divides by the count.
  if (rep.count < 1 || rep.count > 64) r.Fail("count", "expected 1 to 64");
  rep.radius = static_cast<float>(r.Number("radius", 0));
  rep.phase = static_cast<float>(r.Number("phase", 0));
  rep.turn = static_cast<float>(r.Number("turn", 0));
  const std::string around = r.String("around", "z");
  if (around != "y" && around != "z") r.Fail("around", "expected \"y\" or \"z\"");
  rep.aroundY = around == "y";
  rep.step = arena::ReadVec3(r, "step", rep.step);
  return rep;
}

// Zero or a missing key means "use the solid's own default", which Solid fills in. Any other
// number must lie between least and 64, so negative ones fail too.
int Count(const Reader& r, std::string_view key, int least) {
  const int n = r.Int(key, 0);
  if (n != 0 && (n < least || n > 64)) r.Fail(key, "expected " + std::to_string(least) + " to 64");
  return n;
}

Mesh Star(const PartShape& s) {
  std::vector<glm::vec2> outline;
  const int points = s.sides > 0 ? s.sides : 5;
  for (int i = 0; i < 2 * points; ++i) {
    // Even points are tips at half of size.x and odd ones are notches at half of size.y, while
    // size.z is the thickness. Starting at a quarter turn puts the first tip straight up; with 5
    // points the outline has 10 corners, 36 degrees apart.
    const float r = (i % 2 ? s.size.y : s.size.x) / 2, t = kPi / 2 + kPi * i / points;
    outline.push_back({r * std::cos(t), r * std::sin(t)});
  }
  return MeshBuilder::Extrude(outline, s.size.z);
}

// The solid about its own centre, round ones standing along y.
Mesh Solid(const PartShape& s) {
  const auto or_ = [](int n, int fallback) { return n > 0 ? n : fallback; };
  // Round solids take their diameter from size.x and their height from size.y, and ignore size.z.
  // A rounded box without a radius uses a fifth of its shortest side: 1 × 0.5 × 0.4 gets 0.08.
  switch (s.mesh) {
    case Kind::box: return MeshBuilder::Box(s.size);
    case Kind::roundedBox:
      return MeshBuilder::RoundedBox(
          s.size, s.radius > 0 ? s.radius : 0.2f * std::min({s.size.x, s.size.y, s.size.z}), or_(s.sides, 2));
    case Kind::sphere: return MeshBuilder::Sphere(s.size.x / 2, or_(s.sides, 10), or_(s.rings, 6));
    case Kind::cylinder: return MeshBuilder::Cylinder(s.size.x / 2, s.size.y, or_(s.sides, 12));
    case Kind::cone: return MeshBuilder::Cone(s.size.x / 2, s.size.y, or_(s.sides, 12));
    case Kind::capsule: return MeshBuilder::Capsule(s.size.x / 2, s.size.y, or_(s.sides, 10));
    case Kind::star: return Star(s);
  }
  return MeshBuilder::Box(s.size);
}

glm::vec4 ColorOf(const PartShape& s, const SolidPalette& palette) {
  glm::vec4 c = s.color;
  switch (s.paint) {
    case Paint::fixed: break;
    case Paint::main: c = palette.main; break;
    case Paint::accent: c = palette.accent; break;
    case Paint::side: c = palette.side; break;
    case Paint::dark: c = kDark; break;
    case Paint::white: c = kWhite; break;
  }
  // Shade darkens before light mixes in white, and the order shows: red (1, 0, 0) with both at 0.5
  // becomes (0.5, 0, 0) and then (0.75, 0.5, 0.5). Shade leaves alpha alone, but light also pulls
  // it towards 1.
  if (s.shade != 1) c = {c.r * s.shade, c.g * s.shade, c.b * s.shade, c.a};
  if (s.light != 0) c = glm::mix(c, kWhite, s.light);
  return c;
}

// Where the i-th copy stands: moved, turned about z, tilted about x, then scaled.
glm::mat4 PlaceOf(const PartShape& s, int i) {
  const PartShape::Repeat& rep = s.repeat;
  const float fi = static_cast<float>(i);
  // Phase counts in copies, not degrees: with 4 copies, phase 0.5 starts the ring at 45 degrees.
  // The ring only moves the copies; turning them along with it takes a turn of 360 / count.
  const float a = 2 * kPi * (fi + rep.phase) / static_cast<float>(rep.count);
  const glm::vec2 circle{rep.radius * std::cos(a), rep.radius * std::sin(a)};
  glm::vec3 at = s.offset + (rep.aroundY ? glm::vec3(circle.x, 0, circle.y) : glm::vec3(circle, 0));
  if (i > 0) at += rep.step * fi;
  glm::mat4 m =
      glm::rotate(glm::translate(glm::mat4(1), at), glm::radians(s.angle + rep.turn * fi), {0, 0, 1});
  if (s.tilt != 0) m = glm::rotate(m, glm::radians(s.tilt), {1, 0, 0});
  return glm::scale(m, s.scale);
}

}  // namespace

PartShape ReadSolid(const Reader& r, bool paints) {
  PartShape s;
  const std::string mesh = r.String("mesh");
  bool known = false;
  for (auto& [name, value] : kMeshes)
    if (mesh == name) s.mesh = value, known = true;
  if (!known) r.Fail("mesh", "unknown solid \"" + mesh + "\"");
  s.size = ReadSize(r, s.size);
  s.offset = arena::ReadVec3(r, "offset", s.offset);
  s.angle = static_cast<float>(r.Number("angle", 0));
  s.tilt = static_cast<float>(r.Number("tilt", 0));
  s.scale = arena::ReadVec3(r, "scale", s.scale);
  s.sides = Count(r, "sides", 1);
  s.rings = Count(r, "rings", 2);
  s.radius = static_cast<float>(r.Number("radius", 0));
  if (s.radius < 0) r.Fail("radius", "must not be negative");
  ReadPaint(r, s, paints);
  s.repeat = ReadRepeat(r);
  return s;
}

std::vector<PartShape> ReadSolids(const Reader& r, std::string_view key, bool paints, bool required) {
  std::vector<PartShape> solids;
  if (!required && !r.Has(key)) return solids;
  const Reader list = r.Child(key);
  if (!list.value().IsArray()) r.Fail(key, "expected a list of solids");
  for (size_t i = 0; i < list.Size(); ++i) solids.push_back(ReadSolid(list.At(i), paints));
  return solids;
}

void AppendSolids(Mesh& into, const std::vector<PartShape>& solids, const SolidPalette& palette) {
  for (const PartShape& s : solids) {
    // Colour and facets are set once on the solid, and each repeat then appends the finished mesh
    // with its own matrix.
    Mesh solid = Solid(s);
    solid.SetColor(ColorOf(s, palette));
    solid.Facet();
    for (int i = 0; i < s.repeat.count; ++i) into.Append(solid, PlaceOf(s, i));
  }
}

}  // namespace battle::carts

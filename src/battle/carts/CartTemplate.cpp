#include "battle/carts/CartTemplate.h"

#include <array>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"

namespace battle::carts {

namespace {

using engine::assets::Reader;

template <class E, size_t N>
std::optional<E> Named(const std::array<std::pair<const char*, E>, N>& names, std::string_view name) {
  for (auto& [text, value] : names)
    if (name == text) return value;
  return std::nullopt;
}

template <class E, size_t N>
const char* NameIn(const std::array<std::pair<const char*, E>, N>& names, E value) {
  for (auto& [text, v] : names)
    if (v == value) return text;
  return "?";
}

constexpr std::array<std::pair<const char*, PieceKind>, 5> kPieceKinds{{{"segment", PieceKind::segment},
                                                                        {"wheel", PieceKind::wheel},
                                                                        {"seat", PieceKind::seat},
                                                                        {"weapon", PieceKind::weapon},
                                                                        {"part", PieceKind::part}}};
constexpr std::array<std::pair<const char*, WeaponKind>, 6> kWeaponKinds{{{"none", WeaponKind::none},
                                                                          {"sword", WeaponKind::sword},
                                                                          {"axe", WeaponKind::axe},
                                                                          {"spear", WeaponKind::spear},
                                                                          {"hammer", WeaponKind::hammer},
                                                                          {"shield", WeaponKind::shield}}};
constexpr std::array<std::pair<const char*, SkinType>, 6> kSkinTypes{{{"none", SkinType::none},
                                                                      {"hat", SkinType::hat},
                                                                      {"character", SkinType::character},
                                                                      {"wheel", SkinType::wheel},
                                                                      {"ball", SkinType::ball},
                                                                      {"flag", SkinType::flag}}};

glm::vec2 Vec2(const Reader& r, std::string_view key, glm::vec2 fallback) {
  if (!r.Has(key)) return fallback;
  Reader v = r.Child(key);
  if (!v.value().IsArray() || v.Size() != 2) r.Fail(key, "expected [x, y]");
  for (size_t i = 0; i < 2; ++i)
    if (!v.value().AsArray()[i].IsNumber()) r.Fail(key, "expected [x, y] of numbers");
  return {static_cast<float>(v.value().AsArray()[0].AsDouble()),
          static_cast<float>(v.value().AsArray()[1].AsDouble())};
}

float Positive(const Reader& r, std::string_view key, float fallback) {
  const double v = r.Number(key, fallback);
  if (!(v > 0)) r.Fail(key, "must be above 0");
  return static_cast<float>(v);
}

template <class E, size_t N>
E Enum(const Reader& r, std::string_view key, const std::array<std::pair<const char*, E>, N>& names,
       E fallback) {
  if (!r.Has(key)) return fallback;
  const std::string text = r.String(key);
  if (auto v = Named(names, text)) return *v;
  r.Fail(key, "unknown value \"" + text + "\"");
}

SkinSetDef ReadSkin(const Reader& r) {
  SkinSetDef s;
  s.type = Enum(r, "type", kSkinTypes, SkinType::none);
  s.count = r.Int("count", 1);
  if (s.count < 1) r.Fail("count", "must be 1 or more");
  s.current = r.Int("current", 0);
  if (s.current < 0 || s.current >= s.count) r.Fail("current", "outside 0 … count − 1");
  return s;
}

PieceDef ReadPiece(const Reader& r, PieceDef p) {
  p.name = r.String("name", p.name);
  p.kind = Enum(r, "kind", kPieceKinds, p.kind);
  p.position = Vec2(r, "position", p.position);
  p.angle = static_cast<float>(r.Number("angle", p.angle));
  p.size = Vec2(r, "size", p.size);
  if (!(p.size.x > 0 && p.size.y > 0)) r.Fail("size", "both sides must be above 0");
  p.hp = Positive(r, "hp", p.hp);
  p.damage = static_cast<float>(r.Number("damage", p.damage));
  if (p.damage < 0) r.Fail("damage", "must not be negative");
  p.mass = Positive(r, "mass", p.mass);
  p.friction = static_cast<float>(r.Number("friction", p.friction));
  p.weapon =
      Enum(r, "weapon", kWeaponKinds, p.kind == PieceKind::weapon ? WeaponKind::sword : WeaponKind::none);
  if (p.kind == PieceKind::weapon && p.weapon == WeaponKind::none) r.Fail("weapon", "a weapon needs a kind");
  if (r.Has("skins")) {
    Reader skins = r.Child("skins");
    if (!skins.value().IsArray()) r.Fail("skins", "expected a list");
    for (size_t i = 0; i < skins.Size(); ++i) p.skins.push_back(ReadSkin(skins.At(i)));
  }
  return p;
}

JointDef ReadJoint(const CartTemplate& t, const Reader& r) {
  if (!r.value().IsArray() || r.Size() != 2) r.Fail("", "expected [\"piece\", \"piece\"]");
  JointDef j;
  int* ends[2] = {&j.from, &j.to};
  for (size_t i = 0; i < 2; ++i) {
    const auto& v = r.value().AsArray()[i];
    if (!v.IsString()) r.Fail("[" + std::to_string(i) + "]", "expected a piece name");
    *ends[i] = t.IndexOf(v.AsString());
    if (*ends[i] < 0) r.Fail("[" + std::to_string(i) + "]", "no piece named \"" + v.AsString() + "\"");
  }
  if (j.from == j.to) r.Fail("", "a piece cannot be joined to itself");
  return j;
}

}  // namespace

std::optional<PieceKind> PieceKindNamed(std::string_view name) { return Named(kPieceKinds, name); }
std::optional<WeaponKind> WeaponKindNamed(std::string_view name) { return Named(kWeaponKinds, name); }
std::optional<SkinType> SkinTypeNamed(std::string_view name) { return Named(kSkinTypes, name); }
const char* NameOf(PieceKind kind) { return NameIn(kPieceKinds, kind); }
const char* NameOf(WeaponKind kind) { return NameIn(kWeaponKinds, kind); }

CartTemplate CartTemplate::Load(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  CartTemplate t = FromJson(engine::assets::Assets::ReadJson(file), file);
  t.path = std::string(path);
  return t;
}

CartTemplate CartTemplate::FromJson(const engine::json::Value& value, std::string_view file) {
  Reader r(std::string(file), value);
  if (!value.IsObject()) r.Fail("", "expected an object");
  CartTemplate t;
  t.name = r.String("name");
  t.thrust = Positive(r, "thrust", t.thrust);
  t.isHard = r.Bool("isHard", false);
  t.agressive = static_cast<float>(r.Number("agressive", 0));
  if (r.Has("segment")) t.segment = ReadPiece(r.Child("segment"), t.segment);
  t.segment.kind = PieceKind::segment;
  Reader pieces = r.Child("pieces");
  if (!pieces.value().IsArray()) r.Fail("pieces", "expected a list");
  for (size_t i = 0; i < pieces.Size(); ++i) {
    PieceDef p = ReadPiece(pieces.At(i), PieceDef{.name = "Piece" + std::to_string(i)});
    if (t.IndexOf(p.name) >= 0) pieces.At(i).Fail("name", "\"" + p.name + "\" is used twice");
    t.pieces.push_back(std::move(p));
  }
  int seats = 0;
  for (auto& p : t.pieces) seats += p.kind == PieceKind::seat;
  if (seats != 1) r.Fail("pieces", "a cart needs exactly one seat, found " + std::to_string(seats));
  if (r.Has("joints")) {
    Reader joints = r.Child("joints");
    if (!joints.value().IsArray()) r.Fail("joints", "expected a list");
    for (size_t i = 0; i < joints.Size(); ++i) t.joints.push_back(ReadJoint(t, joints.At(i)));
  }
  return t;
}

int CartTemplate::IndexOf(std::string_view pieceName) const {
  for (size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].name == pieceName) return static_cast<int>(i);
  return -1;
}

const PieceDef* CartTemplate::Seat() const {
  for (auto& p : pieces)
    if (p.kind == PieceKind::seat) return &p;
  return nullptr;
}

}  // namespace battle::carts

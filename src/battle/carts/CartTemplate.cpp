/*
 * Reads cart templates from JSON, checking them as it goes through a Reader whose Fail throws with
 * the file and key. Load reads the file and hands it to FromJson, which fills the segment, then
 * the pieces with chains spread out into single ones, then the joints. That order matters: joints
 * name pieces but are stored as indices into the list, so reordering or removing pieces afterwards
 * means renumbering the joints. The name tables serve both reading text and writing it.
 */
#include "battle/carts/CartTemplate.h"

#include <array>
#include <cstdint>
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

// Stays in double because ReadChain computes links from the decimals as written; going through
// float first could round a link to another hundredth. The checks run before the elements are
// used, so a missing key, a third number or a string fails under this key.
glm::dvec2 Pair(const Reader& r, std::string_view key) {
  if (!r.Has(key)) r.Fail(key, "missing");
  Reader v = r.Child(key);
  if (!v.value().IsArray() || v.Size() != 2) r.Fail(key, "expected [x, y]");
  for (size_t i = 0; i < 2; ++i)
    if (!v.value().AsArray()[i].IsNumber()) r.Fail(key, "expected [x, y] of numbers");
  return {v.value().AsArray()[0].AsDouble(), v.value().AsArray()[1].AsDouble()};
}

glm::vec2 Vec2(const Reader& r, std::string_view key, glm::vec2 fallback) {
  return r.Has(key) ? glm::vec2(Pair(r, key)) : fallback;
}

// The test is !(v > 0) so that NaN fails too; v <= 0 would let it through.
float Positive(const Reader& r, std::string_view key, float fallback) {
  const double v = r.Number(key, fallback);
  if (!(v > 0)) r.Fail(key, "must be above 0");
  return static_cast<float>(v);
}

// An absent key gives the fallback, but text outside the table fails instead of falling back, so a
// misspelt kind cannot pass as a segment. No return follows Fail because it throws.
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

// The piece passed in holds the defaults: an absent key leaves its field alone, which is how the
// segment, a single piece and a chain link share this reader. The weapon is the exception, as its
// default follows from the kind.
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
  // The kind must already be read here: a weapon with no "weapon" key becomes a sword, other kinds
  // get none. Only an explicit "none" on a weapon reaches the failure below.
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

int JointEnd(const CartTemplate& t, const Reader& r, size_t i) {
  const auto& v = r.value().AsArray()[i];
  if (!v.IsString()) r.Fail("[" + std::to_string(i) + "]", "expected a piece name");
  const int index = t.IndexOf(v.AsString());
  if (index < 0) r.Fail("[" + std::to_string(i) + "]", "no piece named \"" + v.AsString() + "\"");
  return index;
}

// ["A", "B"] welds A to B; ["A", "...", "B"] welds each piece from A to B to the one listed after it.
void ReadJoints(const CartTemplate& t, const Reader& r, std::vector<JointDef>& out) {
  const bool run = r.value().IsArray() && r.Size() == 3;
  if (!r.value().IsArray() || (r.Size() != 2 && !run))
    r.Fail("", "expected [\"piece\", \"piece\"] or [\"first\", \"...\", \"last\"]");
  const JointDef j{.from = JointEnd(t, r, 0), .to = JointEnd(t, r, run ? 2 : 1)};
  if (!run) {
    if (j.from == j.to) r.Fail("", "a piece cannot be joined to itself");
    out.push_back(j);
    return;
  }
  const auto& middle = r.value().AsArray()[1];
  if (!middle.IsString() || middle.AsString() != kJointRun)
    r.Fail("[1]", "expected \"...\" between the ends of a run");
  if (j.from >= j.to) r.Fail("", "a run goes from a piece to one listed after it");
  // With A at index 2 and B at 5 this adds 2 to 3, 3 to 4 and 4 to 5, whatever the pieces in
  // between are called.
  for (int k = j.from; k < j.to; ++k) out.push_back({.from = k, .to = k + 1});
}

// IndexOf stops at the first match, so joints could not reach a second piece of the same name; it
// fails here, chain links included. nameKey is the key blamed: "name" for a single piece, "chain"
// for a link.
void AddPiece(CartTemplate& t, PieceDef p, const Reader& r, std::string_view nameKey) {
  if (t.IndexOf(p.name) >= 0) r.Fail(nameKey, "\"" + p.name + "\" is used twice");
  t.pieces.push_back(std::move(p));
}

void ReadChain(const Reader& r, CartTemplate& t) {
  for (std::string_view key : {"name", "position"})
    if (r.Has(key)) r.Fail(key, "a chain names and places its links by chain, first, from and to");
  const std::string prefix = r.String("chain");
  if (prefix.empty()) r.Fail("chain", "must not be empty");
  const int count = r.Int("count");
  if (count < 2 || count > kMaxChainLinks)
    r.Fail("count", "must be from 2 to " + std::to_string(kMaxChainLinks));
  const int first = r.Int("first", 0);
  if (first < 0) r.Fail("first", "must not be negative");
  const glm::dvec2 from = Pair(r, "from"), to = Pair(r, "to");
  const PieceDef link = ReadPiece(r, PieceDef{});
  for (int i = 0; i < count; ++i) {
    PieceDef p = link;
    // Prefix "S0_" with first 5 and count 3 gives S0_5, S0_6 and S0_7. The sum is taken in 64 bits
    // because first may be as large as an int holds.
    p.name = prefix + std::to_string(static_cast<int64_t>(first) + i);
    p.position = ChainLink(from, to, count, i);
    AddPiece(t, std::move(p), r, "chain");
  }
}

}  // namespace

std::optional<PieceKind> PieceKindNamed(std::string_view name) { return Named(kPieceKinds, name); }
std::optional<WeaponKind> WeaponKindNamed(std::string_view name) { return Named(kWeaponKinds, name); }
std::optional<SkinType> SkinTypeNamed(std::string_view name) { return Named(kSkinTypes, name); }
const char* NameOf(PieceKind kind) { return NameIn(kPieceKinds, kind); }
const char* NameOf(WeaponKind kind) { return NameIn(kWeaponKinds, kind); }
const char* NameOf(SkinType type) { return NameIn(kSkinTypes, type); }

// The reader places links with this and the compact writer tests pieces against it, so a change
// here moves the links of stored chains. From (0, 0) to (1, 0) with count 4, link 1 falls at
// 0.3333 and is rounded to 0.33, link 2 to 0.67. The early returns leave the ends unrounded and
// also keep the division from meeting a count − 1 of 0.
glm::vec2 ChainLink(glm::dvec2 from, glm::dvec2 to, int count, int index) {
  if (index <= 0) return glm::vec2(from);
  if (index >= count - 1) return glm::vec2(to);
  const glm::dvec2 at = from + (to - from) * (static_cast<double>(index) / (count - 1));
  return glm::vec2(glm::round(at * 100.0) / 100.0 + 0.0);  // + 0.0: a link at -0 sits at 0
}

CartTemplate CartTemplate::Load(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  CartTemplate t = FromJson(engine::assets::Assets::ReadJson(file), file);
  // FromJson takes the file name for its messages alone, so the path stays empty in a template
  // made without Load.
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
  // A piece without a name is called after its place in the JSON list, not in pieces: after a
  // chain of 8 at place 0, an unnamed entry at place 1 is Piece1 though its index is 8.
  for (size_t i = 0; i < pieces.Size(); ++i) {
    const Reader entry = pieces.At(i);
    if (entry.Has("chain"))
      ReadChain(entry, t);
    else
      AddPiece(t, ReadPiece(entry, PieceDef{.name = "Piece" + std::to_string(i)}), entry, "name");
  }
  int seats = 0;
  // Counted after chains are spread out, so a chain of seats fails as well: it adds at least two.
  for (auto& p : t.pieces) seats += p.kind == PieceKind::seat;
  if (seats != 1) r.Fail("pieces", "a cart needs exactly one seat, found " + std::to_string(seats));
  if (r.Has("joints")) {
    Reader joints = r.Child("joints");
    if (!joints.value().IsArray()) r.Fail("joints", "expected a list");
    for (size_t i = 0; i < joints.Size(); ++i) ReadJoints(t, joints.At(i), t.joints);
  }
  return t;
}

int CartTemplate::IndexOf(std::string_view pieceName) const {
  for (size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].name == pieceName) return static_cast<int>(i);
  return -1;
}

// The pointer leads into pieces and is no longer valid once that list grows or the template goes.
// FromJson lets through only templates with one seat, so null can come only from a template put
// together or changed in code.
const PieceDef* CartTemplate::Seat() const {
  for (auto& p : pieces)
    if (p.kind == PieceKind::seat) return &p;
  return nullptr;
}

}  // namespace battle::carts

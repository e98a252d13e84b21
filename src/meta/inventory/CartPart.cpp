/*
 * Turns the parts list of a JSON file into the catalogue, checking each entry as it is read, and
 * looks parts up by id. The first bad value ends the whole load with an exception, so a catalogue
 * is never half filled. Only the packaged catalogue catches that: it logs the error and stays
 * empty. File order is kept, since a part's index is its place in the unlock order.
 */
#include "meta/inventory/CartPart.h"

#include <utility>

#include "battle/carts/Solids.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace meta::inventory {

namespace {

using battle::carts::PieceKind;
using engine::assets::Reader;

// A missing key gives the fallback, but a key that is present must hold exactly N numbers; a wrong
// one is an error, not a reason to fall back.
template <size_t N>
glm::vec<N, float> Vec(const Reader& r, std::string_view key, glm::vec<N, float> fallback) {
  if (!r.Has(key)) return fallback;
  const Reader v = r.Child(key);
  if (!v.value().IsArray() || v.Size() != N)
    r.Fail(key, "expected a list of " + std::to_string(N) + " numbers");
  glm::vec<N, float> out;
  for (size_t i = 0; i < N; ++i) {
    const auto& n = v.value().AsArray()[i];
    if (!n.IsNumber()) r.Fail(key, "expected numbers");
    out[static_cast<int>(i)] = static_cast<float>(n.AsDouble());
  }
  return out;
}

// The placed part's piece: a wheel and a blade take their kind's body and behaviour, every other part is
// a plain block that shows its own model.
battle::carts::PieceDef ReadPiece(const Reader& r, const CartPart& part) {
  battle::carts::PieceDef p;
  p.name = part.id;
  p.kind = part.type == CartPartType::Wheel ? PieceKind::wheel : PieceKind::part;
  // The "weapon" key, not the part's type, makes the piece a weapon, and it overrides the kind set
  // above, a wheel's too.
  if (r.Has("weapon")) {
    const std::string w = r.String("weapon");
    auto kind = battle::carts::WeaponKindNamed(w);
    // The lines after a Fail rely on it throwing: the kind is dereferenced below without another
    // check.
    if (!kind || *kind == battle::carts::WeaponKind::none) r.Fail("weapon", "unknown weapon \"" + w + "\"");
    p.kind = PieceKind::weapon;
    p.weapon = *kind;
  }
  p.size = Vec<2>(r, "size", {1, 1});
  // Written as a negated "above 0" so that a NaN fails as well; the hp, mass and rarity checks do
  // the same.
  if (!(p.size.x > 0 && p.size.y > 0)) r.Fail("size", "both sides must be above 0");
  p.hp = static_cast<float>(r.Number("hp", 100));
  p.damage = static_cast<float>(r.Number("damage", 1));
  p.mass = static_cast<float>(r.Number("mass", 0.1));
  if (!(p.hp > 0)) r.Fail("hp", "must be above 0");
  if (p.damage < 0) r.Fail("damage", "must not be negative");
  if (!(p.mass > 0)) r.Fail("mass", "must be above 0");
  return p;
}

CartPart ReadPart(const Reader& r) {
  CartPart part;
  part.id = r.String("id");
  if (part.id.empty()) r.Fail("id", "must not be empty");
  const std::string type = r.String("type");
  auto t = CartPartTypeNamed(type);
  if (!t) r.Fail("type", "unknown part type \"" + type + "\"");
  part.type = *t;
  part.name = r.String("name");
  part.icon = r.String("icon");
  if (!engine::assets::Assets::Exists(part.icon)) r.Fail("icon", "no file \"" + part.icon + "\"");
  part.price = r.Int("price", 0);
  part.rarity = static_cast<float>(r.Number("rarity", 1));
  // A chest draws with weight 1 / rarity, so this keeps the weight at 1 or less and the divisor
  // off zero: rarity 4 weighs 0.25.
  if (!(part.rarity >= 1)) r.Fail("rarity", "must be 1 or more");
  // Reads the part's id and type, so both must be set before this call.
  part.piece = ReadPiece(r, part);
  part.model = battle::carts::ReadSolids(r, "model", false, false);
  // Wheels and weapons may leave the model out, as they have the look of their piece kind.
  if (part.model.empty() && part.piece.kind == PieceKind::part) r.Fail("model", "a plain part needs a model");
  return part;
}

}  // namespace

// Goes by type alone. A new weapon type counts as no weapon until it is listed here.
bool CartPart::IsWeapon(CartPartType type) {
  switch (type) {
    case CartPartType::Cannon:
    case CartPartType::Machinegun:
    case CartPartType::RocketLauncher:
    case CartPartType::GrenadeLauncher:
    case CartPartType::Pistol:
    case CartPartType::Mortar:
    case CartPartType::Railgun:
    case CartPartType::Meelee: return true;
    default: return false;
  }
}

CartPartCatalog CartPartCatalog::Load(std::string_view path) {
  const std::string file(path);
  return FromJson(engine::assets::Assets::ReadJson(file), file);
}

CartPartCatalog CartPartCatalog::FromJson(const engine::json::Value& json, std::string_view path) {
  const Reader root(std::string(path), json);
  const Reader list = root.Child("parts");
  if (!list.value().IsArray()) root.Fail("parts", "expected a list");
  std::vector<CartPart> parts;
  for (size_t i = 0; i < list.Size(); ++i) {
    CartPart part = ReadPart(list.At(i));
    // Ids key the counts in the save record, so two parts must not share one. The error names the
    // later entry.
    for (auto& earlier : parts)
      if (earlier.id == part.id) list.At(i).Fail("id", "\"" + part.id + "\" is used twice");
    parts.push_back(std::move(part));
  }
  return CartPartCatalog(std::move(parts));
}

const CartPartCatalog& CartPartCatalog::Packaged() {
  // Loaded on the first call and kept until the program ends. A failed load is kept too: later
  // calls get the same empty catalogue without another try.
  static const CartPartCatalog packaged = [] {
    try {
      return Load();
    } catch (const std::exception& e) {
      engine::base::Log::Error("The cart-part catalogue is not used: {}", e.what());
      return CartPartCatalog();
    }
  }();
  return packaged;
}

// The pointer leads into this catalogue's own vector, so it must not outlive the catalogue; null
// when the id is absent.
const CartPart* CartPartCatalog::Find(std::string_view id) const {
  const int i = IndexOf(id);
  return i < 0 ? nullptr : &parts_[static_cast<size_t>(i)];
}

// A linear search for the exact, case-sensitive id.
int CartPartCatalog::IndexOf(std::string_view id) const {
  for (size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace meta::inventory

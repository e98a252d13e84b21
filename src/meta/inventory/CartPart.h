#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "battle/carts/CartPartType.h"
#include "battle/carts/CartTemplate.h"

namespace meta::inventory {

// The part's kind and solids belong to the battle, which builds and fights with them.
using battle::carts::CartPartType;
using battle::carts::CartPartTypeNamed;
using battle::carts::NameOf;
using battle::carts::PartShape;

// An entry of the cart-part catalogue. The placed part is a piece of the player's cart, centred on its
// grab point; a part with a model of its own shows it in place of the piece kind's look.
struct CartPart {
  std::string id;  // unique; also the key of its count in the save record
  CartPartType type = CartPartType::Static;
  std::string name;  // shown on its tiles
  std::string icon;  // an SVG under assets/
  int price = 0;     // coins
  float rarity = 1;  // at least 1; a chest draws it with weight 1 / rarity
  battle::carts::PieceDef piece;
  std::vector<PartShape> model;

  // Cannons, machine guns, launchers, pistols, mortars, railguns and blades; not jets, propellers,
  // rockets, harpoons, wheels or plain parts.
  static bool IsWeapon(CartPartType type);
  bool IsWeapon() const { return IsWeapon(type); }
  // The name's key in the text tables; `name` is the English text.
  std::string TextKey() const { return "parts." + id; }
};

// The catalogue in unlock order: index 0 is the first part a player can win.
class CartPartCatalog {
 public:
  CartPartCatalog() = default;
  explicit CartPartCatalog(std::vector<CartPart> parts) : parts_(std::move(parts)) {}

  // Reads "assets/inventory/parts.json"; throws engine::assets::AssetError naming the file and key.
  static CartPartCatalog Load(std::string_view path = "inventory/parts.json");
  static CartPartCatalog FromJson(const engine::json::Value& value, std::string_view file);
  // The packaged catalogue, read once per run; empty (and logged) when the file is bad.
  static const CartPartCatalog& Packaged();

  const std::vector<CartPart>& parts() const { return parts_; }
  int Size() const { return static_cast<int>(parts_.size()); }
  const CartPart* Find(std::string_view id) const;
  int IndexOf(std::string_view id) const;  // -1 when absent

 private:
  std::vector<CartPart> parts_;
};

}  // namespace meta::inventory

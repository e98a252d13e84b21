#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "battle/carts/CartTemplate.h"

namespace meta::inventory {

// Stored as its number.
enum class CartPartType {
  Static = 0,
  Jet = 1,
  Propeller = 2,
  Cannon = 3,
  Machinegun = 4,
  RocketLauncher = 5,
  GrenadeLauncher = 6,
  Pistol = 7,
  Mortar = 8,
  Rocket = 9,
  Railgun = 10,
  Harpoon = 11,
  Meelee = 12,
  Wheel = 13,
};

std::optional<CartPartType> CartPartTypeNamed(std::string_view name);
const char* NameOf(CartPartType type);

// One solid of a part's model, in the part's own space (world units, degrees about z).
struct PartShape {
  enum class Mesh { box, roundedBox, sphere, cylinder, cone, capsule };
  Mesh mesh = Mesh::box;
  glm::vec3 size{1};  // box sides; a round solid's diameter is size.x and its length size.y
  glm::vec3 offset{0};
  float angle = 0;
  glm::vec4 color{1};
};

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

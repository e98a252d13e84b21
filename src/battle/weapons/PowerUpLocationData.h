#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace battle::weapons {

// The offer of the power-up card for one player blueprint.
struct CartInfo {
  enum class ItemType {
    None = 0,
    Cannon = 1,
    Harpoon = 2,
    Shield = 3,
    Axe = 4,
    Sword = 5,
    Hammer = 6,
    Spear = 7
  };

  int ownerCartNumber = 0;  // the blueprint number, written when the entry is handed out
  ItemType itemType = ItemType::None;
  glm::vec2 itemPosition{0};  // the card's offset from the seat, world units
  glm::vec2 partPosition{0};  // where the granted part goes, from the seat: near enough to join the cart
};

// The power-up table, "weapons/powerups.json": one CartInfo per player blueprint number (entry 0 also
// serves every number without one), and the cart part that each item type grants.
struct PowerUpLocationData {
  static constexpr std::string_view kFile = "weapons/powerups.json";

  std::vector<CartInfo> carts;
  std::map<CartInfo::ItemType, std::string> parts;  // item type → cart-part id

  // The entry of that blueprint number, else entry 0, with its number written in.
  CartInfo Entry(int cartNumber) const;
  // The cart-part id that an item type grants; empty for None.
  std::string PartOf(CartInfo::ItemType type) const;
  // The blueprint number in a player cart's name ("Cart 7", "Cart 7(Clone)"), 0 when there is none.
  static int NumberIn(std::string name);

  // Throws engine::assets::AssetError naming the file and key of a bad value.
  static PowerUpLocationData Load(std::string_view file = kFile);
  static const PowerUpLocationData& Shared();
};

const char* NameOf(CartInfo::ItemType type);

}  // namespace battle::weapons

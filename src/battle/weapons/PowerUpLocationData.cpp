/*
 * Reads the power-up table, a list of entries by cart number and a map from item type to part id,
 * and answers look-ups in it. Loading is strict: an unknown type, an empty list or an empty part
 * id fails the whole table. Look-ups are lenient and fall back to entry 0 or an empty id. Shared
 * keeps one table for the process and swaps a failed load for an empty one.
 */
#include "battle/weapons/PowerUpLocationData.h"

#include <array>
#include <charconv>
#include <utility>

#include "battle/arena/AssetValues.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace battle::weapons {

namespace {

using engine::assets::Reader;
using ItemType = CartInfo::ItemType;

// These names serve as the item types in the file, as the keys of its parts and as the result of
// NameOf, so a new type needs a row here and a larger array size.
constexpr std::array<std::pair<const char*, ItemType>, 8> kTypes{{
    {"None", ItemType::None},
    {"Cannon", ItemType::Cannon},
    {"Harpoon", ItemType::Harpoon},
    {"Shield", ItemType::Shield},
    {"Axe", ItemType::Axe},
    {"Sword", ItemType::Sword},
    {"Hammer", ItemType::Hammer},
    {"Spear", ItemType::Spear},
}};

ItemType ReadType(const Reader& r, std::string_view key) {
  const std::string text = r.String(key);
  for (auto& [name, value] : kTypes)
    if (text == name) return value;
  r.Fail(key, "unknown item type \"" + text + "\"");
}

// The search starts over after each removal, so text that joins into a new match goes too. The
// searched text must not be empty, or find would match for ever.
void Erase(std::string& text, std::string_view what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what))
    text.erase(at, what.size());
}

}  // namespace

const char* NameOf(ItemType type) {
  for (auto& [name, value] : kTypes)
    if (value == type) return name;
  return "?";
}

CartInfo PowerUpLocationData::Entry(int cartNumber) const {
  const bool known = cartNumber >= 0 && cartNumber < static_cast<int>(carts.size());
  // With 3 entries, number 2 gives entry 2, while 3 or -1 gives entry 0 with owner 0. An empty
  // table gives a default CartInfo.
  CartInfo info = known ? carts[static_cast<size_t>(cartNumber)] : (carts.empty() ? CartInfo{} : carts[0]);
  info.ownerCartNumber = known ? cartNumber : 0;
  return info;
}

std::string PowerUpLocationData::PartOf(ItemType type) const {
  auto it = parts.find(type);
  return it == parts.end() ? std::string() : it->second;
}

int PowerUpLocationData::NumberIn(std::string name) {
  Erase(name, "Cart ");
  Erase(name, "(Clone)");
  int number = 0;
  // "Cart 3(Clone)" is down to "3" here and gives 3. "Cart 3b" stops before the end and gives 0,
  // as do a name without digits and a number too big for int.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  return error == std::errc() && end == name.data() + name.size() ? number : 0;
}

PowerUpLocationData PowerUpLocationData::Load(std::string_view file) {
  const auto json = engine::assets::Assets::ReadJson(file);
  const Reader root(std::string(file), json);
  PowerUpLocationData data;
  const Reader list = root.Child("carts");
  if (!list.value().IsArray() || list.Size() == 0)
    root.Fail("carts", "expected a list with entry 0 at least");
  for (size_t i = 0; i < list.Size(); ++i) {
    const Reader e = list.At(i);
    CartInfo info;
    info.ownerCartNumber = static_cast<int>(i);
    info.itemType = ReadType(e, "itemType");
    info.itemPosition = arena::ReadVec2(e, "itemPosition", info.itemPosition);
    info.partPosition = arena::ReadVec2(e, "partPosition", info.partPosition);
    data.carts.push_back(info);
  }
  const Reader parts = root.Child("parts");
  for (auto& [name, value] : kTypes) {
    // None stands for no item, so no part is asked for it.
    if (value == ItemType::None) continue;
    const std::string id = parts.String(name);
    if (id.empty()) parts.Fail(name, "must name a cart part");
    data.parts[value] = id;
  }
  return data;
}

const PowerUpLocationData& PowerUpLocationData::Shared() {
  // Initialised on the first call only. The catch matters: an exception leaving the initialiser
  // would reach the caller, and the next call would load again.
  static const PowerUpLocationData data = [] {
    try {
      return Load();
    } catch (const std::exception& e) {
      engine::base::Log::Error("The power-up table is not used: {}", e.what());
      return PowerUpLocationData();
    }
  }();
  return data;
}

}  // namespace battle::weapons

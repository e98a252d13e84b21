/*
 * Turns the text names of cart part types into enum values and back by walking one table, so the
 * two directions agree as long as a type has a single row.
 */
#include "battle/carts/CartPartType.h"

#include <array>
#include <utility>

namespace battle::carts {

namespace {

// Names match letter for letter, "Meelee" included; text without a row gives nullopt and a value
// without one is named "?".
constexpr std::array<std::pair<const char*, CartPartType>, 14> kTypes{{
    {"Static", CartPartType::Static},
    {"Jet", CartPartType::Jet},
    {"Propeller", CartPartType::Propeller},
    {"Cannon", CartPartType::Cannon},
    {"Machinegun", CartPartType::Machinegun},
    {"RocketLauncher", CartPartType::RocketLauncher},
    {"GrenadeLauncher", CartPartType::GrenadeLauncher},
    {"Pistol", CartPartType::Pistol},
    {"Mortar", CartPartType::Mortar},
    {"Rocket", CartPartType::Rocket},
    {"Railgun", CartPartType::Railgun},
    {"Harpoon", CartPartType::Harpoon},
    {"Meelee", CartPartType::Meelee},
    {"Wheel", CartPartType::Wheel},
}};

}  // namespace

std::optional<CartPartType> CartPartTypeNamed(std::string_view name) {
  for (auto& [text, value] : kTypes)
    if (name == text) return value;
  return std::nullopt;
}

const char* NameOf(CartPartType type) {
  for (auto& [text, value] : kTypes)
    if (value == type) return text;
  return "?";
}

}  // namespace battle::carts

#pragma once
#include <string>
#include <string_view>

#include "battle/carts/CartTemplate.h"
#include "engine/json/Json.h"

namespace battle::carts {

// The text of a template in its compact form: a piece a line, a chain for every straight run of three
// or more like pieces numbered in order, a run of joints for welds down the list of pieces. Keys other
// than pieces and joints keep their values and order, a key a line. Reads either form. Throws
// engine::assets::AssetError when `value` is not a template (naming `file` and the key), or when the
// text would not read back as the very same template.
std::string CompactTemplate(const engine::json::Value& value, std::string_view file);

// The first difference between two templates, as "pieces[3] (S0_3): position"; empty when they are
// the same in everything a cart is built from (the path aside).
std::string TemplateDifference(const CartTemplate& a, const CartTemplate& b);

}  // namespace battle::carts

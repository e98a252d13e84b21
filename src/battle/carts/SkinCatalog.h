#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "battle/carts/CartTemplate.h"
#include "engine/json/Json.h"

namespace battle::carts {

// One look of one kind: what the shop sells and what a skin set shows.
struct SkinDef {
  std::string name;              // shown in the shop
  int price = 0;                 // coins
  std::string shape;             // a builder of SkinLook for the kind
  std::string icon;              // the shop's picture, "icons/looks/<kind>-<shape>.svg"; empty for flags
  glm::vec4 color{1};            // main colour
  glm::vec4 accent{1};           // second colour
  std::vector<glm::vec4> bands;  // a flag's stripes, top to bottom (left to right when vertical)
  bool vertical = false;
  std::string code;  // a flag's two-letter country code
};

// Every look by kind, from "assets/shop/skins.json"; read once per run. Item 0 of each kind is the one a
// new player wears.
class SkinCatalog {
 public:
  static constexpr int kKinds = 6;  // by SkinType, entry 0 (none) is empty

  // The packaged catalogue; a broken file logs its error once and leaves one plain look per kind.
  static const SkinCatalog& Get();
  // Throws engine::assets::AssetError naming the file and key.
  static SkinCatalog FromJson(const engine::json::Value& value, std::string_view file);

  const std::vector<SkinDef>& Of(SkinType type) const { return kinds_[static_cast<size_t>(type)]; }
  int Count(SkinType type) const { return static_cast<int>(Of(type).size()); }
  // Null outside 0 … Count − 1.
  const SkinDef* Find(SkinType type, int index) const;
  // Where a shape's shop picture lives; its #FF00FF is painted the look's colour, #00FFFF its accent.
  static std::string IconOf(SkinType type, std::string_view shape);
  // The key of a look's name in the text tables: a flag goes by its country ("country.FR"), the game's
  // own flag and every other look by kind and shape ("skin.hat.tophat").
  static std::string TextKeyOf(SkinType type, const SkinDef& def);
  // The shape names each kind's builder knows.
  static const std::vector<std::string_view>& ShapesOf(SkinType type);

 private:
  std::array<std::vector<SkinDef>, kKinds> kinds_;
};

}  // namespace battle::carts

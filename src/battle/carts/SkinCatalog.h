#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "battle/carts/CartPartType.h"
#include "battle/carts/CartTemplate.h"
#include "engine/json/Json.h"

namespace battle::carts {

// One look of one kind: what the shop sells and what a skin set shows.
struct SkinDef {
  std::string name;              // shown in the shop
  int price = 0;                 // coins
  std::string shape;             // names the look's picture and text
  std::string icon;              // the shop's picture, "icons/looks/<kind>-<shape>.svg"; empty for flags
  glm::vec4 color{1};            // main colour
  glm::vec4 accent{1};           // second colour
  std::vector<glm::vec4> bands;  // a flag's stripes, top to bottom (left to right when vertical)
  bool vertical = false;
  std::string code;  // a flag's two-letter country code
  // What SkinLook builds: a hat's, wheel's or ball's solids; a character's by part, each in the part's
  // own frame (both legs alike, both arms alike).
  std::vector<PartShape> solids, leg, torso, arm, head;
};

// Every look by kind, from "assets/shop/skins.json"; read once per run. Item 0 of each kind is the one a
// new player wears.
class SkinCatalog {
 public:
  static constexpr int kKinds = 6;  // by SkinType, entry 0 (none) is empty

  static constexpr std::string_view kFile = "shop/skins.json";

  // The packaged catalogue, read by Forgiving and logging each fault once.
  static const SkinCatalog& Get();
  // Throws engine::assets::AssetError naming the file, the key and the look.
  static SkinCatalog FromJson(const engine::json::Value& value, std::string_view file);
  static SkinCatalog Load(std::string_view file = kFile);
  // As the game reads it, losing nothing: a look that does not read keeps its place, name and price (stored
  // indices and the shop go by them) with its kind's plain look; a file that does not read gives Plain.
  // Adds each fault to `faults`.
  static SkinCatalog Forgiving(const engine::json::Value& value, std::string_view file,
                               std::vector<std::string>& faults);
  // One built-in look per kind.
  static const SkinCatalog& Plain();

  const std::vector<SkinDef>& Of(SkinType type) const { return kinds_[static_cast<size_t>(type)]; }
  int Count(SkinType type) const { return static_cast<int>(Of(type).size()); }
  // Null outside 0 … Count − 1.
  const SkinDef* Find(SkinType type, int index) const;
  // Where a shape's shop picture lives; its #FF00FF is painted the look's colour, #00FFFF its accent.
  static std::string IconOf(SkinType type, std::string_view shape);
  // The key of a look's name in the text tables: a flag goes by its country ("country.FR"), the game's
  // own flag and every other look by kind and shape ("skin.hat.tophat").
  static std::string TextKeyOf(SkinType type, const SkinDef& def);

  void Add(SkinType type, SkinDef def);

 private:
  std::array<std::vector<SkinDef>, kKinds> kinds_;
};

}  // namespace battle::carts

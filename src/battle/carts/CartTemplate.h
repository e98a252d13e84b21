#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/json/Json.h"

namespace battle::carts {

enum class PieceKind { segment, wheel, seat, weapon, part };
enum class WeaponKind { none, sword, axe, spear, hammer, shield };
// The kinds of look a skin set can change.
enum class SkinType { none = 0, hat = 1, character = 2, wheel = 3, ball = 4, flag = 5 };

std::optional<PieceKind> PieceKindNamed(std::string_view name);
std::optional<WeaponKind> WeaponKindNamed(std::string_view name);
std::optional<SkinType> SkinTypeNamed(std::string_view name);
const char* NameOf(PieceKind kind);
const char* NameOf(WeaponKind kind);
const char* NameOf(SkinType type);

struct SkinSetDef {
  SkinType type = SkinType::none;
  int count = 1;    // skins in the set
  int current = 0;  // the skin shown
};

// One body of a cart, in the cart's own space (x to the front, y up; world units, degrees).
struct PieceDef {
  std::string name;
  PieceKind kind = PieceKind::segment;
  glm::vec2 position{0};
  float angle = 0;
  // Full width and height; a wheel's or segment's diameter is size.x. The object's scale is this size, so
  // a wheel's local x scale is its diameter.
  glm::vec2 size{0.6f, 0.6f};
  float hp = 100;
  float damage = 1;
  float mass = 0.1f;  // kg
  float friction = 0.4f;
  WeaponKind weapon = WeaponKind::none;
  std::vector<SkinSetDef> skins;
};

// Two pieces of the template welded together, by index into pieces.
struct JointDef {
  int from = 0;
  int to = 0;
};

// The place of link `index` of a chain of `count` from `from` to `to` (world units): the ends exactly,
// the links between on the hundredth of a unit, the grid templates are laid out on.
glm::vec2 ChainLink(glm::dvec2 from, glm::dvec2 to, int count, int index);
inline constexpr int kMaxChainLinks = 500;
// The folders of the packaged templates.
inline constexpr std::string_view kTemplateFolders[] = {
    "Prefabs/Blueprints",    "Prefabs/ExtraBlueprints",  "Prefabs/Enemies", "Prefabs/FirstLevels",
    "Prefabs/StrongEnemies", "Prefabs/StrongEnemiesNew", "Prefabs/Bosses"};
// The middle of a joints entry ["A", "...", "B"]: every piece from A to B welded to the next.
inline constexpr std::string_view kJointRun = "...";

// The data of a cart: its pieces, which of them are welded, and the segment that the player's stroke
// is made of. Read from "assets/<path>.json"; a path is written without the extension, as in
// "Prefabs/Enemies/EnemyCart_3". Besides pieces, the list of pieces may hold chains, a straight run of
// like pieces: {"chain": "S0_", "first": 0, "count": 8, "from": [x, y], "to": [x, y], ...} gives the
// pieces S0_0 … S0_7, evenly spaced (see ChainLink), each with the chain's other keys.
struct CartTemplate {
  std::string name;
  std::string path;
  float thrust = 15;
  bool isHard = false;
  float agressive = 0;  // the hard enemy's timing sign; 0 draws one at the first frame
  PieceDef segment{.name = "Segment", .size = {0.6f, 0.6f}, .mass = 0.05f};
  std::vector<PieceDef> pieces;
  std::vector<JointDef> joints;

  // Throws engine::assets::AssetError naming the file and key of what is wrong.
  static CartTemplate Load(std::string_view path);
  static CartTemplate FromJson(const engine::json::Value& value, std::string_view file);

  int IndexOf(std::string_view pieceName) const;  // -1 when absent
  const PieceDef* Seat() const;
};

}  // namespace battle::carts

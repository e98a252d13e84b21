#include "battle/carts/CompactTemplate.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/FixedJoint2D.h"

namespace battle {
namespace {

using carts::CartTemplate;
using engine::assets::Assets;

// A built cart, a line per piece: name, place, turn, scale, mass, hit points, damage and the pieces it
// is welded to, in the order of its joints.
std::vector<std::string> Built(const carts::Cart& cart) {
  std::vector<std::string> lines;
  for (const auto& ref : cart.pieces) {
    const carts::Piece& piece = *ref;
    const auto& t = piece.object().transform;
    std::string line =
        fmt::format("{} at {},{} turned {},{},{},{} scaled {},{},{} mass {} hp {} damage {} welded to",
                    piece.object().name, t.localPosition.x, t.localPosition.y, t.localRotation.w,
                    t.localRotation.x, t.localRotation.y, t.localRotation.z, t.localScale.x, t.localScale.y,
                    t.localScale.z, piece.rb()->def().mass, piece.hp, piece.damage);
    for (const auto* joint : piece.object().GetAll<engine::physics::FixedJoint2D>())
      line += " " + joint->connectedBody->object().name;
    lines.push_back(line);
  }
  return lines;
}

class CompactTemplateTest : public BattleFixture {};

// Every packaged template, rewritten: it builds the same cart, a second rewrite changes nothing, and the
// long straight runs of the enemies fold into chains.
TEST_F(CompactTemplateTest, EveryPackagedTemplateBuildsTheSameCartCompacted) {
  int templates = 0, chains = 0;
  for (std::string_view folder : carts::kTemplateFolders)
    for (const std::string& file : Assets::List(folder, ".json")) {
      SCOPED_TRACE(file);
      const engine::json::Value full = Assets::ReadJson(file);
      const std::string compact = carts::CompactTemplate(full, file);
      EXPECT_EQ(carts::CompactTemplate(engine::json::Parse(compact), file), compact);
      const auto before = CartTemplate::FromJson(full, file);
      const auto after = CartTemplate::FromJson(engine::json::Parse(compact), file);
      EXPECT_EQ(carts::TemplateDifference(before, after), "");
      const auto& a = carts::CartBuilder::Build(scene(), before, {.enemy = true});
      const auto& b = carts::CartBuilder::Build(scene(), after, {.enemy = true});
      EXPECT_EQ(Built(a), Built(b));
      EXPECT_EQ(Built(a).size(), before.pieces.size());
      // Boss templates keep what the match reads of them.
      EXPECT_EQ(engine::json::Parse(compact)["boss"], full["boss"]);
      ++templates;
      for (size_t at = compact.find("\"chain\""); at != std::string::npos;
           at = compact.find("\"chain\"", at + 1))
        ++chains;
    }
  EXPECT_GT(templates, 80);
  EXPECT_GT(chains, 30);
  const std::string file = "Prefabs/Enemies/EnemyCart_3.json";
  const std::string compact = carts::CompactTemplate(Assets::ReadJson(file), file);
  EXPECT_LT(std::count(compact.begin(), compact.end(), '\n'), 25) << compact;
  EXPECT_NE(compact.find(R"({"chain": "S0_", "count": 8, "from": [-2, 0.6], "to": [2, 0.6],)"),
            std::string::npos)
      << compact;
  EXPECT_NE(compact.find(R"(["S0_0", "...", "S0_7"])"), std::string::npos) << compact;
}

// What a chain cannot stand for stays pieces: a link off the straight line, one whose mass differs, and
// pieces named by a number alone (a chain's name is never empty). The welds that skip a piece stay pairs.
TEST(CompactTemplate, KeepsAsPiecesWhatAChainWouldMove) {
  const auto full = engine::json::Parse(R"({"name": "T", "pieces": [
      {"name": "A1", "position": [0, 0]}, {"name": "A2", "position": [1, 0]}, {"name": "A3", "position": [2, 0]},
      {"name": "A4", "position": [3, 0.5]}, {"name": "A5", "position": [4, 0]},
      {"name": "A6", "position": [5, 0], "mass": 0.3}, {"name": "Seat", "kind": "seat"},
      {"name": "7", "position": [0, 1]}, {"name": "8", "position": [0, 2]}, {"name": "9", "position": [0, 3]}],
    "joints": [["A1", "A2"], ["A2", "A3"], ["A3", "A5"], ["A5", "A6"], ["Seat", "A1"]]})");
  const std::string compact = carts::CompactTemplate(full, "t.json");
  EXPECT_NE(compact.find(R"({"chain": "A", "first": 1, "count": 3, "from": [0, 0], "to": [2, 0],)"),
            std::string::npos)
      << compact;
  for (const char* kept : {R"("A4", "kind": "segment", "position": [3, 0.5])", R"("A6")", R"({"name": "8")",
                           R"(["A1", "...", "A3"])", R"(["A3", "A5"])", R"(["A5", "A6"])"})
    EXPECT_NE(compact.find(kept), std::string::npos) << kept << "\n" << compact;
  EXPECT_EQ(carts::TemplateDifference(CartTemplate::FromJson(full, "t.json"),
                                      CartTemplate::FromJson(engine::json::Parse(compact), "t.json")),
            "");
}

}  // namespace
}  // namespace battle

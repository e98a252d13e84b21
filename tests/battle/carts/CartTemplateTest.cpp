/*
 * Checks how a cart's JSON becomes a CartTemplate: a list of pieces, and joints that refer to them
 * by index. The packaged blueprints are loaded from their files, while small texts written in the
 * tests go through FromJson, which also takes a file name to use in its errors. Names matter only
 * while reading, since they are resolved to places in the piece list; a chain or a run of joints
 * is spelled out at the same time. Bad input is refused with an AssetError that names the file and
 * the key.
 */
#include "battle/carts/CartTemplate.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

namespace battle::carts {
namespace {

TEST(CartTemplateTest, EveryBlueprintHasASeatWheelsAndAWeaponJoinedToTheSeatOnly) {
  for (int n = 1; n <= 12; ++n) {
    const auto t = CartTemplate::Load("Prefabs/Blueprints/Cart " + std::to_string(n));
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.name, "Cart " + std::to_string(n));
    EXPECT_EQ(t.path, "Prefabs/Blueprints/Cart " + std::to_string(n));
    int wheels = 0, weapons = 0;
    for (auto& p : t.pieces) {
      // The comparison adds 1 for a match and 0 otherwise.
      wheels += p.kind == PieceKind::wheel;
      weapons += p.kind == PieceKind::weapon;
    }
    EXPECT_GE(wheels, 2);
    EXPECT_GE(weapons, 1);
    // The stroke must join the wheels: no wheel is welded in the template.
    for (auto& j : t.joints) {
      EXPECT_NE(t.pieces[j.from].kind, PieceKind::wheel);
      EXPECT_NE(t.pieces[j.to].kind, PieceKind::wheel);
    }
    // The blueprint's first joint has to end at the seat. Reading it with at(0) makes a blueprint
    // without joints fail the test with an exception and not read past the end of the list.
    EXPECT_EQ(t.pieces[t.joints.at(0).to].kind, PieceKind::seat);
  }
}

TEST(CartTemplateTest, ReadsKindsSizesSkinsAndJointsByName) {
  const auto t = CartTemplate::FromJson(engine::json::Parse(R"({
    "name": "T", "thrust": 12, "isHard": true, "agressive": -1,
    "segment": {"size": [0.5, 0.5], "mass": 0.07},
    "pieces": [
      {"name": "S", "kind": "seat", "position": [0, 1], "skins": [{"type": "hat", "count": 3, "current": 2}]},
      {"name": "W", "kind": "weapon", "weapon": "hammer", "angle": 30, "damage": 40, "mass": 0.2},
      {"name": "R", "kind": "wheel", "size": [1.2, 1.2], "hp": 150}],
    "joints": [["W", "S"]]})"),
                                        "t.json");
  EXPECT_FLOAT_EQ(t.thrust, 12);
  EXPECT_TRUE(t.isHard);
  EXPECT_FLOAT_EQ(t.agressive, -1);
  EXPECT_FLOAT_EQ(t.segment.mass, 0.07f);
  ASSERT_EQ(t.pieces.size(), 3u);
  EXPECT_EQ(t.pieces[1].weapon, WeaponKind::hammer);
  EXPECT_FLOAT_EQ(t.pieces[1].angle, 30);
  EXPECT_FLOAT_EQ(t.pieces[2].hp, 150);
  EXPECT_EQ(t.pieces[0].skins.at(0).type, SkinType::hat);
  EXPECT_EQ(t.pieces[0].skins.at(0).current, 2);
  ASSERT_EQ(t.joints.size(), 1u);
  // The joint was written as W to S. W is the second piece and S the first, so it is stored as 1
  // to 0, keeping the order in which it was written.
  EXPECT_EQ(t.joints[0].from, 1);
  EXPECT_EQ(t.joints[0].to, 0);
}

// A chain spells out a straight run of like pieces, its links between the ends on the hundredth; a run of
// joints welds each piece of it to the next. Pieces and joints around them keep their places in the lists.
TEST(CartTemplateTest, ChainsAndJointRunsStandForTheirPiecesAndWelds) {
  const auto t = CartTemplate::FromJson(engine::json::Parse(R"({"name": "T",
    "pieces": [
      {"name": "Seat", "kind": "seat"},
      {"chain": "S", "first": 9, "count": 8, "from": [-2, 0.6], "to": [2, 0.6], "hp": 25, "mass": 0.05},
      {"name": "W", "kind": "wheel", "position": [2, 0.6]}],
    "joints": [["Seat", "S12"], ["S9", "...", "S16"], ["W", "S16"]]})"),
                                        "t.json");
  // The seat, eight links and the wheel make ten pieces. The chain is spelled out where it stood,
  // so S9 to S16 take places 1 to 8 and the wheel written after it moves to place 9.
  ASSERT_EQ(t.pieces.size(), 10u);
  // Eight links have seven gaps of 4 / 7 = 0.5714. The second link is at -1.4286, rounded to
  // -1.43, and the ends stay as given. Rounding is what lets the positions below be compared
  // exactly.
  const float xs[] = {-2, -1.43f, -0.86f, -0.29f, 0.29f, 0.86f, 1.43f, 2};
  for (int i = 0; i < 8; ++i) {
    const PieceDef& link = t.pieces[1 + i];
    EXPECT_EQ(link.name, "S" + std::to_string(9 + i));
    EXPECT_EQ(link.kind, PieceKind::segment);
    EXPECT_EQ(link.position, glm::vec2(xs[i], 0.6f)) << link.name;
    EXPECT_FLOAT_EQ(link.hp, 25);
    EXPECT_FLOAT_EQ(link.mass, 0.05f);
  }
  EXPECT_EQ(t.pieces[9].name, "W");
  // One joint from the seat, seven from the run of eight links and one from the wheel make nine.
  ASSERT_EQ(t.joints.size(), 9u);
  EXPECT_EQ(t.joints[0].from, 0);
  // S12 is the fourth link of a chain that starts at S9 in place 1, so its index is 4.
  EXPECT_EQ(t.joints[0].to, 4);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(t.joints[1 + i].from, 1 + i);
    EXPECT_EQ(t.joints[1 + i].to, 2 + i);
  }
  // The joint written after the run comes after all of the run's welds, so its index is 8.
  EXPECT_EQ(t.joints[8].from, 9);
  EXPECT_EQ(t.joints[8].to, 8);
}

TEST(CartTemplateTest, BadTemplatesNameTheFileAndKey) {
  const std::string seat = R"({"name": "S", "kind": "seat"})";
  // Left without its closing brace on purpose: a case adds its own count or other keys and then
  // closes the object.
  const std::string chain = R"({"chain": "L", "from": [0, 0], "to": [1, 0])";
  struct Case {
    std::string json;
    // The part of the message expected right after the file name and a comma. It need not be the
    // whole rest, since only the start is searched for.
    std::string key;
  };
  // The cases cover a missing name, a missing seat, unknown values, sizes and masses out of range,
  // joints to unknown pieces, names used twice, also by a chain's link, and chains or runs that
  // are written wrongly. A chain needs at least two links, and a run must go forwards in the piece
  // list.
  const Case cases[] = {
      {R"({"pieces": [)" + seat + "]}", "key name"},
      {R"({"name": "x", "pieces": []})", "key pieces: a cart needs exactly one seat"},
      {R"({"name": "x", "pieces": [)" + seat + R"(, {"kind": "hover"}]})",
       "key pieces[1].kind: unknown value"},
      {R"({"name": "x", "pieces": [)" + seat + R"(, {"kind": "wheel", "size": [1]}]})", "key pieces[1].size"},
      {R"({"name": "x", "pieces": [)" + seat + R"(, {"kind": "wheel", "mass": 0}]})", "key pieces[1].mass"},
      {R"({"name": "x", "pieces": [)" + seat + R"(, {"kind": "weapon", "weapon": "none"}]})",
       "key pieces[1].weapon"},
      {R"({"name": "x", "pieces": [)" + seat + R"(], "joints": [["S", "Q"]]})",
       "key joints[0].[1]: no piece named"},
      {R"({"name": "x", "pieces": [)" + seat + "," + seat + "]}", "key pieces[1].name"},
      {R"({"name": "x", "pieces": [)" + seat + "," + chain + R"(, "count": 1}]})", "key pieces[1].count"},
      {R"({"name": "x", "pieces": [)" + seat + "," + chain + R"(, "count": 2, "position": [0, 0]}]})",
       "key pieces[1].position: a chain names and places its links"},
      {R"({"name": "x", "pieces": [)" + seat + R"(, {"chain": "L", "count": 2, "from": [0, 0]}]})",
       "key pieces[1].to: missing"},
      {R"({"name": "x", "pieces": [)" + seat + R"(, {"name": "L1"},)" + chain + R"(, "count": 2}]})",
       "key pieces[2].chain: \"L1\" is used twice"},
      {R"({"name": "x", "pieces": [)" + seat + "," + chain +
           R"(, "count": 3}], "joints": [["L2", "...", "L0"]]})",
       "key joints[0].: a run goes from a piece to one listed after it"},
      {R"({"name": "x", "pieces": [)" + seat + "," + chain +
           R"(, "count": 3}], "joints": [["L0", "..", "L2"]]})",
       "key joints[0].[1]: expected \"...\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      const auto value = engine::json::Parse(c.json);
      CartTemplate::FromJson(value, "Prefabs/Bad.json");
      // Reached only when nothing was thrown, which means the bad template was taken as good.
      ADD_FAILURE() << "accepted";
    } catch (const engine::assets::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("Prefabs/Bad.json, " + c.key), std::string::npos) << e.what();
    } catch (const std::exception& e) {
      // Another kind of exception is a failure as well, because callers could not tell from it
      // which file and key to correct.
      ADD_FAILURE() << e.what();
    }
  }
  // A file that does not exist is reported with the same type of error as a file with bad
  // contents.
  EXPECT_THROW(CartTemplate::Load("Prefabs/Enemies/NoSuchCart"), engine::assets::AssetError);
}

}  // namespace
}  // namespace battle::carts

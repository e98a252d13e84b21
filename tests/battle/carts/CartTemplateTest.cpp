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
  EXPECT_EQ(t.joints[0].from, 1);
  EXPECT_EQ(t.joints[0].to, 0);
}

TEST(CartTemplateTest, BadTemplatesNameTheFileAndKey) {
  const std::string seat = R"({"name": "S", "kind": "seat"})";
  struct Case {
    std::string json;
    std::string key;
  };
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      const auto value = engine::json::Parse(c.json);
      CartTemplate::FromJson(value, "Prefabs/Bad.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::assets::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("Prefabs/Bad.json, " + c.key), std::string::npos) << e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  EXPECT_THROW(CartTemplate::Load("Prefabs/Enemies/NoSuchCart"), engine::assets::AssetError);
}

}  // namespace
}  // namespace battle::carts

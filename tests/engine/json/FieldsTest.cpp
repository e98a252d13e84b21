/*
 * Checks that a type's Describe method is enough to list its fields as pairs of name and JSON
 * text, and to fetch one by name. Describe hands each field to the visitor in turn, and the rows
 * keep that order.
 */
#include "engine/json/Fields.h"

#include <gtest/gtest.h>

namespace engine::json {
namespace {

struct Inner {
  int level = 2;
  template <class V>
  void Describe(V& v) {
    v("level", level);
  }
};

struct Record {
  int coins = 5;
  std::vector<bool> unlocked{true, false};
  std::optional<Inner> pair;
  Inner inner;
  template <class V>
  void Describe(V& v) {
    v("coins", coins);
    v("unlocked", unlocked);
    v("pair", pair);
    v("inner", inner);
  }
};

TEST(FieldRows, FollowTheDescribedListInOrderWithCompactValues) {
  const auto rows = FieldRows(Record{});
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"coins", "5"}, {"unlocked", "[true,false]"}, {"pair", "null"}, {"inner", R"({"level":2})"}};
  EXPECT_EQ(rows, expected);
}

TEST(FieldByName, FindsExactNamesOnly) {
  Record record;
  record.coins = 9;
  ASSERT_TRUE(FieldByName(record, "coins"));
  EXPECT_EQ(FieldByName(record, "coins")->AsInt(), 9);
  EXPECT_TRUE(FieldByName(record, "pair")->IsNull());
  // Case counts, and "level" sits inside the nested Inner, so the lookup does not descend into
  // fields.
  for (const char* missing : {"Coins", "level", ""}) EXPECT_FALSE(FieldByName(record, missing)) << missing;
}

}  // namespace
}  // namespace engine::json

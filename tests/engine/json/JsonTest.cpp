/*
 * Checks that TryParse gives no value but a reason for malformed text, repeated keys included, and
 * that objects keep their members in the order written.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace {

using engine::json::TryParse;

TEST(JsonParse, RefusesMalformedTextWithAReason) {
  const char* cases[] = {
      R"({"a": 1, "a": 2})",         // a repeated member would hide the second value
      R"({"a": {"b": 1, "b": 1}})",  // also when nested
      R"({"a": 1)",                  // truncated
      "\xff\xfe",                    // not UTF-8
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(TryParse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // The message must name the repeated key, so that it can be found in a long file.
  std::string error;
  TryParse(R"({"TabsConfig": {}, "TabsConfig": {}})", &error);
  EXPECT_NE(error.find("TabsConfig"), std::string::npos) << error;
}

TEST(JsonParse, KeepsMembersInOrderAndAllowsTheSameKeyInSiblings) {
  auto v = TryParse(R"({"b": {"x": 1}, "a": {"x": 2}})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->AsObject()[0].first, "b");
  // Keys need to be unique only within one object.
  EXPECT_EQ((*v)["a"].GetInt("x", 0), 2);
}

}  // namespace

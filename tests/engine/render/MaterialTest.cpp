/*
 * Checks the parsing of hex colours and the named values that shaders read, both those held by a
 * material and the process-wide ones in ShaderGlobals.
 */
#include <gtest/gtest.h>

#include "engine/render/Color.h"
#include "engine/render/Material.h"

using namespace engine::render;

namespace {

TEST(MaterialTest, HexColoursParseOrAreRefused) {
  EXPECT_EQ(ParseHexColor("#1E88F7"), Rgb(0x1E88F7));
  // The last two digits are alpha: 0x80 is 128, so about 0.502. The leading # may be left out.
  EXPECT_EQ(ParseHexColor("F0483E80"), Rgb(0xF0483E, 128 / 255.0f));
  for (const char* bad : {"", "#", "#12345", "#GGGGGG", "#1E88F7F", "1E88F7 "})
    EXPECT_FALSE(ParseHexColor(bad)) << bad;
}

TEST(MaterialTest, NamedValuesAreSetReplacedAndCopiedWithTheMaterial) {
  Material m;
  m.SetFloat("_Cracks", 0.2f);
  m.SetFloat("_Cracks", 0.7f);
  m.SetVector("_Tint", {1, 2, 3, 4});
  const Material copy = m;
  m.SetFloat("_Cracks", 0);
  EXPECT_FLOAT_EQ(copy.GetFloat("_Cracks"), 0.7f);
  // Setting a name twice replaces its entry instead of adding another.
  EXPECT_EQ(copy.floats.size(), 1u);
  EXPECT_EQ(copy.GetVector("_Tint"), glm::vec4(1, 2, 3, 4));
  EXPECT_FLOAT_EQ(copy.GetFloat("_Missing", -1), -1);
}

TEST(MaterialTest, GlobalsKeepEachKindApart) {
  // The globals outlive a test, so they are cleared before use and again at the end.
  ShaderGlobals::Clear();
  ShaderGlobals::SetGlobalInt("_cracksON", 1);
  ShaderGlobals::SetGlobalFloat("killingPlaneY", -11.67f);
  EXPECT_EQ(ShaderGlobals::GetGlobalInt("_cracksON"), 1);
  EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat("killingPlaneY"), -11.67f);
  // The name holds an int, so asking for a float finds nothing and returns the fallback 5, not 1.
  EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat("_cracksON", 5), 5);
  ShaderGlobals::Clear();
  EXPECT_EQ(ShaderGlobals::GetGlobalInt("_cracksON"), 0);
}

}  // namespace

/*
 * Checks how sound names resolve to clips: repeated requests share one clip, a trailing number
 * picks a variant of the base recipe, and a bad name throws an AssetError that names the recipe
 * file.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Clip.h"

using engine::audio::Clips;

namespace {

TEST(Clips, AreMadeOnceAndNumberedNamesTakeVariants) {
  auto base = Clips::Get("pierce");
  // Compares the pointers, so a clip built again with equal samples would fail.
  EXPECT_EQ(Clips::Get("pierce"), base);
  auto second = Clips::Get("pierce2");
  EXPECT_NE(second->samples(), base->samples());
  EXPECT_EQ(second->name(), "pierce2");
  EXPECT_EQ(Clips::Get("inkNewBlock3")->name(), "inkNewBlock3");  // a recipe of its own, not a variant
  EXPECT_TRUE(Clips::Exists("pierce3"));
  EXPECT_FALSE(Clips::Exists("pierce4"));
  EXPECT_FALSE(Clips::Exists("noSuchSound"));
}

TEST(Clips, AnUnknownNameOrVariantIsAClearError) {
  const std::pair<const char*, const char*> cases[] = {
      {"noSuchSound", "Missing asset: sounds/noSuchSound.json"},
      {"pierce4", "sounds/pierce.json, key variants: no variant 4"},
  };
  for (const auto& [name, message] : cases) {
    try {
      Clips::Get(name);
      // Reached only when Get returned without throwing.
      ADD_FAILURE() << name;
    } catch (const engine::assets::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

}  // namespace

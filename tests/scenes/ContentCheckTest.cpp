#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "scenes/ContentCheck.h"

namespace {

using engine::assets::AssetError;
using engine::assets::Assets;

TEST(ContentCheck, EveryPackagedFileReads) { EXPECT_NO_THROW(scenes::CheckContent()); }

TEST(ContentCheck, ABrokenFileIsNamedWithItsKey) {
  namespace fs = std::filesystem;
  const fs::path packaged = Assets::Root();
  const fs::path copy = fs::temp_directory_path() / "inkcart-content-check";
  fs::remove_all(copy);
  fs::copy(packaged, copy, fs::copy_options::recursive);
  std::ofstream(copy / "arenas" / "flat.json") << R"({"ground": 3})";
  Assets::SetRoot(copy);
  try {
    scenes::CheckContent();
    ADD_FAILURE() << "a broken arena passed";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("arenas/flat.json"), std::string::npos) << e.what();
  }
  Assets::SetRoot(packaged);
  fs::remove_all(copy);
}

}  // namespace

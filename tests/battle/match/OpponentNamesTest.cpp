/*
 * Checks the names given to opponents, which are either drawn from a list or generated as Player
 * and a number, and the loader that reads the list from a JSON asset. Random draws use fixed
 * seeds, so the shares measured are repeatable. The loader's failures are provoked with files in a
 * temporary asset root.
 */
#include "battle/match/OpponentNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/Assets.h"
#include "support/LogCapture.h"

namespace battle::match {
namespace {

// Four characters remain after the six of Player, so a value of at least 1000 also proves that all
// four are digits. Player0999 and Player12ab both fail the range.
bool IsGenerated(const std::string& name) {
  if (name.size() != 10 || name.rfind("Player", 0) != 0) return false;
  const int n = std::stoi(name.substr(6));
  return n >= 1000 && n <= 9999;
}

TEST(OpponentNamesTest, EmptyListGivesPlayerAndFourDigits) {
  engine::base::Random random(3);
  const OpponentNames names;
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(IsGenerated(names.RandomName(random)));
}

TEST(OpponentNamesTest, OneNameFourTimesInFive) {
  engine::base::Random random(5);
  const OpponentNames names({"Wobbles"});
  int listed = 0;
  const int draws = 5000;
  for (int i = 0; i < draws; ++i) {
    const std::string n = names.RandomName(random);
    if (n == "Wobbles")
      ++listed;
    else
      EXPECT_TRUE(IsGenerated(n)) << n;
  }
  // The spread of the share over 5000 draws is about 0.006, so 0.03 is a wide margin.
  EXPECT_NEAR(listed / double(draws), 0.8, 0.03);
}

TEST(OpponentNamesTest, PackagedListHolds300DistinctNames) {
  const std::vector<std::string> names = NameLoader::GetNames();
  EXPECT_EQ(names.size(), 300u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  for (const auto& n : names) {
    // The size counts bytes, so an accented letter in UTF-8 takes up more than one.
    EXPECT_GE(n.size(), 3u) << n;
    EXPECT_LE(n.size(), 16u) << n << " is too long for the fight widget";
  }
}

TEST(OpponentNamesTest, UnreadableListsGiveAnEmptyListAndAnError) {
  // The process id keeps test processes that run side by side out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("names_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto root = engine::assets::Assets::Root();
  engine::assets::Assets::SetRoot(dir);
  const std::pair<const char*, const char*> files[] = {
      {"object.json", R"({"names": ["a"]})"}, {"mixed.json", R"(["a", 2])"}, {"broken.json", R"(["a", )"}};
  for (auto [file, text] : files) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the loader reads it.
    std::ofstream(dir / file) << text;
    support::LogCapture log;
    EXPECT_TRUE(NameLoader::GetNames(file).empty()) << file;
    EXPECT_TRUE(log.Contains("Error parsing names from JSON file: ")) << file;
  }
  support::LogCapture log;
  EXPECT_TRUE(NameLoader::GetNames("missing.json").empty());
  EXPECT_TRUE(log.Contains("not found"));
  // The root is shared by the whole process, so later tests would look for their assets in the
  // deleted directory without this.
  engine::assets::Assets::SetRoot(root);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace battle::match

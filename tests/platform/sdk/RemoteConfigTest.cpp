/*
 * Feeds RemoteConfig bad text, good and absent files, and paths that are not regular files, and
 * checks that each refusal leaves ok() false with an error telling the source and the cause. The
 * file tests build what they need under the system's temporary directory and remove it at the end.
 */
#include "platform/sdk/RemoteConfig.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace platform::sdk {
namespace {

TEST(RemoteConfigTest, BadTextGivesAClearErrorNamingItsSource) {
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  };
  // Each row pairs an input with a fragment its error must contain. The fragments tell apart text
  // that does not parse, nesting that is too deep, and valid JSON whose root is no object: "3"
  // parses, yet is refused for its root.
  const Case cases[] = {
      {"truncated", R"({"GeneralConfig": {"BossFight": tr)", "is not valid JSON"},
      {"empty", "", "is not valid JSON"},
      {"deeply nested", std::string(5000, '[') + std::string(5000, ']'), "nested deeper"},
      {"a list", "[1, 2]", "must be a JSON object, found"},
      {"a number", "3", "must be a JSON object, found"},
      {"not UTF-8", "{\"cohort\": \"\xff\xfe\"}", "is not valid JSON"},
      {"trailing text", R"({} {})", "is not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto loaded = RemoteConfig::Parse(c.text, "given.json");
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error.find("given.json"), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(c.says), std::string::npos) << loaded.error;
  }
}

TEST(RemoteConfigTest, LoadsPackagedNamesAndFilesAndRefusesMissingOnes) {
  EXPECT_TRUE(RemoteConfig::Load("standard").ok());

  const auto dir = std::filesystem::temp_directory_path() / "inkcart-remote-config-test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "mine.json";
  // The stream is a temporary, so it is flushed and closed when this statement ends, before Load
  // opens the file.
  std::ofstream(file) << R"({"cohort": "garage"})";
  auto mine = RemoteConfig::Load(file.string());
  ASSERT_TRUE(mine.ok()) << mine.error;
  RemoteConfig config;
  config.Set(mine.root);
  EXPECT_EQ(config.Cohort(), "garage");

  for (std::string missing : {(dir / "absent.json").string(), std::string("nosuchname")}) {
    auto loaded = RemoteConfig::Load(missing);
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error.find("cannot be read"), std::string::npos) << loaded.error;
  }
  std::filesystem::remove_all(dir);
}

// A named pipe held the start with no window and no word; a folder was called "not valid JSON".
TEST(RemoteConfigTest, APipeOrAFolderIsRefusedAtOnceAndSaidForWhatItIs) {
  const auto dir = std::filesystem::temp_directory_path() / "inkcart-remote-config-odd";
  // What an interrupted run left behind would make mkfifo fail, because the pipe would already
  // exist.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "folder.json");
  // Nobody opens this pipe for writing, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
  for (auto [name, kind] : {std::pair{"folder.json", "a folder"}, {"pipe.json", "a named pipe"}}) {
    const auto loaded = RemoteConfig::Load((dir / name).string());
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error.find(std::string("cannot be read: it is ") + kind + ", not a regular file"),
              std::string::npos)
        << loaded.error;
    EXPECT_NE(loaded.error.find(name), std::string::npos);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform::sdk

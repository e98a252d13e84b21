/*
 * Checks where the data folder is placed, from the environment variables, and how it is created or
 * refused on disk.
 */
#include "platform/device/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace platform::device {
namespace {
namespace fs = std::filesystem;

// Sets or clears an environment variable for the test's lifetime.
class Env {
 public:
  Env(const char* name, const char* value) : name_(name) {
    // Copied at once, because the text getenv points to may change with the setenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    // Null removes the variable and "" sets it empty; the table tests these as separate cases.
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~Env() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name has to outlive this object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, FollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {{"/x/data", "/home/p", "/x/data/inkcart"},
                        {"", "/home/p", "/home/p/.local/share/inkcart"},
                        {nullptr, "/home/p", "/home/p/.local/share/inkcart"}};
  for (const Case& c : cases) {
    // Both are put back at the end of each round, so no case sees the variables of the one before.
    Env xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(DataFolder::Default(), fs::path(c.expected));
  }
}

TEST(DataFolderTest, CreatesAMissingFolderAndExplainsWhenItCannot) {
  // The process number keeps test runs at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("datafolder-test-" + std::to_string(::getpid()));
  fs::remove_all(root);
  EXPECT_TRUE(DataFolder::Ensure(root / "a/b"));
  EXPECT_TRUE(fs::is_directory(root / "a/b"));
  // A plain file where the folder should be makes Ensure fail for every user, even one whom
  // permissions would not stop.
  std::ofstream(root / "file") << "x";
  std::string error;
  EXPECT_FALSE(DataFolder::Ensure(root / "file", &error));
  EXPECT_NE(error.find("Cannot use data folder"), std::string::npos) << error;
  fs::remove_all(root);
}

}  // namespace
}  // namespace platform::device

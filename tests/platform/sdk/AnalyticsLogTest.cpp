/*
 * Checks that the analytics file stays within its size limit and is written only with consent,
 * first on the log itself and then through the shared Sdk object, which takes consent from the
 * player's stored choice.
 */
#include "platform/sdk/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdk/Sdk.h"
#include "support/MemoryPreferences.h"

namespace platform::sdk {
namespace {

namespace fs = std::filesystem;
using engine::json::Value;

class AnalyticsLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("inkcart-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Reads the file anew on each call, so it sees only what has reached the disk; a missing file
  // gives an empty list.
  std::vector<std::string> Lines() const {
    std::ifstream in(dir / AnalyticsLog::kFileName);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  fs::path dir;
};

TEST_F(AnalyticsLogTest, StaysWithinItsBoundAndKeepsTheNewestEvents) {
  AnalyticsLog log({dir / AnalyticsLog::kFileName, 2000});
  for (int i = 0; i < 300; ++i) {
    Value p = Value::MakeObject();
    p.Set("n", i);
    ASSERT_TRUE(log.Write("tick", p, true));
    ASSERT_LE(log.SizeBytes(), 2000u);
  }
  // 300 events in 2000 bytes would leave under 7 bytes each, so older lines must have been
  // dropped, and only whole ones.
  const auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  for (const auto& l : lines) EXPECT_TRUE(engine::json::TryParse(l).has_value()) << l;  // no torn lines
  EXPECT_EQ(engine::json::Parse(lines.back())["properties"]["n"].AsInt(), 299);
  // This event alone is larger than the limit, so it has to be refused.
  EXPECT_FALSE(log.Write("huge", Value(Value::Object{{"x", std::string(3000, 'x')}}), true));
}

TEST_F(AnalyticsLogTest, WritesNothingWithoutConsent) {
  AnalyticsLog log({dir / AnalyticsLog::kFileName, 2000});
  // The last argument is the consent. Without it not even an empty file may appear.
  EXPECT_FALSE(log.Write("tick", Value::MakeObject(), false));
  EXPECT_FALSE(fs::exists(dir / AnalyticsLog::kFileName));
}

TEST_F(AnalyticsLogTest, TheSdkWritesOnlyAfterThePlayerConsentsToAnalytics) {
  support::MemoryPreferences prefs;
  SdkSettings settings;
  settings.preferences = &prefs;
  settings.dataFolder = dir;
  Sdk& sdk = Sdk::Get();
  sdk.Start(settings);
  EXPECT_FALSE(sdk.Track("before", Value::MakeObject()));
  sdk.privacy.Choose({.ads = false, .analytics = true});
  EXPECT_TRUE(sdk.Track("after", Value::MakeObject()));
  // The new choice replaces the old one, and consent to ads does not count for analytics.
  sdk.privacy.Choose({.ads = true, .analytics = false});
  EXPECT_FALSE(sdk.Track("withdrawn", Value::MakeObject()));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(engine::json::Parse(lines[0])["event"].AsString(), "after");

  // The same preferences object is passed again, so the choice must come from there.
  sdk.Start(settings);  // a new run reads the stored choice
  EXPECT_TRUE(sdk.privacy.HasChosen());
  EXPECT_EQ(sdk.privacy.Current(), (ConsentChoice{.ads = true, .analytics = false}));
  // The Sdk object outlives this test while the preferences are local to it, so it is started
  // again with settings that do not point at them.
  sdk.Start({});
}

}  // namespace
}  // namespace platform::sdk

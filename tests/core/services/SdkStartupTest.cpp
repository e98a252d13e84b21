#include "core/services/SdkStartup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/config/RemoteConfigsLoader.h"
#include "engine/json/Json.h"
#include "platform/sdk/Sdk.h"

namespace core::services {
namespace {

using platform::sdk::Sdk;

// Starts the SDK on a configuration file holding `json`; the real seconds it then took to be ready, to
// a tenth of a second, or -1 when it was not ready after 200 s.
double StartupSeconds(const std::string& json) {
  const auto file = std::filesystem::temp_directory_path() / "inkcart-sdk-startup-test.json";
  std::ofstream(file) << json;
  EXPECT_FALSE(StartSdk({.remoteConfig = file.string()}).has_value());
  std::filesystem::remove(file);
  for (int tenths = 0; tenths <= 2000; ++tenths) {
    if (Sdk::Get().IsInitialized()) return tenths / 10.0;
    Sdk::Get().Tick(0.1f);
  }
  return -1;
}

// The configuration may ask the SDK to start late, as on a slow network; a bad value keeps the usual
// start and says so, and the delay itself is not taken for an item.
TEST(SdkStartupTest, TheConfigurationSetsHowLongTheSdkTakesToStart) {
  const std::pair<const char*, double> cases[] = {{R"({})", 0.4},
                                                  {R"({"sdkInitSeconds": 8})", 8},
                                                  {R"({"sdkInitSeconds": 0})", 0},
                                                  {R"({"sdkInitSeconds": -2})", 0.4},
                                                  {R"({"sdkInitSeconds": 1000})", 0.4},
                                                  {R"({"sdkInitSeconds": "slow"})", 0.4}};
  for (auto [json, seconds] : cases) EXPECT_NEAR(StartupSeconds(json), seconds, 0.11) << json;
  using config::RemoteConfigsLoader;
  EXPECT_TRUE(RemoteConfigsLoader::Check(engine::json::Parse(R"({"sdkInitSeconds": 8})")).empty());
  EXPECT_EQ(RemoteConfigsLoader::Check(engine::json::Parse(R"({"sdkInitSeconds": "slow"})")).size(), 1u);
}

}  // namespace
}  // namespace core::services

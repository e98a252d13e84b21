/*
 * Checks three small helpers: Unix seconds to dates, promotion texts by language, and the country
 * of the device. The first is a plain function of its input. The other two may read global state,
 * the SDK's remote configuration and the Java bridge, so their tests fill that state first and
 * clear it at the end.
 */
#include <gtest/gtest.h>

#include "core/services/GoogleChromePromotionLocalisation.h"
#include "core/services/PrivacyUtils.h"
#include "core/services/TimeUtils.h"
#include "platform/android/Bridge.h"
#include "platform/sdk/Sdk.h"

namespace core::services {
namespace {

TEST(TimeUtilsTest, UnixSecondsToDates) {
  // Zero is a valid time, the epoch itself; only a negative number gives no date.
  EXPECT_EQ(TimeUtils::TimeStampToDateTime(-1), std::nullopt);
  EXPECT_EQ(TimeUtils::TimeStampToDateTime(0)->ToIso(), "1970-01-01T00:00:00.0000000");
  // One day plus 61 seconds, so day, minute and second each move by one.
  EXPECT_EQ(TimeUtils::TimeStampToDateTime(86'400 + 61)->ToIso(), "1970-01-02T00:01:01.0000000");
}

TEST(PromotionTextsTest, FallsBackToEnglishAndEnglishToNothing) {
  auto entry = [](const char* language) {
    GoogleChromePromotionLocalisation e;
    e.language = language;
    e.close = std::string("close in ") + language;
    return e;
  };
  const std::vector both{entry("English"), entry("German")};
  EXPECT_EQ(GoogleChromePromotionLocalisation::Get("German", &both)->close, "close in German");
  EXPECT_EQ(GoogleChromePromotionLocalisation::Get("French", &both)->close, "close in English");
  const std::vector germanOnly{entry("German")};
  // English is the last resort: without it a missing language gives nothing, even if German texts
  // are there.
  EXPECT_EQ(GoogleChromePromotionLocalisation::Get("English", &germanOnly), std::nullopt);
  EXPECT_EQ(GoogleChromePromotionLocalisation::Get("French", &germanOnly), std::nullopt);
  // The game's language codes go by the entries' English names; an unknown code reads English.
  using L = GoogleChromePromotionLocalisation;
  EXPECT_EQ(L::Get(L::LanguageName("de"), &both)->close, "close in German");
  EXPECT_EQ(L::LanguageName("zh-tw"), "ChineseTraditional");
  EXPECT_EQ(L::LanguageName("xx"), "English");
}

TEST(PromotionTextsTest, ReadsTheRemoteConfigurationsList) {
  platform::sdk::SdkSettings settings;
  settings.remoteConfig =
      engine::json::Parse(R"({"promotionTexts": [{"language": "English", "title1": "Hi"}]})");
  platform::sdk::Sdk::Get().Start(std::move(settings));
  // Without a list argument the texts come from the remote configuration, and Dutch falls back to
  // its English entry.
  EXPECT_EQ(GoogleChromePromotionLocalisation::Get("Dutch")->title1, "Hi");
  platform::sdk::Sdk::Get().Start({});
}

TEST(PrivacyUtilsTest, CountryComesFromThePlatformLocaleAndIsEmptyWithoutOne) {
  using namespace platform::android;
  JavaClass locale;
  // Rebuilds the Java call chain Locale.getDefault().getCountry() with just the two methods it
  // needs.
  locale.staticMethods["getDefault"] = [](const JavaArgs&) -> JavaValue {
    auto o = std::make_shared<JavaObject>("java.util.Locale");
    o->Method("getCountry", [](const JavaArgs&) -> JavaValue { return std::string("NZ"); });
    return o;
  };
  Bridge::Get().Register("java.util.Locale", locale);
  EXPECT_EQ(PrivacyUtils::GetLocale(), "NZ");
  // Replaces the class with one that has no getDefault, so the lookup fails and must end in an
  // empty string.
  Bridge::Get().Register("java.util.Locale", JavaClass{});
  EXPECT_EQ(PrivacyUtils::GetLocale(), "");
  Bridge::Get().Reset();
}

}  // namespace
}  // namespace core::services

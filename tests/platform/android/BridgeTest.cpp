/*
 * Checks the bridge that reaches classes and methods by name: unknown names throw BridgeError, a
 * proxy passes calls on to a C++ handler, and the desktop locale answers as a Java class would.
 * The parsing of locale names is tested directly.
 */
#include "platform/android/Bridge.h"

#include <gtest/gtest.h>

#include "platform/android/Locale.h"

namespace platform::android {
namespace {

TEST(BridgeTest, UnknownNamesAreErrorsThatSayWhat) {
  Bridge& bridge = Bridge::Get();
  EXPECT_THROW(bridge.CallStatic("no.such.Class", "x"), BridgeError);
  try {
    // The class is known here and only the method is not, so the message has to name both.
    bridge.CallStatic("java.util.Locale", "getNothing");
    FAIL();
  } catch (const BridgeError& e) {
    EXPECT_STREQ(e.what(), "java.util.Locale has no static method getNothing");
  }
  // A number is a value without methods, so calling one on it is an error as well.
  EXPECT_THROW(Bridge::Call(JavaValue{int64_t{3}}, "getCountry"), BridgeError);
}

TEST(BridgeTest, AProxyReceivesEveryCallByMethodName) {
  std::vector<std::string> heard;
  auto proxy = Bridge::Proxy("app.Listener", [&](std::string_view method, const JavaArgs& args) -> JavaValue {
    heard.push_back(std::string(method) + ":" + std::to_string(args.size()));
    return true;
  });
  EXPECT_EQ(proxy->ClassName(), "app.Listener");
  EXPECT_EQ(std::get<bool>(Bridge::Call(proxy, "onLoaded", {std::string("x")})), true);
  // Called on the proxy itself instead of through Bridge::Call; both ways end in the same handler.
  proxy->Call("onClosed");
  EXPECT_EQ(heard, (std::vector<std::string>{"onLoaded:1", "onClosed:0"}));
}

TEST(BridgeTest, DesktopLocaleAnswersThroughTheBridge) {
  auto locale = Bridge::Get().CallStatic("java.util.Locale", "getDefault");
  // Compared with the environment and not with a fixed country, so the test holds under whatever
  // locale it runs.
  EXPECT_EQ(AsString(Bridge::Call(locale, "getCountry")), Locale::FromEnvironment().country);
}

TEST(LocaleTest, ParsesPosixLocaleNames) {
  struct Case {
    const char* text;
    const char* language;
    const char* country;
  };
  // Encoding and modifier after the dot or at sign are cut, and the country is put in capitals.
  // "C", "POSIX" and an empty name become English without a country; "123" is no country, yet its
  // language is kept.
  const Case cases[] = {
      {"de_AT.UTF-8", "de", "AT"}, {"pt_BR", "pt", "BR"}, {"fr", "fr", ""},           {"C", "en", ""},
      {"POSIX", "en", ""},         {"", "en", ""},        {"en_us@euro", "en", "US"}, {"xx_123", "xx", ""},
  };
  for (const Case& c : cases) {
    const Locale l = Locale::Parse(c.text);
    EXPECT_EQ(l.language, c.language) << c.text;
    EXPECT_EQ(l.country, c.country) << c.text;
  }
}

}  // namespace
}  // namespace platform::android

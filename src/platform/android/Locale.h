#pragma once
#include <string>
#include <string_view>

namespace platform::android {

// The system's locale as language and country codes, from LC_ALL, then LC_MESSAGES, then LANG
// ("de_AT.UTF-8" gives "de" and "AT"). "C", "POSIX" and unset give English with no country.
struct Locale {
  std::string language = "en";  // ISO 639-1, lower case
  std::string country;          // ISO 3166 alpha-2, upper case; empty when unknown

  static Locale Parse(std::string_view posixLocale);
  static Locale FromEnvironment();
};

}  // namespace platform::android

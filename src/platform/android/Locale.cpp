/*
 * Turns a POSIX locale name into a lower-case language and an upper-case country, with Locale's
 * defaults for what it cannot use. FromEnvironment chooses the variable and Parse cuts up its
 * text.
 */
#include "platform/android/Locale.h"

#include <cctype>
#include <cstdlib>

namespace platform::android {
namespace {
bool IsLetters(std::string_view s) {
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return !s.empty();
}
std::string Cased(std::string_view s, bool upper) {
  std::string out(s);
  for (char& c : out)
    c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                : std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

Locale Locale::Parse(std::string_view text) {
  Locale out;
  text = text.substr(0, text.find_first_of(".@"));  // drop the encoding and modifier
  const auto sep = text.find_first_of("_-");
  const std::string_view language = text.substr(0, sep);
  // "C" has one letter and "POSIX" five, so both return the defaults here.
  if ((language.size() == 2 || language.size() == 3) && IsLetters(language))
    out.language = Cased(language, false);
  else
    return out;
  if (sep != std::string_view::npos) {
    const std::string_view country = text.substr(sep + 1);
    // With "zh_Hant_TW" the rest is "Hant_TW", not two letters, so the country stays empty.
    if (country.size() == 2 && IsLetters(country)) out.country = Cased(country, true);
  }
  return out;
}

Locale Locale::FromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides, even if Parse cannot use it: LC_ALL=C gives the
    // defaults whatever LANG holds.
    if (value && *value) return Parse(value);
  }
  return {};
}

}  // namespace platform::android
